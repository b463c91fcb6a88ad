/*
 * Presents a ToolWidget's content in a window of its own and checks that this window hides and
 * reappears with the parent window.
 */
#include "generous_wait.h"
#include "tool_widget/tool_widget.h"

#include <QTest>

class ToolWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void followsItsParentWindow()
    {
        QWidget parent;
        parent.setGeometry(50, 50, 400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, generousWaitMs));
        auto* content = new QWidget;
        content->setWindowTitle(QStringLiteral("Undocked"));
        auto* tool = new ToolWidget(content, &parent);
        QWidget* window = tool->presentInToolWindow();
        QVERIFY(window->isWindow());
        QTRY_VERIFY(window->isVisible());

        parent.hide();
        // Hiding has to work at once, whereas showing is polled because it may need the event
        // loop.
        QVERIFY(!window->isVisible());
        parent.show();
        QTRY_VERIFY(window->isVisible());
        delete window;
    }
};

QTEST_MAIN(ToolWindowTest)
#include "xtst_tool_window.moc"
