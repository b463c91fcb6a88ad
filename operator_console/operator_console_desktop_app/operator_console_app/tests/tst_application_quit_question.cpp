#include "impl/application.h"
#include "impl/global_actions_impl.h"
#include "impl/main_window_registry.h"

#include "main_window.h"
#include "modal_box_answerer.h"
#include "view_context.h"
#include "view_context_texts.h"
#include "waiting_texts.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// File > Exit (Ctrl+Q) while a text the operator sent still waits for the
// chat server: the operator is asked, and the console ends only when told to.
class ApplicationQuitQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void exitWithWaitingTextsAsksFirst()
    {
        char name[] = "tst_application_quit_question";
        char* argv[] = {name, nullptr};
        int argc = 1;
        operator_console_app_impl::Application application(argc, argv);
        const QList<MainWindow*> windows = application.mainWindowRegistry()->mainWindows();
        QCOMPARE(windows.size(), 1);
        QPointer<MainWindow> window = windows.first();
        window->viewContext()->waitingTexts()->add(7, QStringLiteral("Are you there?"));
        QAction* exit = application.globalActions()->exitAction();

        QStringList asked;
        answerNextModalBox(QMessageBox::No, &asked);
        exit->trigger();
        QTRY_COMPARE(asked, QStringList{ViewContextTexts::closeWithUndeliveredTexts()});
        QCoreApplication::processEvents();
        QVERIFY(window);
        QVERIFY(!window->property("IsGentleDeletionInProgress").isValid());

        QSignalSpy lastWindowGone(application.mainWindowRegistry(),
                                  &MainWindowRegistry::lastMainWindowDestroyed);
        // The profile has no login data: its connection has stopped for good
        // meanwhile, and dropped what it kept.
        window->viewContext()->waitingTexts()->add(7, QStringLiteral("Hello?"));
        QTimer::singleShot(0, exit, &QAction::trigger);
        answerNextModalBox(QMessageBox::Yes, &asked);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(lastWindowGone.size(), 1);
    }
};

QTEST_APPLESS_MAIN(ApplicationQuitQuestionTest)
#include "tst_application_quit_question.moc"
