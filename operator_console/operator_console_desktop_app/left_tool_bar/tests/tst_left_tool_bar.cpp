/*
 * Drives a complete bar through a fake network, a profile and a model, and checks what the user
 * would notice: the current view, the checked button, the badge, the typing dots, tool tips and
 * painted pixels. Each test starts from a new BarFixture, which puts the action sets into the
 * context and then creates the bar. Changed profile settings reach the bar through the event loop,
 * so setSplitMode() and setDarkMode() run a pass before they return. Pixel tests work out the
 * expected colour with ColorFilter and over() and compare it with a grab of the inner widget.
 */
#include "generous_wait.h"
#include "impl/billing_button.h"
#include "impl/chats_button.h"
#include "impl/chats_button_new_messages_indicator.h"
#include "impl/chats_button_typing_animation_widget.h"
#include "impl/dark_mode_button.h"
#include "impl/inner_widget.h"
#include "impl/left_tool_bar_button_style.h"
#include "impl/left_tool_bar_icons.h"
#include "impl/left_tool_bar_impl.h"
#include "impl/left_tool_bar_scroll_area.h"
#include "impl/login_button.h"
#include "impl/tab_buttons_widget.h"
#include "left_tool_bar.h"

#include "billing_message.h"
#include "fake_network.h"
#include "model.h"
#include "model_fixtures.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "test_action_sets.h"
#include "text_message_pool.h"
#include "view_config.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "graphics/color_filter.h"
#include "icons/glyphs.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_settings/palette_config.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "small_widgets/typing_indicator.h"
#include "ui_prefs/ui_prefs.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QTest>

using namespace left_tool_bar_impl;

namespace {

// One open profile with a bar, as the main window builds it.
struct BarFixture
{
    // The action sets must be in the context before the bar is created, as the context is the
    // bar's one way to reach them.
    BarFixture()
        : global(new TestGlobalActions(views.context()))
        , actions(new TestMainWindowActions(views.context()))
    {
        views.context()->setGlobalActions(global);
        views.context()->setMainWindowActions(actions);
        // create() returns the base class pointer, but the object it makes is a LeftToolBarImpl,
        // so the static cast holds. The window is the bar's parent and deletes it.
        bar = static_cast<LeftToolBarImpl*>(LeftToolBar::create(views.context(), views.window()));
    }

    InnerWidget* inner() const { return bar->scrollArea()->innerWidget(); }
    // The view is an index in view order and must be 0 to 4.
    MButton* viewButton(int view) const { return inner()->tabButtonsWidget()->buttons()[view]; }
    ChatsButton* chatsButton() const { return inner()->tabButtonsWidget()->chatsButton(); }
    int currentView() const { return views.context()->currentViewIndex().value(); }
    void setView(int view) const { views.context()->setCurrentViewIndex(CurrentViewIndex(view)); }
    // Opens the settings group in which the bar keeps its view index, so that a test can read the
    // stored index or plant one before a login.
    UiPrefs prefs() const { return UiPrefs(views.profile()->profileName(), "LeftToolBarImpl"); }
    // Collects all checked buttons instead of stopping at the first, so a comparison with a
    // one-element list fails both when no button is checked and when two are.
    QList<int> checkedViews() const
    {
        QList<int> checked;
        for (int view = 0; view < 5; ++view) {
            if (viewButton(view)->isChecked())
                checked.append(view);
        }
        return checked;
    }
    // Logs out by way of the network state, so the bar has to react to the state change as it
    // would to a lost login.
    void logOut() const { views.network()->setState(NetworkState::SteadyOffline); }
    // Ids go on rising across calls and rooms, because the counter belongs to the fixture: two
    // messages for room 100 and then one for room 101 get the ids 1, 2 and 3. The room must have
    // been created before, as the found pointer is used directly.
    void addMessages(qint64 roomId, int count)
    {
        Room* room = views.context()->model()->roomPool()->findRoomById(roomId);
        for (int i = 0; i < count; ++i)
            room->textMessagePool()->addTextMessage(
                ModelFixtures::textMessage(++lastMessageId, 500, TextMessageType::Visitor, roomId));
    }

    // Must stay the first member: the action sets are built on its context in the initialiser
    // list, and members are initialised in the order of their declaration.
    ViewContextFixture views;
    TestGlobalActions* global;
    TestMainWindowActions* actions;
    LeftToolBarImpl* bar = nullptr;
    qint64 lastMessageId = 0;
};

// The store announces a change on the next pass of the event loop.
void announceProfileChanges()
{
    QCoreApplication::processEvents();
}

// Loads the whole config, changes one flag and saves it, so the other view settings keep their
// values.
void setSplitMode(Profile* profile, bool on)
{
    ViewConfig config = ViewConfig::getFrom(profile);
    config.m_isSplitModeEnabled = on;
    config.saveTo(profile);
    announceProfileChanges();
}

// Both flags go into one save, so no listener sees the new value of one beside the old value of
// the other.
void setDarkMode(Profile* profile, bool dark, bool systemMode)
{
    PaletteConfig config = PaletteConfig::getFrom(profile);
    config.m_isDarkMode = dark;
    config.m_useSystemMode = systemMode;
    config.saveTo(profile);
    announceProfileChanges();
}

// Blends a partly transparent paint over an opaque background, channel by channel. White at alpha
// 0x20, which is 32/255 or about 0.125, over a red of 40 gives about 35 + 32 = 67.
QColor over(const QColor& background, const QColor& paint)
{
    const double a = paint.alphaF();
    return QColor(int(std::lround(background.red() * (1 - a) + paint.red() * a)),
                  int(std::lround(background.green() * (1 - a) + paint.green() * a)),
                  int(std::lround(background.blue() * (1 - a) + paint.blue() * a)));
}

// Allows two steps of difference per channel, since painting may round differently from over().
// Alpha is not compared.
bool nearlyEqual(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// The text includes alpha, as #AARRGGBB, so comparing two texts also compares alpha, and a failure
// prints values that can be read.
QString colourText(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

// The lightest pixel of a button as the bar shows it, by its red channel (the bar is grey).
int lightestRed(QWidget* inner, QWidget* button)
{
    // Grabs the whole inner widget instead of the button alone, so the bar's background lies under
    // the button's translucent paint. Widget coordinates then index the image directly, which
    // needs a device pixel ratio of 1.
    const QImage image = inner->grab().toImage();
    const QRect area(button->mapTo(inner, QPoint(0, 0)), button->size());
    int lightest = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            lightest = std::max(lightest, image.pixelColor(x, y).red());
    }
    return lightest;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test of the same name, which then runs once per row.
class LeftToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so that every bar is built and painted with MStyle.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void barShapeAndButtons()
    {
        BarFixture fixture;
        LeftToolBarImpl* bar = fixture.bar;
        QCOMPARE(bar->parent(), fixture.views.window());
        // Equal minimum and maximum widths fix the bar at 44, so no layout can stretch or squeeze
        // it.
        QCOMPARE(bar->width(), 44);
        QCOMPARE(bar->minimumWidth(), 44);
        QCOMPARE(bar->maximumWidth(), 44);
        QVERIFY(!bar->isFloatable());
        QVERIFY(!bar->isMovable());
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
        QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);
        QCOMPARE(bar->scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        InnerWidget* inner = fixture.inner();
        // The button must hold the very action object of the window's set, so that enabling or
        // changing the action reaches the button.
        QCOMPARE(inner->mainMenuButton()->action(), fixture.actions->mainMenuAction());
        QCOMPARE(inner->mainMenuButton()->icon(), Glyphs::threeBarMenu());
        QCOMPARE(inner->optionsButton()->action(), fixture.actions->showOptionsAction());
        QCOMPARE(inner->optionsButton()->toolTip(), "Options");
        // The button follows the enabled state of its action, while the tool tip stays the same.
        fixture.actions->showOptionsAction()->setEnabled(false);
        QVERIFY(!inner->optionsButton()->isEnabled());
        QCOMPARE(inner->optionsButton()->toolTip(), "Options");
        fixture.actions->showOptionsAction()->setEnabled(true);
        QCOMPARE(inner->billingButton()->action(), fixture.global->pricesAction());
        QStringList toolTips;
        for (MButton* button : inner->tabButtonsWidget()->buttons()) {
            toolTips.append(button->toolTip());
            QVERIFY(button->isCheckable());
            // This compares pointers: the view buttons share one style object.
            QCOMPARE(button->buttonStyle(), LeftToolBarButtonStyle::defaultStyle());
        }
        QCOMPARE(toolTips, (QStringList{"Chats", "Team", "Visitors", "Location", "Events"}));
        // Before any login, a new bar already has Chats checked.
        QCOMPARE(fixture.checkedViews(), QList<int>{0});
        // findChildren() searches all levels, so the command buttons are covered too. With the
        // Ignored policy a button's size hint has no say in its width, and the layout can give it
        // the full width of the bar.
        for (MButton* button : inner->findChildren<MButton*>())
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);

        // Top to bottom: the view buttons, then the five command buttons at the foot.
        fixture.views.window()->resize(400, 600);
        // Without a parent the bar is a window of its own and can be sized and shown apart from
        // the fixture's window.
        bar->setParent(nullptr);
        bar->resize(44, 600);
        bar->show();
        // Layout requests are posted events. Delivering them here settles the geometry before the
        // positions are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The billing button is left out because it is hidden until a default billing message
        // arrives.
        QList<int> tops;
        for (QWidget* button : {static_cast<QWidget*>(fixture.viewButton(4)),
                                static_cast<QWidget*>(inner->mainMenuButton()),
                                static_cast<QWidget*>(inner->optionsButton()),
                                static_cast<QWidget*>(inner->darkModeButton()),
                                static_cast<QWidget*>(inner->loginButton())})
            tops.append(button->mapTo(inner, QPoint(0, 0)).y());
        QVERIFY(std::is_sorted(tops.begin(), tops.end()));
        QCOMPARE(bar->scrollArea()->geometry(), QRect(0, 0, 44, 600));
        // Index 0 is the Events button and index 1 the main menu, so the spare height of the 600
        // pixels must lie between these two.
        QVERIFY(tops[1] - tops[0] > 200);
        QCOMPARE(fixture.viewButton(0)->width(), 44);
        // Gives the bar back to the window, which then deletes it; a widget without a parent would
        // be left over.
        bar->setParent(fixture.views.window());
    }

    // The last row covers the wrap from view 4 back to view 0.
    void ctrlTShowsTheNextView_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("Chats to Team") << 0 << 1;
        QTest::newRow("Location to Events") << 3 << 4;
        QTest::newRow("Events to Chats") << 4 << 0;
    }
    void ctrlTShowsTheNextView()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        BarFixture fixture;
        QShortcut* shortcut = fixture.bar->nextViewShortcut();
        QCOMPARE(shortcut->key(), QKeySequence("Ctrl+T"));
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        fixture.setView(from);
        // A real key press in the active window, so that an ambiguous binding fails too.
        QWidget* window = fixture.views.window();
        // A shortcut with window context fires only in the active window, so the window is shown
        // and activated before the key is pressed.
        window->show();
        window->activateWindow();
        // A loaded machine may take more than the default 5 s to activate it.
        QVERIFY(QTest::qWaitForWindowActive(window, generousWaitMs));
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(fixture.currentView(), to);
        QCOMPARE(fixture.checkedViews(), QList<int>{to});
    }

    // Covers both directions: a click changes the context's view, and a view set from elsewhere
    // moves the check mark.
    void viewButtonsSetTheView()
    {
        BarFixture fixture;
        fixture.viewButton(2)->click();
        QCOMPARE(fixture.currentView(), 2);
        QCOMPARE(fixture.checkedViews(), QList<int>{2});
        // The view already shown keeps its button checked.
        fixture.viewButton(2)->click();
        QCOMPARE(fixture.currentView(), 2);
        // A plain checkable button would toggle off on its second click, so this shows that the
        // bar keeps the mark.
        QCOMPARE(fixture.checkedViews(), QList<int>{2});
        fixture.setView(3);
        QCOMPARE(fixture.checkedViews(), QList<int>{3});
        // A left press clicks at once.
        QTest::mousePress(fixture.viewButton(1), Qt::LeftButton);
        // Compared before the release, which proves that the press alone changed the view.
        QCOMPARE(fixture.currentView(), 1);
        QTest::mouseRelease(fixture.viewButton(1), Qt::LeftButton);
        QCOMPARE(fixture.checkedViews(), QList<int>{1});
    }

    void aNewRoomShowsTheChats()
    {
        BarFixture fixture;
        fixture.views.logIn(10);
        // Moves away from Chats first; on the initial view 0 the checks below would pass even if
        // the new room had no effect.
        fixture.setView(3);
        fixture.views.createRoom(100);
        QCOMPARE(fixture.currentView(), 0);
        QCOMPARE(fixture.checkedViews(), QList<int>{0});
    }

    // Follows the index through a session: view 2 is stored at logout while the bar falls back to
    // Chats, Connecting does not restore it yet, and the next login brings it back.
    void theViewOutlastsALogout()
    {
        BarFixture fixture;
        Model* model = fixture.views.context()->model();
        fixture.views.logIn(10);
        fixture.setView(2);
        fixture.logOut();
        QCOMPARE(fixture.currentView(), 0);
        // Pins the path of the group, because an index stored under another path would not be
        // found at the next login.
        QCOMPARE(fixture.prefs().group(),
                 "profile/" + fixture.views.profile()->profileName() + "/UiPrefs/LeftToolBarImpl");
        // The fallback of -1 is no view, so a missing entry cannot pass for a stored one.
        QCOMPARE(fixture.prefs().intValue("CurrentViewIndex", -1), 2);

        fixture.views.network()->setState(NetworkState::Connecting);
        QCOMPARE(fixture.currentView(), 0);
        fixture.views.logIn(10);
        QCOMPARE(fixture.currentView(), 2);

        // Online and Away are both logged in.
        fixture.setView(1);
        model->setMyPresenceStatus(OperatorPresenceStatus::Away);
        QCOMPARE(fixture.currentView(), 1);
        model->setMyPresenceStatus(OperatorPresenceStatus::Online);
        QCOMPARE(fixture.currentView(), 1);
        // The stored index is still 2 although view 1 is shown: neither setting a view nor going
        // from Online to Away and back writes it.
        QCOMPARE(fixture.prefs().intValue("CurrentViewIndex", -1), 2);
    }

    void aSplitModeChangeShowsTheChats()
    {
        BarFixture fixture;
        fixture.views.logIn(10);
        fixture.setView(4);
        setSplitMode(fixture.views.profile(), true);
        QCOMPARE(fixture.currentView(), 0);
        // The stored index is reset along with the view, without a logout, so a later login cannot
        // bring back an index from before the change.
        QCOMPARE(fixture.prefs().intValue("CurrentViewIndex", -1), 0);
        // Leaves Chats again, so that the next check can tell a reset from no reaction.
        fixture.setView(4);
        // Other view settings leave the view alone.
        ViewConfig config = ViewConfig::getFrom(fixture.views.profile());
        // Flipped instead of set to a fixed value, so the saved config differs whatever the
        // default is.
        config.m_isStatusBarVisible = !config.m_isStatusBarVisible;
        config.saveTo(fixture.views.profile());
        announceProfileChanges();
        QCOMPARE(fixture.currentView(), 4);
        // Turning the mode off is a change too and resets the view just as turning it on did.
        setSplitMode(fixture.views.profile(), false);
        QCOMPARE(fixture.currentView(), 0);
    }

    // Indices 3 and 4 are restored as stored. A missing entry, an index past 4, a negative one and
    // a text that is no number must each lead to Chats.
    void aLoginRestoresTheStoredView_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("view");
        QTest::newRow("3") << QVariant(3) << 3;
        QTest::newRow("4") << QVariant(4) << 4;
        QTest::newRow("none") << QVariant() << 0;
        QTest::newRow("9") << QVariant(9) << 0;
        QTest::newRow("-3") << QVariant(-3) << 0;
        QTest::newRow("x") << QVariant("x") << 0;
    }
    void aLoginRestoresTheStoredView()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, view);
        BarFixture fixture;
        // The row "none" carries an invalid QVariant; nothing is written for it, so the key stays
        // absent.
        if (stored.isValid())
            fixture.prefs().setValue("CurrentViewIndex", stored);
        // No row expects view 1, so the login itself must have set the view. Starting from the
        // initial view 0, the rows that expect 0 would pass without any restoring.
        fixture.setView(1);
        fixture.views.logIn(10);
        QCOMPARE(fixture.currentView(), view);
        QCOMPARE(fixture.checkedViews(), QList<int>{view});
    }

    void theBadgeCountsNewMessagesInTalkerRooms()
    {
        BarFixture fixture;
        fixture.views.logIn(10);
        fixture.views.createRoom(100);
        fixture.views.createRoom(101);
        // Passing false makes this a monitored room, whose messages must stay out of the count for
        // now.
        fixture.views.createRoom(102, false);
        ChatsButtonNewMessagesIndicator* badge = fixture.chatsButton()->newMessagesIndicator();
        // With nothing to count the badge has no image at all, instead of one that shows a zero.
        QVERIFY(badge->image().isNull());

        fixture.addMessages(100, 2);
        fixture.addMessages(101, 1);
        fixture.addMessages(102, 4);
        // Two messages from room 100 and one from room 101 make 3; the four of room 102 are left
        // out.
        QCOMPARE(badge->count(), 3);
        QVERIFY(!badge->image().isNull());
        QCOMPARE(badge->height(), 16);
        // The width may vary with the text drawn, so a range is checked, while the height is
        // fixed.
        QVERIFY(badge->width() >= 16 && badge->width() <= 20);
        // The badge is centred on the point (12, 12) whatever its width. At 16 by 16 it sits at
        // (4, 4); at a width of 18 its x becomes 12 - 9 = 3.
        QCOMPARE(badge->pos(), QPoint(12 - badge->width() / 2, 12 - badge->height() / 2));
        // The badge is the palette's orange, darkened.
        const QColor orange =
            ColorFilter(0, 0, -15, QColor()).apply(MPalette::forObject(badge)->orange());
        const QImage image = badge->image();
        // Samples two pixels in from the left at half height, where the fill shows and not a
        // digit.
        QVERIFY2(nearlyEqual(image.pixelColor(2, image.height() / 2), orange),
                 qPrintable(colourText(image.pixelColor(2, image.height() / 2))));

        // A monitored room becoming a talker room counts.
        fixture.views.context()->model()->roomPool()->findRoomById(102)->setRelationType(
            RoomRelationType::Talker);
        // The four messages that room 102 already held join the count at once, 3 + 4 = 7, with no
        // new message needed.
        QCOMPARE(badge->count(), 7);

        // The badge adds up several rooms, so each counter has to be reset before it can reach 0.
        for (Room* room : fixture.views.context()->model()->roomPool()->rooms())
            room->resetNewIncomingMessagesCount();
        fixture.views.context()->setCurrentRoomId(100);
        QCOMPARE(badge->count(), 0);
        QVERIFY(badge->image().isNull());
        // grab() forces a paint, which covers painting while there is no image.
        QVERIFY(!badge->grab().toImage().isNull());
    }

    void typingDotsShowWhileSomeoneTypes()
    {
        BarFixture fixture;
        fixture.views.logIn(10);
        fixture.views.createRoom(100);
        fixture.views.createRoom(101, false);
        ChatsButtonTypingAnimationWidget* dots = fixture.chatsButton()->typingAnimationWidget();
        // isVisibleTo() tells whether the dots would show if the button did, so the window need
        // not be shown in this test.
        QVERIFY(!dots->isVisibleTo(fixture.chatsButton()));
        QVERIFY(!dots->indicator());

        // Unlike the badge, the dots also react to a monitored room.
        Room* monitored = fixture.views.context()->model()->roomPool()->findRoomById(101);
        monitored->setTypingNickNames("Visitor 7");
        QVERIFY(dots->isVisibleTo(fixture.chatsButton()));
        QVERIFY(dots->indicator());
        QCOMPARE(dots->size(), QSize(11, 3));
        QCOMPARE(dots->pos(), QPoint(14, 21));
        QCOMPARE(dots->indicator()->geometry(), QRect(0, 0, 11, 3));

        monitored->setTypingNickNames(QString());
        QVERIFY(!dots->isVisibleTo(fixture.chatsButton()));
        // indicator() is null again, not a hidden widget that is kept for the next time.
        QVERIFY(!dots->indicator());
    }

    void theToggleSwitchesLightAndDark()
    {
        BarFixture fixture;
        Profile* profile = fixture.views.profile();
        // Starts dark and with the system mode on, so that one click can be seen to change both
        // flags.
        setDarkMode(profile, true, true);
        DarkModeButton* toggle = fixture.inner()->darkModeButton();
        // Tool tip and icon stand for the mode that a click leads to, not the present one: in dark
        // mode they offer light.
        QCOMPARE(toggle->toolTip(), "Light mode");
        QCOMPARE(toggle->icon(), Glyphs::sun());
        toggle->click();
        announceProfileChanges();
        QVERIFY(!PaletteConfig::getFrom(profile).m_isDarkMode);
        // A choice made by hand must also end the system mode.
        QVERIFY(!PaletteConfig::getFrom(profile).m_useSystemMode);
        QCOMPARE(toggle->toolTip(), "Dark Mode");
        QCOMPARE(toggle->icon(), Glyphs::crescent());
        toggle->click();
        announceProfileChanges();
        QVERIFY(PaletteConfig::getFrom(profile).m_isDarkMode);
        QCOMPARE(toggle->toolTip(), "Light mode");
    }

    // The numbers are cast to BillingMessageType below: 1 is the default type and 2 the custom
    // one. The last row puts the default message second, so looking at the first message alone
    // would not be enough.
    void billingButtonNeedsADefaultBillingMessage_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<bool>("visible");
        QTest::newRow("none") << QList<int>{} << false;
        QTest::newRow("default") << QList<int>{1} << true;
        QTest::newRow("custom") << QList<int>{2} << false;
        QTest::newRow("custom and default") << QList<int>{2, 1} << true;
    }
    void billingButtonNeedsADefaultBillingMessage()
    {
        QFETCH(QList<int>, types);
        QFETCH(bool, visible);
        BarFixture fixture;
        Model* model = fixture.views.context()->model();
        BillingButton* button = fixture.inner()->billingButton();
        // Hidden as long as no message has been set.
        QVERIFY(!button->isVisibleTo(fixture.inner()));
        BillingMessageList messages;
        for (int type : types)
            messages.append(BillingMessage(BillingMessageType(type), "Your trial ends soon"));
        model->setBillingMessage(messages);
        QCOMPARE(button->isVisibleTo(fixture.inner()), visible);
        // A change of the prices action leaves the decision to the messages.
        fixture.global->pricesAction()->setToolTip("Prices");
        QCOMPARE(button->isVisibleTo(fixture.inner()), visible);
        QCOMPARE(button->toolTip(), "Prices");
        // An empty list takes the button away again, which matters in the rows where it was
        // showing.
        model->setBillingMessage({});
        QVERIFY(!button->isVisibleTo(fixture.inner()));
    }

    void buttonStyleValues()
    {
        BarFixture fixture;
        LeftToolBarButtonStyle* style = LeftToolBarButtonStyle::defaultStyle();
        QCOMPARE(style->iconSize(), QSize(24, 24));
        QCOMPARE(style->minimumSize(), QSize(24, 24));
        QCOMPARE(style->contentsMargins(), QMargins(8, 8, 8, 8));
        QCOMPARE(style->frameWidth(), 0.0);
        QCOMPARE(style->borderRadius(), 0.0);
        QVERIFY(style->isTextUnderIcon());
        QVERIFY(!style->iconColor(fixture.viewButton(1)).isValid());

        MButton* team = fixture.viewButton(1);
        QCOMPARE(style->textColor(team), QColor(255, 255, 255, 0xC0));
        QCOMPARE(style->backgroundColor(team), QColor(0, 0, 0, 0));
        // Qt sets this attribute when the pointer enters a widget; setting it by hand tests the
        // hover colour without a real pointer.
        team->setAttribute(Qt::WA_UnderMouse, true);
        QCOMPARE(style->textColor(team), QColor(Qt::white));
        team->setAttribute(Qt::WA_UnderMouse, false);
        // Button 0 is checked in a new bar and so has the faint white fill, while the unchecked
        // button 1 has a fully transparent background.
        QCOMPARE(style->backgroundColor(fixture.viewButton(0)), QColor(255, 255, 255, 0x20));
        team->setEnabled(false);
        // A disabled button takes its text colour from the palette in place of the translucent
        // white.
        QCOMPARE(style->textColor(team), MPalette::forObject(team)->text(5));
    }

    void barPixels_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void barPixels()
    {
        QFETCH(bool, dark);
        // Declared before the fixture and so destroyed after it, because the watcher under the
        // fixture's window is given this object's address.
        MPalette palette;
        BarFixture fixture;
        if (dark)
            palette.setDarkPalette(QColor(0x3070B0));
        else
            palette.setLightPalette(QColor(0x3070B0));
        new MPaletteWatcher(&palette, fixture.views.window());
        fixture.views.window()->resize(400, 600);
        fixture.bar->resize(44, 600);
        fixture.views.window()->show();
        // Without this the positions read below could still be those from before the resize.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        // Always dark: the tint without its hue, far darker.
        const QColor background = ColorFilter(0, 0, -70, QColor()).apply(palette.tint());
        // Checks the expected colour itself, so that a filter which left the tint light would be
        // noticed in both modes.
        QVERIFY(background.lightness() < 80);
        const QImage inner = fixture.inner()->grab().toImage();
        // Between the view buttons and the buttons at the foot.
        const int eventsBottom =
            fixture.viewButton(4)
                ->mapTo(fixture.inner(), QPoint(0, fixture.viewButton(4)->height()))
                .y();
        const int menuTop = fixture.inner()->mainMenuButton()->y();
        // The gap must be wide enough for the point sampled next to be bare background. With an
        // eventsBottom of 200 and a menuTop of 400, for instance, that point is (22, 300), in the
        // middle of the bar's width.
        QVERIFY(menuTop - eventsBottom > 100);
        QCOMPARE(colourText(inner.pixelColor(22, (eventsBottom + menuTop) / 2)),
                 colourText(background));

        // The checked view: a faint white square.
        const QPoint chatsCorner = fixture.viewButton(0)->mapTo(fixture.inner(), QPoint(1, 1));
        QVERIFY2(nearlyEqual(inner.pixelColor(chatsCorner),
                             over(background, QColor(255, 255, 255, 0x20))),
                 qPrintable(colourText(inner.pixelColor(chatsCorner))));
        const QPoint teamCorner = fixture.viewButton(1)->mapTo(fixture.inner(), QPoint(1, 1));
        QCOMPARE(colourText(inner.pixelColor(teamCorner)), colourText(background));
        // The height is the 24-pixel icon plus margins of 8 above and below, 40 in all; the width
        // is that of the bar.
        QCOMPARE(fixture.viewButton(1)->size(), QSize(44, 40));

        // Icons white at 0xC0, opaque under the mouse.
        const int plain = lightestRed(fixture.inner(), fixture.viewButton(1));
        QVERIFY2(std::abs(plain - over(background, QColor(255, 255, 255, 0xC0)).red()) <= 3,
                 qPrintable(QString::number(plain)));
        fixture.viewButton(1)->setAttribute(Qt::WA_UnderMouse, true);
        fixture.viewButton(1)->update();
        // Opaque white would give 255; the limit of 253 leaves room for rounding.
        QVERIFY(lightestRed(fixture.inner(), fixture.viewButton(1)) >= 253);
        fixture.viewButton(1)->setAttribute(Qt::WA_UnderMouse, false);
    }

    // For a person to look at: per login state, the bar with badge and typing dots.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            QList<QImage> images;
            // State 0 is the untouched fixture, 1 is connecting, 2 is logged in as Online and 3 as
            // Away.
            for (int state = 0; state < 4; ++state) {
                BarFixture fixture;
                new MPaletteWatcher(palette, fixture.views.window());
                // The toggle offers the other mode of the one pictured.
                setDarkMode(fixture.views.profile(), palette->isDark(), false);
                if (state == 1) {
                    fixture.views.network()->setState(NetworkState::Connecting);
                } else if (state >= 2) {
                    fixture.views.logIn(10, state == 2 ? 1 : 3);
                    fixture.views.createRoom(100);
                    // Counts of 3 and 12 show the badge with one digit and with two.
                    fixture.addMessages(100, state == 2 ? 3 : 12);
                    fixture.views.context()
                        ->model()
                        ->roomPool()
                        ->findRoomById(100)
                        ->setTypingNickNames("Ann");
                    fixture.views.context()->model()->setBillingMessage(
                        {BillingMessage(BillingMessageType::Default, "Trial")});
                    // The Away picture has Visitors checked, so the mark is seen on more than one
                    // button.
                    fixture.setView(state == 2 ? 0 : 2);
                }
                fixture.views.window()->resize(300, 520);
                fixture.bar->resize(44, 520);
                fixture.views.window()->show();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QImage image = fixture.bar->grab().toImage();
                images.append(inDevicePixels(image));
            }
            // The loop above has added four images, so the first one exists; the others are joined
            // to its side in order of state.
            QImage row = images[0];
            for (int i = 1; i < images.size(); ++i)
                row = sideBySide(row, images[i]);
            return row;
        };
        // An empty result means that the pictures were saved; otherwise the text says what failed
        // and becomes the test's message.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "left_tool_bar.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// QTEST_MAIN writes the main() that runs the slots. The .moc file is included because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(LeftToolBarTest)
#include "tst_left_tool_bar.moc"
