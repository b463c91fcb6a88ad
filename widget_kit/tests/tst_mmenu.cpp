/*
 * Drives popup menus with synthetic clicks and key presses and checks visibility, lifetime, layout
 * and painted colours. A typical test builds a window with its own palette, adds rows to a menu,
 * lays it out with popup() or settle(), then finds a row by its action through rowOf() to click or
 * render it. Choosing a row hides the menu at once but deletes it later, so tests hold QPointers
 * and flush deferred deletes by hand before checking them. The menu, its sections and rows form
 * one widget tree, which the helpers search.
 */
#include "generous_wait.h"
#include "render_util.h"

#include "maction/m_action.h"
#include "mlabel/m_label.h"
#include "mmenu/action_widget.h"
#include "mmenu/impl/m_menu_action_bar.h"
#include "mmenu/impl/m_menu_section.h"
#include "mmenu/impl/m_menu_text_widget.h"
#include "mmenu/m_menu.h"
#include "overlay/overlay_widget.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using mmenu_impl::MMenuActionBar;
using mmenu_impl::MMenuSection;
using mmenu_impl::MMenuTextWidget;

namespace {

// A shown window with a palette of its own.
struct Window
{
    explicit Window(bool dark = false)
    {
        // The dark colours are set before the palette is attached and the widget shown, so a dark
        // window never starts out light.
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        MPalettePointer::attach(&palette, &widget);
        widget.resize(800, 600);
        widget.show();
    }
    // Declared before the widget so that it is destroyed after it: the widget and the menus inside
    // it can still use the palette while they are torn down.
    MPalette palette;
    QWidget widget;
};

// Looks at direct children only, so an overlay nested deeper does not count. Gives null once the
// overlay is gone, which tests use to see that a popup has been closed.
OverlayWidget* overlayOf(QWidget* window)
{
    return window->findChild<OverlayWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Searches all descendants, because rows sit inside sections or an action bar and not directly in
// the menu. Matching by action pointer keeps rows with equal texts apart. Returns null if the
// action has no row, and click() needs a real widget.
ActionWidget* rowOf(const QWidget* menu, const QAction* action)
{
    const QList<ActionWidget*> rows = menu->findChildren<ActionWidget*>();
    for (ActionWidget* row : rows) {
        if (row->action() == action)
            return row;
    }
    return nullptr;
}

// Sends the press and release to the widget itself and leaves the cursor where it is, so a test
// can place the cursor separately with QCursor::setPos().
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Rows ask their sections, sections the menu, one posted event at a time.
void settle(QWidget* menu)
{
    menu->show();
    // Each round delivers the layout requests that are waiting, for any receiver. Four rounds are
    // enough for a change to climb from row to section to menu with some to spare.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Has to come last: adjustSize() takes the size hint, which is up to date only after the
    // requests have been handled.
    menu->adjustSize();
}

// Runs pending deleteLater() calls without returning to the event loop. The event type must be
// named, since processEvents() called straight from a test would leave these deletes in the queue.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A section's pixel blended over its fill, as the hairlines and bands are.
QRgb blended(const QColor& over, const QColor& fill)
{
    // Source-over blending on an opaque fill, rounded to the nearest integer. Black with alpha 24
    // on white gives 255 * (1 - 24/255) = 231 in each channel.
    const double a = over.alphaF();
    auto mix = [a](int top, int bottom) { return int(std::lround(top * a + bottom * (1 - a))); };
    return qRgb(mix(over.red(), fill.red()), mix(over.green(), fill.green()),
                mix(over.blue(), fill.blue()));
}

// Allows one step of difference per channel because the painter may round its blending differently
// from blended(): 231 matches 232 but not 233. Alpha is not compared.
bool nearRgb(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills a table, and the slot with
// the same name without that ending runs once per table row.
class MMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // Called by QTest after each test and each data row, so that widgets still queued for deletion
    // do not live on into the next one.
    void cleanup() { processDeferredDeletes(); }

    void vetoedClickKeepsTheMenuOpen()
    {
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        MAction* remove = menu->addAction(QStringLiteral("Remove"));
        // The clicked signal carries a pointer to a flag. Setting it to true stops the click
        // there: no triggered signal follows and the menu is not closed.
        connect(remove, &MAction::clicked, this, [](bool* cancel) { *cancel = true; });
        QSignalSpy triggered(remove, &QAction::triggered);
        menu->popup();
        click(rowOf(menu, remove));
        // Flushed before the checks so that a delete queued by mistake would show up as a null
        // menu pointer.
        processDeferredDeletes();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QVERIFY(overlayOf(&window.widget)->isVisible());
        QCOMPARE(triggered.count(), 0);
    }

    // Fixes the order a handler can rely on: menu and overlay are hidden first, triggered is
    // emitted next, and both are deleted only after the handler has returned.
    void clickHidesTheMenuBeforeTheHandlerAndDeletesItAfter()
    {
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        MAction* open = menu->addAction(QStringLiteral("Open"));
        menu->popup();
        QPointer<OverlayWidget> overlay = overlayOf(&window.widget);
        QVERIFY(overlay && overlay->isVisible());
        int handled = 0;
        // A failing QVERIFY in here leaves only the lambda, though the failure is still recorded.
        // The counter shows that the handler ran at all, since otherwise its checks would be
        // skipped unnoticed.
        connect(open, &QAction::triggered, this, [&] {
            ++handled;
            QVERIFY(menu);
            QVERIFY(!menu->isVisible());
            QVERIFY(!overlay->isVisible());
        });
        click(rowOf(menu, open));
        QCOMPARE(handled, 1);
        processDeferredDeletes();
        // The second round catches a delete that is queued only while the first one runs.
        processDeferredDeletes();
        QVERIFY(menu.isNull());
        QVERIFY(overlay.isNull());
    }

    // Here the overlay hosts a plain widget that contains the menu, and popup() is never called. A
    // click may hide the menu, but the overlay belongs to someone else and has to stay.
    void embeddedMenuLeavesTheOverlayAroundItAlone()
    {
        Window window;
        auto* overlay = new OverlayWidget(&window.widget);
        auto* host = new QWidget;
        auto* menu = new MMenu(host);
        MAction* open = menu->addAction(QStringLiteral("Open"));
        overlay->setHostedWidget(host);
        settle(menu);
        click(rowOf(menu, open));
        QVERIFY(overlay->isVisible());
        QVERIFY(!menu->isVisible());
    }

    // Both cases expect the same outcome: no clicked, no triggered, and a menu that stays open.
    void clicksThatDoNothing_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("separator");
        QTest::newRow("disabled action") << true << false;
        QTest::newRow("separator") << false << true;
    }

    void clicksThatDoNothing()
    {
        QFETCH(bool, disabled);
        QFETCH(bool, separator);
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        MAction* action = menu->addAction(QStringLiteral("Row"));
        // The row already exists when these flags are set, so it has to follow later changes of
        // its action and not just its state when added.
        action->setEnabled(!disabled);
        action->setSeparator(separator);
        QSignalSpy clicked(action, &MAction::clicked);
        QSignalSpy triggered(action, &QAction::triggered);
        menu->popup();
        click(rowOf(menu, action));
        processDeferredDeletes();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(triggered.count(), 0);
    }

    void separatorIsABandInTheLineColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void separatorIsABandInTheLineColour()
    {
        QFETCH(bool, dark);
        Window owner(dark);
        const MPalette& palette = owner.palette;
        auto* menu = new MMenu(&owner.widget);
        menu->addAction(QStringLiteral("Above"));
        // A plain QAction, not an MAction, so this also covers actions the menu did not create
        // itself.
        auto* separator = new QAction(menu);
        separator->setSeparator(true);
        menu->addAction(separator);
        MAction* below = menu->addAction(QStringLiteral("Below"));
        settle(menu);
        ActionWidget* band = rowOf(menu, separator);
        auto* section = menu->findChild<MMenuSection*>();
        const QImage image = renderOnTransparent(section);
        // The fill comes from a different background index in dark mode, so the expected blend has
        // to start from the matching one.
        const QColor fill = dark ? palette.bg(3) : palette.bg(0);
        // Translucent, so it cannot be compared with a rendered pixel directly and goes through
        // blended() first.
        const QColor line = dark ? QColor(255, 255, 255, 32) : QColor(0, 0, 0, 24);
        // The middle column keeps clear of the section's left and right edges.
        const int x = section->width() / 2;
        // The band is four pixels high. Its y() is relative to its parent and is used here as an
        // image row of the section, which holds as long as rows are direct children of the
        // section.
        for (int y = band->y(); y < band->y() + 4; ++y)
            QVERIFY2(nearRgb(image.pixel(x, y), blended(line, fill)),
                     qPrintable(QString::number(y)));
        // A hairline on top of the next row, the plain fill just under it.
        const int belowTop = rowOf(menu, below)->y();
        // The pixel at belowTop + 1 is left unchecked between the hairline and the fill.
        QVERIFY(nearRgb(image.pixel(x, belowTop), blended(line, fill)));
        QVERIFY(nearRgb(image.pixel(x, belowTop + 2), fill.rgb()));
    }

    // Measures the menu with one row, with a hidden second row and with that row shown. Each
    // change needs settle() before the height means anything.
    void hiddenActionTakesNoPlace()
    {
        Window window;
        auto* menu = new MMenu(&window.widget);
        menu->addAction(QStringLiteral("One"));
        settle(menu);
        const int oneRow = menu->height();
        MAction* hidden = menu->addAction(QStringLiteral("Hidden"));
        hidden->setVisible(false);
        settle(menu);
        QCOMPARE(menu->height(), oneRow);
        hidden->setVisible(true);
        settle(menu);
        QVERIFY(menu->height() > oneRow);
    }

    void actionBarPutsTheDestructiveActionFirstInRed_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("red");
        // QColor built from a plain number ignores the alpha byte, so these reds are opaque. The
        // two modes use different reds.
        QTest::newRow("light") << false << QColor(0xd00000);
        QTest::newRow("dark") << true << QColor(0xff0000);
    }

    void actionBarPutsTheDestructiveActionFirstInRed()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, red);
        Window owner(dark);
        auto* menu = new MMenu(&owner.widget);
        // Cancel is passed first on purpose: finding Delete in front afterwards shows that the bar
        // reorders the buttons by the destructive flag.
        auto* cancel = new MAction(QStringLiteral("Cancel"), menu);
        auto* remove = new MAction(QStringLiteral("Delete"), menu);
        remove->setDestructive(true);
        // The horizontal orientation puts the actions side by side in an action bar instead of
        // adding rows to a section.
        menu->addActions({cancel, remove}, Qt::Horizontal);
        settle(menu);

        auto* bar = menu->findChild<MMenuActionBar*>();
        QVERIFY(bar);
        const QList<ActionWidget*> buttons = bar->actionWidgets();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->action(), remove);
        QCOMPARE(buttons[1]->action(), cancel);
        QVERIFY(buttons[0]->x() < buttons[1]->x());
        QCOMPARE(strongestPixel(renderOnTransparent(buttons[0])).rgb(), red.rgb());
        QVERIFY(strongestPixel(renderOnTransparent(buttons[1])).rgb() != red.rgb());
        // The bar's buttons are not the menu's action list.
        QVERIFY(menu->actions().isEmpty());
    }

    // A stable partition: destructive actions move to the front and both groups keep their given
    // order. From {a, b, d, c} with b and c destructive comes {b, c, a, d}. The plain QAction d
    // has no such flag and counts as not destructive.
    void orderActionsKeepsEachGroupsOrder()
    {
        QObject owner;
        auto* a = new MAction(QStringLiteral("a"), &owner);
        auto* b = new MAction(QStringLiteral("b"), &owner);
        auto* c = new MAction(QStringLiteral("c"), &owner);
        auto* d = new QAction(QStringLiteral("d"), &owner);
        b->setDestructive(true);
        c->setDestructive(true);
        const QList<QAction*> ordered = MMenuActionBar::orderActions({a, b, d, c});
        QCOMPARE(ordered, (QList<QAction*>{b, c, a, d}));
    }

    // The same row widget is rendered before and after the switch with no event processing in
    // between, so the new colour must be in effect as soon as setDarkPalette() returns.
    void paletteSwitchRecoloursAnOpenMenu()
    {
        Window window;
        auto* menu = new MMenu;
        MAction* remove = menu->addAction(QStringLiteral("Delete"));
        remove->setDestructive(true);
        menu->popupInWindow(&window.widget);
        ActionWidget* row = rowOf(menu, remove);
        QCOMPARE(strongestPixel(renderOnTransparent(row)).rgb(), QColor(0xd00000).rgb());
        window.palette.setDarkPalette(QColor(0x808080));
        QCOMPARE(strongestPixel(renderOnTransparent(row)).rgb(), QColor(0xff0000).rgb());
    }

    // Menu and row are built before they belong to any window. The row therefore cannot settle on
    // its colour when added, but has to take it from the window given to popupInWindow().
    void parentlessMenuTakesTheDarkPaletteOfItsWindow()
    {
        Window window(true);
        auto* menu = new MMenu;
        MAction* remove = menu->addAction(QStringLiteral("Delete"));
        remove->setDestructive(true);
        menu->popupInWindow(&window.widget);
        QCOMPARE(strongestPixel(renderOnTransparent(rowOf(menu, remove))).rgb(),
                 QColor(0xff0000).rgb());
    }

    void submenuRowReplacesTheParentAtTheCursor()
    {
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        menu->addAction(QStringLiteral("First"));
        // The submenu starts as a child of the menu that is about to be deleted. It survives only
        // if it is given a new parent before that happens.
        QPointer<MMenu> submenu = new MMenu(QStringLiteral("More"), menu);
        MAction* inner = submenu->addAction(QStringLiteral("Inner"));
        menu->addMenu(submenu);
        // As a child widget it would otherwise appear together with its parent when the menu is
        // shown.
        QVERIFY(!submenu->isVisible());
        QCursor::setPos(window.widget.mapToGlobal(QPoint(100, 80)));
        menu->popup();
        ActionWidget* submenuRow = rowOf(menu, submenu->menuAction());
        QVERIFY(submenuRow);

        // Differs from the position used for the first popup, so a submenu placed where the parent
        // menu was opened would fail the check below.
        const QPoint cursor(300, 200);
        QCursor::setPos(window.widget.mapToGlobal(cursor));
        click(submenuRow);
        processDeferredDeletes();
        processDeferredDeletes();
        QVERIFY(menu.isNull());
        QVERIFY(submenu);
        QVERIFY(submenu->isVisible());
        QCOMPARE(submenu->window(), &window.widget);
        // pos() is relative to the scroll area's parent, so equality with window coordinates also
        // means that this parent starts at the window's top left corner.
        QCOMPARE(submenu->scrollArea()->pos(), cursor);
        // The parent menu's overlay is gone and the submenu has just one of its own, so overlays
        // do not pile up.
        QCOMPARE(window.widget.findChildren<OverlayWidget*>().size(), 1);

        // The submenu's own rows close it as usual.
        click(rowOf(submenu, inner));
        processDeferredDeletes();
        processDeferredDeletes();
        QVERIFY(submenu.isNull());
        QVERIFY(!overlayOf(&window.widget));
    }

    void submenuTakesThePaletteOfTheWindow()
    {
        Window window(true);
        QCursor::setPos(window.widget.mapToGlobal(QPoint(100, 80)));
        auto* menu = new MMenu;
        auto* submenu = new MMenu(QStringLiteral("More"), menu);
        MAction* remove = submenu->addAction(QStringLiteral("Delete"));
        remove->setDestructive(true);
        menu->addMenu(submenu);
        menu->popupInWindow(&window.widget);
        // Clicking replaces the menu by the submenu, after which the menu pointer must not be
        // used. The submenu pointer stays valid because it outlives its parent.
        click(rowOf(menu, submenu->menuAction()));
        processDeferredDeletes();
        // Compares addresses: the submenu has to use the window's own palette object, so that
        // later switches reach it as well, and not an equal copy.
        QCOMPARE(MPalette::forObject(submenu), &window.palette);
        QCOMPARE(strongestPixel(renderOnTransparent(rowOf(submenu, remove))).rgb(),
                 QColor(0xff0000).rgb());
    }

    void submenuOfAMenuNotPoppedUpOpensOnItsOwn()
    {
        Window window;
        window.widget.activateWindow();
        // No window is passed to either menu, so the test window has to be the active one before
        // the submenu opens and looks for a place.
        QVERIFY(QTest::qWaitForWindowActive(&window.widget, generousWaitMs));
        QPointer<MMenu> menu = new MMenu;
        QPointer<MMenu> submenu = new MMenu(QStringLiteral("More"));
        menu->addMenu(submenu);
        // addMenu() takes over a submenu that was created without a parent.
        QCOMPARE(submenu->parentWidget(), menu.data());
        // Has to be registered before the trigger. QTest lets this message pass and fails the test
        // if it never arrives.
        QTest::ignoreMessage(QtCriticalMsg, "OverlayWidget not found in parent chain");
        // Triggers the action directly, with no row click and no popup before it. The menu is
        // deleted all the same, although it was never shown.
        submenu->menuAction()->trigger();
        processDeferredDeletes();
        QVERIFY(menu.isNull());
        QVERIFY(submenu);
        QCOMPARE(submenu->window(), &window.widget);
        delete submenu;
    }

    void rowsAddedWhileShownResizeThePopup()
    {
        Window window;
        auto* menu = new MMenu(&window.widget);
        menu->addAction(QStringLiteral("First"));
        menu->setCentered(true);
        menu->popup();
        QWidget* area = menu->scrollArea();
        // QTRY_VERIFY runs the event loop until the condition holds. The first height can be read
        // only after this wait, because layout happens through posted events.
        QTRY_VERIFY(area->height() > 0);
        const int before = area->height();
        menu->addAction(QStringLiteral("Second"));
        QTRY_VERIFY(area->height() > before);
        const int twoRows = area->height();
        // Adds a new section and a text row in one go, so growth is checked for other content than
        // actions too.
        menu->addSection();
        menu->addText(QStringLiteral("Some words below"));
        QTRY_VERIFY(area->height() > twoRows);
    }

    // clear() takes the sections out of the menu at once but deletes them later, so the child list
    // is empty right away while the old section pointer turns null only after the flush. The next
    // row must not land in a section that is waiting for deletion.
    void clearThenAddStartsAFreshSection()
    {
        Window window;
        auto* menu = new MMenu(&window.widget);
        menu->addAction(QStringLiteral("Old"));
        menu->addSection();
        menu->addAction(QStringLiteral("Old too"));
        QPointer<MMenuSection> old = menu->findChild<MMenuSection*>();
        menu->clear();
        QVERIFY(menu->findChildren<MMenuSection*>().isEmpty());
        // No addSection() call comes before this: adding to an empty menu creates the section by
        // itself.
        menu->addAction(QStringLiteral("New"));
        const QList<MMenuSection*> sections = menu->findChildren<MMenuSection*>();
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections[0]->findChildren<ActionWidget*>().size(), 1);
        processDeferredDeletes();
        QVERIFY(old.isNull());
    }

    void clearFromARowsHandlerIsSafe()
    {
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        MAction* reset = menu->addAction(QStringLiteral("Reset"));
        // The handler clears the menu while the clicked row is still on the call stack, so the row
        // may only be deleted after the click has returned. Cancelling keeps the menu open to
        // receive the new row.
        connect(reset, &MAction::clicked, menu, [&](bool* cancel) {
            *cancel = true;
            menu->clear();
            menu->addAction(QStringLiteral("Fresh"));
        });
        menu->popup();
        click(rowOf(menu, reset));
        processDeferredDeletes();
        QVERIFY(menu);
        // Only the fresh row is left, which also shows that the old one was really deleted and not
        // just hidden.
        QCOMPARE(menu->findChildren<ActionWidget*>().size(), 1);
    }

    void sectionsAreStackedInOrder()
    {
        Window owner;
        auto* menu = new MMenu(&owner.widget);
        menu->addTitle(QStringLiteral("Title"));
        menu->addSection();
        menu->addAction(QStringLiteral("Action"));
        const QList<MMenuSection*> sections = menu->findChildren<MMenuSection*>();
        QCOMPARE(sections.size(), 2);
        settle(menu);
        // QRect::bottom() is y + height - 1, hence the extra 1. With a first section at y 0 and
        // height 30, bottom is 29, and a second one at 36 gives 36 - 29 - 1 = 6 pixels of gap.
        QCOMPARE(sections[1]->y() - sections[0]->geometry().bottom() - 1, 6);
        QVERIFY(sections[0]->width() >= 140);
    }

    // Plain text format keeps tags and ampersands literal, so a name containing markup cannot
    // change how the question looks.
    void textRowShowsMarkupAsWritten()
    {
        QWidget owner;
        auto* menu = new MMenu(&owner);
        const QString text = QStringLiteral("Remove <b>all</b> & everything?");
        menu->addText(text);
        auto* row = menu->findChild<MMenuTextWidget*>();
        QCOMPARE(row->label()->text(), text);
        QCOMPARE(row->label()->textFormat(), Qt::PlainText);
        QVERIFY(row->label()->wordWrap());
        // HexArgb writes the colour as #AARRGGBB, so a translucent text colour keeps its alpha. No
        // palette is attached to the owner here, so forObject() has to supply one regardless.
        QCOMPARE(row->label()->styleSheet(),
                 QStringLiteral("QLabel {color: ") +
                     MPalette::forObject(row)->text(0).name(QColor::HexArgb) +
                     QStringLiteral(";}"));
    }

    // Rich text shows the link, but without text interaction neither mouse nor keyboard can
    // activate it, and external opening stays off as well.
    void richTextRowFollowsNoLink()
    {
        QWidget owner;
        auto* menu = new MMenu(&owner);
        menu->addText(QStringLiteral("<b>Sure?</b> <a href=\"https://x.test\">x</a>"),
                      Qt::RichText);
        auto* row = menu->findChild<MMenuTextWidget*>();
        QCOMPARE(row->label()->textFormat(), Qt::RichText);
        QCOMPARE(row->label()->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!row->label()->openExternalLinks());
    }

    void sectionWithoutVerticalLayoutRefusesRows()
    {
        MMenuSection section;
        // A widget holds one layout at a time and Qt refuses a second, so the old one has to go
        // before the horizontal one can be installed.
        delete section.layout();
        new QHBoxLayout(&section);
        auto* row = new QWidget;
        QTest::ignoreMessage(QtCriticalMsg, "QVBoxLayout expected");
        section.addWidget(row);
        // A refused row gets no parent, so it still belongs to the caller and is deleted here by
        // hand.
        QVERIFY(row->parentWidget() == nullptr);
        delete row;
    }

    // The action has no parent and is deleted directly. Its row notices and goes too, but through
    // a deferred delete, hence the flush.
    void deletedActionTakesItsRowAlong()
    {
        QWidget owner;
        auto* menu = new MMenu(&owner);
        auto* action = new QAction(QStringLiteral("Gone"));
        menu->addAction(action);
        QPointer<ActionWidget> row = rowOf(menu, action);
        delete action;
        processDeferredDeletes();
        QVERIFY(row.isNull());
    }

    // Rows "One", "Two" (disabled), "Three", and a submenu's row that keys
    // never reach while the submenu waits.
    void keyboardChoosesAndTriggersEnabledRows_data()
    {
        // An empty "triggered" means that no action may fire. With no row chosen, Down starts at
        // the first enabled row and Up at the last. Down, Down, Down therefore goes One, Three,
        // One, and Up, Up goes Three, One, as "Two" is passed over both ways.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("triggered");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Down, Return: the first")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << "One" << true;
        QTest::newRow("Down skips the disabled row")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "Three" << true;
        QTest::newRow("Space triggers") << QList<int>{Qt::Key_Down, Qt::Key_Space} << "One" << true;
        QTest::newRow("Enter triggers") << QList<int>{Qt::Key_Up, Qt::Key_Enter} << "Three" << true;
        QTest::newRow("Down wraps around")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "One"
            << true;
        QTest::newRow("Up skips the disabled row")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return} << "One" << true;
        QTest::newRow("Return with no row chosen")
            << QList<int>{Qt::Key_Return} << QString() << false;
        QTest::newRow("Escape closes")
            << QList<int>{Qt::Key_Down, Qt::Key_Escape} << QString() << true;
    }

    void keyboardChoosesAndTriggersEnabledRows()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, triggered);
        QFETCH(bool, closed);
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        QStringList fired;
        for (const char* text : {"One", "Two", "Three"}) {
            MAction* action = menu->addAction(QString::fromLatin1(text));
            // The comparison goes through QByteArray to compare characters. Two plain char
            // pointers would compare addresses.
            action->setEnabled(text != QByteArray("Two"));
            connect(action, &QAction::triggered, this,
                    [&fired, action] { fired.append(action->text()); });
        }
        auto* submenu = new MMenu(QStringLiteral("More"));
        MAction* inner = submenu->addAction(QStringLiteral("Inner"));
        // Recorded as well, so a key that reached the hidden submenu's row would show up in the
        // list.
        connect(inner, &QAction::triggered, this, [&fired] { fired.append("Inner"); });
        menu->addMenu(submenu);
        // Its row in this menu is out of the way; its own rows wait hidden.
        submenu->menuAction()->setEnabled(false);
        menu->popup();
        QPointer<OverlayWidget> overlay = overlayOf(&window.widget);
        QVERIFY(menu->focusPolicy() != Qt::NoFocus);

        for (int key : keys) {
            // Checked before each key, so only the last key of a sequence may close the menu.
            QVERIFY(menu && menu->isVisible());
            // Keys go to the menu itself, which keeps track of the chosen row. The rows need no
            // focus of their own.
            QTest::keyClick(menu, Qt::Key(key));
        }
        processDeferredDeletes();
        processDeferredDeletes();
        // Compares the whole list, so an action that fires twice fails just like a wrong one.
        QCOMPARE(fired, triggered.isEmpty() ? QStringList() : QStringList{triggered});
        QCOMPARE(menu.isNull(), closed);
        QCOMPARE(overlay.isNull(), closed);
    }

    void heldReturnTriggersOnce()
    {
        Window window;
        QPointer<MMenu> menu = new MMenu(&window.widget);
        MAction* open = menu->addAction(QStringLiteral("Open"));
        QSignalSpy triggered(open, &QAction::triggered);
        menu->popup();
        QTest::keyClick(menu, Qt::Key_Down);
        // Only the press is sent. The menu has to trigger and close without waiting for a release.
        QTest::keyPress(menu, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as auto-repeat, as sent while a key is held down.
            // The menu is hidden by now but not yet deleted, so it can still receive these events
            // and must ignore them.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(menu, &repeat);
        }
        processDeferredDeletes();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(menu.isNull());
    }

    // A single ampersand marks a mnemonic and is dropped, while a doubled one stands for a literal
    // ampersand.
    void mnemonicsDoNotShow_data()
    {
        QTest::addColumn<QString>("actionText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mnemonic") << "&Open"
                                  << "Open";
        QTest::newRow("doubled ampersand") << "a&&b"
                                           << "a&b";
        QTest::newRow("mnemonic inside") << "Save &as"
                                         << "Save as";
        QTest::newRow("plain") << "Close"
                               << "Close";
    }

    void mnemonicsDoNotShow()
    {
        QFETCH(QString, actionText);
        QFETCH(QString, shown);
        MMenu menu;
        MAction* action = menu.addAction(actionText);
        const QList<MLabel*> labels = rowOf(&menu, action)->findChildren<MLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), shown);
        // QAction falls back to its text when no tooltip is set. The row must not show that
        // fallback.
        QVERIFY(rowOf(&menu, action)->toolTip().isEmpty());
        // The same label has to follow the change. "&&&Open" becomes "&Open": the first pair turns
        // into one ampersand and the single one after it is dropped.
        action->setText(QStringLiteral("&&") + actionText);
        QCOMPARE(labels.first()->text(), QStringLiteral("&") + shown);
    }
};

QTEST_MAIN(MMenuTest)
#include "tst_mmenu.moc"
