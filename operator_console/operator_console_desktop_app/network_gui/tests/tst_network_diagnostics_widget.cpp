/*
 * Tests the diagnostics window over a fake network whose diagnostics are plain values. A test
 * typically sets those values, emits changed by hand and reads the result from the boxes, labels
 * and browser, so it decides exactly when the window may update. In the other direction, mouse
 * clicks on the boxes must turn up in the fake's lists of forced states. Each test starts with
 * cleared settings, a new profile and a new fake, and opens its own window, which cleanup deletes
 * before the objects it points to.
 */
#include "fake_network.h"

#include "impl/chat_web_ids_view.h"
#include "impl/in_progress_network_replies_view.h"
#include "impl/network_diagnostics_widget_impl.h"
#include "impl/state_machine_view.h"
#include "impl/state_widget.h"
#include "impl/timeouts_view.h"
#include "network_diagnostics_widget.h"

#include "profile.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using network_gui_impl::ChatWebIdsView;
using network_gui_impl::InProgressNetworkRepliesView;
using network_gui_impl::NetworkDiagnosticsWidgetImpl;
using network_gui_impl::StateMachineView;
using network_gui_impl::StateWidget;
using network_gui_impl::TimeoutsView;

namespace {

// How a line of the chat-web view reads on screen.
struct ShownId
{
    QString text;
    QColor colour;
    bool bold = false;

    bool operator==(const ShownId& other) const
    {
        return text == other.text && colour == other.colour && bold == other.bold;
    }
};

// Lays the markup out as a document and collects its lines with the colour and weight of their
// text, so tests compare what is read on screen and not how the markup is written. A line starts
// at each block that has text and at each line separator within one.
QList<ShownId> shownIds(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<ShownId> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A line break inside a block is a separator of its own.
            const QStringList parts = fragment.text().split(QChar::LineSeparator);
            for (int i = 0; i < parts.size(); ++i) {
                // The first part of a later fragment continues the current line, so a line may be
                // made of several fragments. The test for an empty list keeps last() valid.
                if (i > 0 || lines.isEmpty() || it == block.begin())
                    lines.append(ShownId());
                lines.last().text += parts[i];
                // An empty part must not change the format of its line. If a bold "S2" is followed
                // by a plain fragment holding a separator and "S3", that fragment splits into ""
                // and "S3"; the empty part joins the line of "S2", which has to stay bold.
                if (!parts[i].isEmpty()) {
                    lines.last().colour = fragment.charFormat().foreground().color();
                    lines.last().bold = fragment.charFormat().fontWeight() >= QFont::Bold;
                }
            }
        }
    }
    // Separators at an end or next to each other leave lines without text, which are no ids.
    lines.removeIf([](const ShownId& line) { return line.text.isEmpty(); });
    return lines;
}

// CSS "green".
const QColor green(0x008000);

} // namespace

Q_DECLARE_METATYPE(ShownId)

namespace QTest {
// Gives failure messages a readable form, such as "S2 #006000 bold". The test library frees the
// returned text, hence the copy made by qstrdup.
template <>
inline char* toString(const ShownId& id)
{
    return qstrdup(QStringLiteral("%1 %2%3")
                       .arg(id.text, id.colour.name(), id.bold ? QStringLiteral(" bold") : "")
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class NetworkDiagnosticsWidgetTest : public QObject
{
    Q_OBJECT

private:
    FakeNetworkDiagnostics& diagnostics() { return m_network->diagnostics; }

    // Records the window in m_window, so cleanup can delete it when the test leaves it open.
    NetworkDiagnosticsWidgetImpl* openWindow(QWidget* parent = nullptr)
    {
        auto* window = static_cast<NetworkDiagnosticsWidgetImpl*>(
            NetworkDiagnosticsWidget::create(m_profile.get(), m_network.get(), parent));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowFlag(Qt::Dialog);
        m_window = window;
        window->show();
        return window;
    }

    // Returns null for an unknown name, so callers must pass the exact name of a state in that
    // view.
    StateWidget* box(StateMachineView* view, const QString& name)
    {
        const QList<StateWidget*> widgets = view->stateWidgets();
        for (StateWidget* widget : widgets) {
            if (widget->name() == name)
                return widget;
        }
        return nullptr;
    }

    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<FakeNetwork> m_network;
    // Becomes null by itself when the window is deleted, whether by closing, by its parent or by
    // cleanup.
    QPointer<NetworkDiagnosticsWidgetImpl> m_window;

private slots:
    void initTestCase()
    {
        // These names select the settings store that init clears, and the application name also
        // ends the window title that layout() expects.
        QCoreApplication::setOrganizationName(QStringLiteral("Quillmere Test"));
        QCoreApplication::setApplicationName(QStringLiteral("Quillmere Console"));
    }

    void init()
    {
        QSettings().clear();
        m_profile = std::make_unique<Profile>(QStringLiteral("Alpha"), ConfigSections());
        m_network = std::make_unique<FakeNetwork>();
    }

    void cleanup()
    {
        // The window goes first because it points to the other two. If it is already gone the
        // pointer is null and the delete does nothing.
        delete m_window;
        m_network.reset();
        m_profile.reset();
    }

    void layout()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Network Diagnostics - Quillmere Console"));
        QCOMPARE(window->networkStateView()->title(), QStringLiteral(" NetworkState "));
        QCOMPARE(window->httpChannelStateView()->title(), QStringLiteral(" HttpChannelState "));
        QStringList names;
        for (StateWidget* widget : window->networkStateView()->stateWidgets())
            names << QString::number(widget->value()) + ' ' + widget->name();
        // The numbers are checked along with the names, since a click carries only the number.
        QCOMPARE(names, QStringList({"0 SteadyOffline", "1 TemporaryFailureOffline",
                                     "2 GettingChatWebConfig", "3 Connecting", "4 Authenticating",
                                     "5 LoggedIn", "6 Reconnecting"}));
        names.clear();
        for (StateWidget* widget : window->httpChannelStateView()->stateWidgets())
            names << QString::number(widget->value()) + ' ' + widget->name();
        QCOMPARE(names, QStringList({"0 Idle", "1 StreamStart", "2 Stream", "3 StreamAndPoll",
                                     "4 Poll", "5 Fail"}));
        // State views side by side, the chat webs beside both, the timers
        // below the state views and the requests across the bottom.
        const auto* chatWebs = window->findChild<ChatWebIdsView*>();
        const auto* timeouts = window->findChild<TimeoutsView*>();
        const auto* replies = window->findChild<InProgressNetworkRepliesView*>();
        QVERIFY(chatWebs && timeouts && replies);
        QVERIFY(window->httpChannelStateView()->x() > window->networkStateView()->x());
        QVERIFY(chatWebs->x() > window->httpChannelStateView()->x());
        QVERIFY(timeouts->y() > window->networkStateView()->y());
        // The chat webs span two rows, so their bottom edge reaches at least down to where the
        // timers start.
        QVERIFY(chatWebs->geometry().bottom() >= timeouts->y());
        QVERIFY(replies->y() > timeouts->y());
        // Being wider than the left edge of the chat webs shows that the requests stretch into the
        // third column.
        QVERIFY(replies->width() > chatWebs->x());
    }

    void statesFollowTheConnection()
    {
        // Set before the window opens, so the first checks cover the fill made by the constructor,
        // with no notice sent.
        diagnostics().networkStates = {NetworkState::SteadyOffline,
                                       NetworkState::GettingChatWebConfig};
        diagnostics().networkSeconds = 9;
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        QCOMPARE(box(window->networkStateView(), "GettingChatWebConfig")->label()->text(),
                 QStringLiteral("GettingChatWebConfig 9"));
        QCOMPARE(box(window->httpChannelStateView(), "Idle")->age(), 0);

        diagnostics().networkStates.append(NetworkState::Connecting);
        diagnostics().networkSeconds = 14;
        diagnostics().channelStates.append(HttpChannelState::StreamStart);
        diagnostics().channelSeconds = 3;
        // Nothing moves until the connection says so.
        QCOMPARE(box(window->networkStateView(), "Connecting")->age(), -1);
        emit diagnostics().changed();
        // The history is now SteadyOffline, GettingChatWebConfig, Connecting. The age counts the
        // entries after a state's last place in it, which gives 2, 1 and 0, and -1 for LoggedIn,
        // which is not there.
        StateMachineView* network = window->networkStateView();
        QCOMPARE(box(network, "Connecting")->age(), 0);
        QCOMPARE(box(network, "Connecting")->label()->text(), QStringLiteral("Connecting 14"));
        QCOMPARE(box(network, "GettingChatWebConfig")->age(), 1);
        // A state that is no longer current loses the seconds from its label.
        QCOMPARE(box(network, "GettingChatWebConfig")->label()->text(),
                 QStringLiteral("GettingChatWebConfig"));
        QCOMPARE(box(network, "SteadyOffline")->age(), 2);
        QCOMPARE(box(network, "LoggedIn")->age(), -1);
        StateMachineView* channel = window->httpChannelStateView();
        QCOMPARE(box(channel, "StreamStart")->label()->text(), QStringLiteral("StreamStart 3"));
        QCOMPARE(box(channel, "Idle")->age(), 1);
    }

    void clickForcesTheState()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        StateWidget* connecting = box(window->networkStateView(), "Connecting");
        // The box reports the click on release, and only when the release falls inside it, so the
        // point has to lie within the box.
        QTest::mouseClick(connecting, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(diagnostics().forcedNetworkStates, QList<NetworkState>{NetworkState::Connecting});
        // The click only passes the request on. The box moves when the next notice brings the new
        // history.
        QCOMPARE(connecting->age(), -1);
        emit diagnostics().changed();
        QCOMPARE(connecting->age(), 0);
        QCOMPARE(box(window->networkStateView(), "SteadyOffline")->age(), 1);

        QTest::mouseClick(box(window->httpChannelStateView(), "Poll"), Qt::LeftButton, {},
                          QPoint(10, 5));
        QCOMPARE(diagnostics().forcedChannelStates,
                 QList<HttpChannelState>{HttpChannelState::Poll});
        // The click on the channel box must not have reached the network state machine as well.
        QVERIFY(diagnostics().forcedNetworkStates.size() == 1);
    }

    void connectionGoneBeforeTheWindow()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        StateWidget* connecting = box(window->networkStateView(), "Connecting");
        m_network.reset();
        // What it showed stays; a click has nothing left to force.
        QTest::mouseClick(connecting, Qt::LeftButton, {}, QPoint(10, 5));
        // Called directly, because the object that sends the notices went away with the network.
        window->updateControls();
        QCOMPARE(box(window->networkStateView(), "SteadyOffline")->age(), 0);
    }

    void nothingSelectedYet()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        // Compares the raw markup, because shownIds drops empty lines and could not tell whether
        // the two groups are there.
        QCOMPARE(window->findChild<ChatWebIdsView*>()->label()->text(),
                 QStringLiteral("<div style=\"color: green;\"></div>"
                                "<div style=\"color: red;\"></div>"));
        QCOMPARE(window->findChild<TimeoutsView*>()->label()->text(),
                 QStringLiteral("Dispatch Poll: -1<br/>Bad ChatWebs Check: -1<br/>"
                                "Select ChatWeb: -1"));
    }

    void timers()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        diagnostics().pollSeconds = 170;
        // A timer at 0 must still show its 0, apart from the -1 of one that is not running.
        diagnostics().badCheckSeconds = 0;
        diagnostics().selectSeconds = 12;
        emit diagnostics().changed();
        QTextDocument shown;
        shown.setHtml(window->findChild<TimeoutsView*>()->label()->text());
        // Each br element reads as a line break in the plain text, so every timer stands on its
        // own line.
        QCOMPARE(shown.toPlainText(), QStringLiteral("Dispatch Poll: 170\nBad ChatWebs Check: 0\n"
                                                     "Select ChatWeb: 12"));
    }

    void chatWebIds_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("badIds");
        QTest::addColumn<QList<ShownId>>("shown");
        const QColor selectedGreen(0x006000);
        const QColor red(Qt::red);
        // The selected id keeps its place among the known ones and differs only in colour and
        // weight; the bad ids follow after them.
        QTest::newRow("selected among the known")
            << "S2" << QStringList{"S1", "S2", "S3"} << QStringList{"S4"}
            << QList<ShownId>{
                   {"S1", green}, {"S2", selectedGreen, true}, {"S3", green}, {"S4", red}};
        QTest::newRow("none selected, two bad")
            << "" << QStringList{"S1"} << QStringList{"S2", "S3"}
            << QList<ShownId>{{"S1", green}, {"S2", red}, {"S3", red}};
        // These ids hold tags and an entity. Put into the label unescaped, "<i>y</i>" would read
        // as a slanted "y" and "a&amp;b" as "a&b".
        QTest::newRow("markup in ids shows literally")
            << "<b>x" << QStringList{"<b>x", "<i>y</i>"} << QStringList{"a&amp;b"}
            << QList<ShownId>{{"<b>x", selectedGreen, true}, {"<i>y</i>", green}, {"a&amp;b", red}};
    }
    void chatWebIds()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, badIds);
        QFETCH(QList<ShownId>, shown);
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        // Changed after the window has opened, so the new lines can only come from the update that
        // the notice sets off.
        diagnostics().selected = selected;
        diagnostics().ids = ids;
        diagnostics().badIds = badIds;
        emit diagnostics().changed();
        QCOMPARE(shownIds(window->findChild<ChatWebIdsView*>()->label()->text()), shown);
    }

    void chatWebIdsReadableInADarkWindow()
    {
        // Declared before the owner, so the palette outlives the watcher and the window, both
        // children of the owner. The window is deleted with the owner at the end of the test, and
        // cleanup then finds a null pointer.
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        QWidget owner;
        new MPaletteWatcher(&dark, &owner);
        diagnostics().selected = "S1";
        diagnostics().ids = {"S1", "S2"};
        diagnostics().badIds = {"S3"};
        NetworkDiagnosticsWidgetImpl* window = openWindow(&owner);
        const int background = window->palette().color(QPalette::Window).lightness();
        const QList<ShownId> shown =
            shownIds(window->findChild<ChatWebIdsView*>()->label()->text());
        QCOMPARE(shown.size(), 3);
        // Lightness runs from 0 to 255, so on a background of 50 each id has to be lighter than
        // 150.
        for (const ShownId& id : shown)
            QVERIFY2(id.colour.lightness() > background + 100, qPrintable(id.text));
        // The selected one stands out from the others, the bad ones are red.
        QVERIFY(shown[0].bold && !shown[1].bold);
        // On a dark background the selected id stands out by being lighter, whereas on a light one
        // it is the darker green.
        QVERIFY(shown[0].colour.lightness() > shown[1].colour.lightness());
        // Red lies where the hue circle closes, so both ends count: 10 and 350 pass, 120, a green,
        // does not.
        const int hue = shown[2].colour.hue();
        QVERIFY(hue < 20 || hue > 340);
    }

    void repliesInProgress()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        QTextBrowser* browser = window->findChild<InProgressNetworkRepliesView*>()->browser();
        // Measured instead of written as a number, since the height of an empty list depends on
        // the font.
        const int emptyHeight = browser->maximumHeight();
        diagnostics().replies = {"https://s1.example/stream?x=<b>1</b>",
                                 "https://s1.example/poll?p=***"};
        emit diagnostics().changed();
        // The first address contains tags, so equal plain text also shows that they were not taken
        // as markup.
        QCOMPARE(browser->toPlainText(), diagnostics().replies.join('\n'));
        // The maximum height follows the laid-out document, rounded to whole pixels.
        QCOMPARE(browser->maximumHeight(), qRound(browser->document()->size().height()));
        QVERIFY(browser->maximumHeight() > emptyHeight);
        diagnostics().replies.clear();
        emit diagnostics().changed();
        // The list must shrink back too, and not just grow with its lines.
        QCOMPARE(browser->maximumHeight(), emptyHeight);
    }

    void geometryKeptPerProfile()
    {
        NetworkDiagnosticsWidgetImpl* window = openWindow();
        // The size is made different from the one the window opened with, so that a window merely
        // opened afresh cannot pass the last check.
        const QRect moved(QPoint(140, 120), window->size() + QSize(60, 40));
        window->setGeometry(moved);
        window->close();
        // A window deleted on close goes only once the event loop runs, so the test has to wait
        // for it.
        QTRY_VERIFY(m_window.isNull());
        QSettings settings;
        // The key is made up of the profile name and the class name, so each profile keeps a
        // geometry of its own.
        QVERIFY(settings.contains("profile/Alpha/UiPrefs/NetworkDiagnosticsWidgetImpl/geometry"));

        window = openWindow();
        QCOMPARE(window->geometry(), moved);
    }
};

QTEST_MAIN(NetworkDiagnosticsWidgetTest)
#include "tst_network_diagnostics_widget.moc"
