/*
 * Checks the widget that shows the report text for editing: its line ends, its header, and saving
 * or copying what was edited. Most saving tests replace the file question with a fixed answer
 * through a subclass and then read the file back, while one test runs the real file dialog and
 * cancels it from a timer. Failures are checked through both the log messages and the message box
 * shown to the user.
 */
#include "generous_wait.h"
#include "impl/error_report_edit_widget.h"

#include "error_report_texts.h"
#include "impl/heading_html_template.h"

#include "application_logger.h"
#include "manual_clock.h"
#include "mbutton/m_button.h"
#include "message_recorder.h"
#include "palette/m_palette.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using error_report_impl::ErrorReportEditWidget;

namespace {

// Answers the save dialog with a path chosen by the test.
class AnsweringEditWidget : public ErrorReportEditWidget
{
public:
    using ErrorReportEditWidget::ErrorReportEditWidget;

    // Set by the test before it clicks the save button; the override below returns it as the
    // chosen path.
    QString answer;
    QStringList proposals;

protected:
    QString askSaveFileName(const QString& proposedPath) override
    {
        proposals.append(proposedPath);
        return answer;
    }
};

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that can't be opened apart from an empty one, which matters where an
    // empty file is the expected result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class ErrorReportEditWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("error_report_edit_widget"));
        ApplicationLogger::instance();
    }

    void textComesBackWithLineFeeds()
    {
        ErrorReportEditWidget widget(QStringLiteral("a\r\nb\tc\nd"));
        QCOMPARE(widget.text(), QStringLiteral("a\nb\tc\nd"));
    }

    void headerShowsTheHeading()
    {
        ErrorReportEditWidget widget(QStringLiteral("report"));
        const QLabel* header = widget.findChild<QLabel*>();
        QVERIFY(header);
        // The arguments fill the template in order, so swapping title and hint, or using another
        // red than the default palette's, fails here.
        QCOMPARE(header->text(),
                 error_report_impl::headingHtmlTemplate().arg(
                     QStringLiteral("3"), ErrorReportTexts::technicalInformation(),
                     ErrorReportTexts::leaveBlankHint(), MPalette::defaultPalette()->red().name()));
    }

    void hiddenHeaderLeavesTheFieldAtTheTop()
    {
        ErrorReportEditWidget widget(QStringLiteral("report"));
        widget.resize(400, 300);
        widget.setHeaderVisible(false);
        widget.show();
        // The layout places the field only once the window is shown, so its geometry means nothing
        // before this.
        QVERIFY(QTest::qWaitForWindowExposed(&widget, generousWaitMs));
        QCOMPARE(widget.textEdit()->geometry().top(), 0);
        widget.setHeaderVisible(true);
        // Polled, because the layout moves the field down in a later pass of the event loop.
        QTRY_VERIFY(widget.textEdit()->geometry().top() > 0);
    }

    void saveDialogProposesCrashFileInHome()
    {
        // Fixes the time for the proposed name. Day comes before month and year: 4 March 2026,
        // 05:06:07 gives crash-04-03-2026-05-06-07.log.
        ManualClock clock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
        QCOMPARE(ErrorReportEditWidget::proposedSavePath(),
                 QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                     QStringLiteral("/crash-04-03-2026-05-06-07.log"));

        // The real dialog, cancelled.
        ErrorReportEditWidget widget(QStringLiteral("report"));
        QString caption;
        QStringList filters;
        QStringList selected;
        QTimer poll;
        // The click below blocks in the dialog's own event loop, where this timer still fires. It
        // reads the dialog's settings and rejects it, and without that the click would not return.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            caption = dialog->windowTitle();
            filters = dialog->nameFilters();
            selected = dialog->selectedFiles();
            dialog->reject();
        });
        poll.start(10);
        MessageRecorder recorder;
        widget.saveButton()->click();
        poll.stop();
        QCOMPARE(caption, ErrorReportTexts::saveErrorReport());
        QCOMPARE(filters, QStringList{QStringLiteral("Text Files (*.log *.txt)")});
        QCOMPARE(selected, QStringList{ErrorReportEditWidget::proposedSavePath()});
        // Cancelled: nothing written, nothing logged.
        QVERIFY(QDir::home().entryList({QStringLiteral("crash-*")}).isEmpty());
        // Holds only while saving is logged as a debug message and cancelling isn't;
        // unwritableTargetWarns() expects such a message with the path.
        QCOMPARE(recorder.texts(QtDebugMsg), QStringList());
        QCOMPARE(recorder.criticals(), 0);
    }

    void savedFileReplacesAnOlderOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Longer than the new text on purpose: if the file were not truncated, 9995 old bytes
            // would follow the five of "short".
            old.write(QByteArray(10000, 'x'));
        }
        AnsweringEditWidget widget(QStringLiteral("short"));
        widget.answer = path;
        widget.saveButton()->click();
        QCOMPARE(fileContent(path), QByteArray("short"));
        QCOMPARE(widget.proposals.size(), 1);
        // Neither group nor others may read the saved report, even though the older file was
        // created with default permissions.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }

    void editedTextReachesFileAndClipboard()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.log"));
        AnsweringEditWidget widget(QStringLiteral("original"));
        widget.answer = path;
        // Mixes scripts and a CR LF, so the checks cover the encoding and the change to a single
        // line feed together.
        widget.textEdit()->setPlainText(QStringLiteral("Grüße, 世界\r\nзаписано"));
        const QString edited = QStringLiteral("Grüße, 世界\nзаписано");
        QCOMPARE(widget.text(), edited);

        widget.saveButton()->click();
        // UTF-8 without a byte-order mark.
        QCOMPARE(fileContent(path), edited.toUtf8());

        // Emptied first, so that text left from before can't pass for the copied report.
        QGuiApplication::clipboard()->clear();
        widget.copyButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), edited);

        // An empty report is still written: the file from the first save ends up with no bytes
        // instead of keeping its old content.
        widget.textEdit()->clear();
        widget.saveButton()->click();
        QCOMPARE(fileContent(path), QByteArray());
    }

    void unwritableTargetWarns_data()
    {
        QTest::addColumn<QString>("relativePath");
        // Two ways for opening to fail: the parent folder doesn't exist, or the path itself is a
        // folder.
        QTest::newRow("missing folder") << "missing/report.txt";
        QTest::newRow("a folder") << "folder";
    }
    void unwritableTargetWarns()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QString path = dir.filePath(relativePath);
        AnsweringEditWidget widget(QStringLiteral("report"));
        widget.answer = path;
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        widget.saveButton()->click();
        QVERIFY2(recorder.texts(QtDebugMsg).join('\n').contains(QLatin1String("\"") + path + "\""),
                 qPrintable(recorder.texts().join('\n')));
        auto* box = widget.findChild<QMessageBox*>();
        QVERIFY(box);
        // The box is still visible after click() has returned, so it must be shown without
        // blocking; a box with its own event loop would hang the test.
        QVERIFY(box->isVisible());
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->text(),
                 ErrorReportTexts::cannotSaveFile().arg(QDir::toNativeSeparators(path)));
        // The failed save must not have replaced or removed the folder that stands at the chosen
        // path.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    }
};

QTEST_MAIN(ErrorReportEditWidgetTest)
#include "tst_error_report_edit_widget.moc"
