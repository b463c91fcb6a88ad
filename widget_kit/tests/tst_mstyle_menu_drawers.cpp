// Menus, menu bars, item-view headers and tab bars, drawn by the application
// style and sampled pixel by pixel.

#include "child_test_run.h"
#include "mstyle/impl/m_style_impl.h"
#include "mstyle/impl/tab_bar_drawer.h"
#include "mstyle/m_style.h"
#include "style_pixel_util.h"

#include "graphics/color_util.h"
#include "palette/m_palette.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

using namespace style_pixels;

namespace {

const MPalette* palette()
{
    return MPalette::defaultPalette();
}

// Colours within a tolerance of 40 of the background count as background, so faint smoothing at
// glyph edges does not widen the measured bounds.
bool isInk(const QColor& c, const QColor& background)
{
    return !near(c, background, 40);
}

// Records the rectangles the tab labels are drawn in, passing every call on.
class RecordingStyle : public mstyle_impl::MStyleImpl
{
public:
    using MStyleImpl::MStyleImpl;

    // The label rectangle is caught only if the code that paints a whole tab asks for
    // CE_TabBarTabLabel through this object's virtual drawControl. A label drawn directly by the
    // base style would leave the list empty.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override
    {
        if (element == CE_TabBarTabLabel)
            labelRects.append(option->rect);
        MStyleImpl::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const in QStyle and the override still has to append to the
    // list.
    mutable QList<QRect> labelRects;
};

// Builds the part of a header option that the header tests share. Text and sort indicator keep
// Qt's defaults until a test sets them, and the vertical test overrides the orientation.
QStyleOptionHeader headerOption(const QRect& rect, QStyle::State state)
{
    QStyleOptionHeader option;
    option.rect = rect;
    // Enabled is added here, so passing an empty state gives a plain, enabled section.
    option.state = QStyle::State_Enabled | state;
    option.orientation = Qt::Horizontal;
    option.palette = palette()->palette();
    return option;
}

} // namespace

// The menu tests grab real QMenu widgets. The others fill in a style option by hand and paint a
// single element into an image, which fixes the geometry, so exact coordinates can be checked.
class MStyleMenuDrawersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The current application style is handed to create() before setStyle() puts the new one
        // in its place. Qt Test runs this slot first, so the menus built later already use the new
        // style.
        QApplication::setStyle(MStyle::create(QApplication::style()));
        // A failure here skips the test functions, which would otherwise sample the pixels of some
        // other style.
        QVERIFY(qobject_cast<MStyle*>(QApplication::style()));
    }

    void menuLabelAndShortcut()
    {
        QMenu menu;
        // The tab character divides the action text: the part before it is the label, the part
        // after it the shortcut.
        QAction* open = menu.addAction(QStringLiteral("Open\tCtrl+O"));
        QAction* plain = menu.addAction(QStringLiteral("Plain"));
        // The extra 60 pixels open a gap between label and shortcut and leave the plain label well
        // inside the left half, which the last check relies on.
        menu.resize(menu.sizeHint().width() + 60, menu.sizeHint().height());
        const QImage image = menu.grab().toImage();
        const QColor window = palette()->palette().color(QPalette::Window);
        const auto ink = [&](const QColor& c) { return isInk(c, window); };

        const QRect item = menu.actionGeometry(open);
        const QRect content = item.adjusted(1, 4, -1, -4);
        // The search starts 24 pixels into the content, past the column for icons and check marks,
        // so the left edge of the result is where the label begins. The check below allows up to 3
        // pixels more for the blank margin of the first glyph.
        const QRect text = boundsWhere(image, ink, content.adjusted(24, 0, 0, 0));
        QVERIFY2(text.left() >= content.left() + 24 && text.left() <= content.left() + 27,
                 qPrintable(QString::number(text.left() - content.left())));
        // The shortcut ends at the content's right edge.
        QVERIFY2(text.right() >= content.right() - 3,
                 qPrintable(QString::number(content.right() - text.right())));
        // Without a tab the label is all there is: nothing at the right.
        const QRect plainItem = menu.actionGeometry(plain).adjusted(1, 4, -1, -4);
        const QRect plainText = boundsWhere(image, ink, plainItem.adjusted(24, 0, 0, 0));
        // Ink beyond the centre would mean that something was drawn in the shortcut's place for an
        // item that has none.
        QVERIFY(plainText.right() < plainItem.center().x());
    }

    void highlightedSubmenuItem_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right: arrow at the right") << false;
        QTest::newRow("right to left: arrow at the left") << true;
    }

    void highlightedSubmenuItem()
    {
        QFETCH(bool, rightToLeft);
        QMenu menu;
        menu.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QMenu* sub = menu.addMenu(QStringLiteral("More"));
        sub->addAction(QStringLiteral("Inside"));
        menu.addAction(QStringLiteral("Other"));
        // Making the action active gives the highlighted look without a mouse and without opening
        // the submenu.
        menu.setActiveAction(sub->menuAction());
        const QImage image = menu.grab().toImage();
        const QRect item = menu.actionGeometry(sub->menuAction());
        const QColor accent = palette()->palette().color(QPalette::Highlight);
        // Sampled one row below the item's top edge, above the text, so the pixel shows the bare
        // highlight.
        QVERIFY2(near(image.pixelColor(item.center().x(), item.top() + 1), accent),
                 qPrintable(hex(image.pixelColor(item.center().x(), item.top() + 1))));
        // White text on the accent.
        QVERIFY(!boundsWhere(
                     image, [](const QColor& c) { return near(c, Qt::white, 20); }, item)
                     .isNull());
        // The arrow: the text colour composed over the translucent accent.
        const QColor arrow = ColorUtil::blend(
            {palette()->accentTranslucent(), palette()->palette().color(QPalette::Text)});
        const auto isArrow = [&](const QColor& c) { return near(c, arrow, 40); };
        // Bounds of the pixels in the arrow's colour within the whole item. The side checks below
        // then require them to lie within about 16 pixels of the edge that suits the layout
        // direction.
        const QRect arrowInk = boundsWhere(image, isArrow, item);
        QVERIFY(!arrowInk.isNull());
        if (rightToLeft)
            QVERIFY(arrowInk.right() < item.left() + 16);
        else
            QVERIFY(arrowInk.left() > item.right() - 16);
        // The triangle's point is a shorter column than its base.
        const int tipX = rightToLeft ? arrowInk.left() : arrowInk.right();
        // The point faces the outer edge: left to right it is the rightmost arrow column and the
        // base the leftmost, and right to left they swap.
        const int baseX = rightToLeft ? arrowInk.right() : arrowInk.left();
        // Height of the arrow's ink in a one pixel wide strip at x, which lets the two end columns
        // be compared.
        const auto columnHeight = [&](int x) {
            return boundsWhere(image, isArrow, QRect(x, item.top(), 1, item.height())).height();
        };
        QVERIFY(columnHeight(baseX) > columnHeight(tipX));
    }

    // Runs in two roles. The parent starts this same function in a child process per scale factor,
    // because Qt reads QT_SCALE_FACTOR when the application starts; the child does the measuring
    // and reports through its exit code.
    void separatorIsOneDevicePixel()
    {
        if (isChildTestRun()) {
            QMenu menu;
            menu.addAction(QStringLiteral("Above"));
            QAction* separator = menu.addSeparator();
            menu.addAction(QStringLiteral("Below"));
            const qreal ratio = menu.devicePixelRatioF();
            // Proves that the scale factor took effect. Without it the 1.5 run could pass while
            // measuring at a ratio of 1.
            QCOMPARE(ratio, qEnvironmentVariable("QM_EXPECTED_RATIO").toDouble());
            const QImage image = menu.grab().toImage();
            const QRect item = menu.actionGeometry(separator);
            const QColor window = palette()->palette().color(QPalette::Window);
            // The grabbed image is in device pixels but actionGeometry() is in logical ones, so
            // coordinates are multiplied by the ratio before sampling.
            const int x = int(item.center().x() * ratio);
            QList<int> rows;
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. An item from 10
            // to 19 at ratio 1.5 scans device rows 15 to 29.
            for (int y = int(item.top() * ratio); y < int((item.bottom() + 1) * ratio); ++y) {
                if (!near(image.pixelColor(x, y), window, 4))
                    rows.append(y);
            }
            // Exactly one row may differ from the window colour, also at 1.5, where a line one
            // logical pixel thick would cover more than one row or be smeared over two.
            QCOMPARE(rows.size(), 1);
            const int middle = (item.top() + item.bottom()) / 2;
            // One device pixel of rounding is allowed. For an item from 10 to 19 the middle is 14,
            // so at ratio 1.5 the line may lie in rows 20 to 22.
            QVERIFY2(qAbs(rows.first() - middle * ratio) <= 1.0,
                     qPrintable(QString::number(rows.first())));
            // The child must stop here, or it would go on to start children of its own.
            return;
        }
        for (const char* ratio : {"1", "1.5"}) {
            const ChildTestRun run = runTestFunctionInChild(
                QStringLiteral("separatorIsOneDevicePixel"),
                {{QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ratio)},
                 {QStringLiteral("QM_EXPECTED_RATIO"), QString::fromLatin1(ratio)}});
            // The child's output becomes the failure message, since its own failed checks are not
            // otherwise part of this run.
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        }
    }

    void checkedExclusiveItemShowsTheDotAndNoIcon()
    {
        QMenu menu;
        // A QActionGroup is exclusive by default, which is what makes the item a radio choice and
        // not a plain check box. The menu owns the group.
        auto* group = new QActionGroup(&menu);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QAction* action = menu.addAction(QIcon(red), QStringLiteral("Choice"));
        action->setCheckable(true);
        action->setChecked(true);
        group->addAction(action);
        // The counterpart with the same icon but no check state. It must show red, which proves
        // that the colour search would have found the icon in the checked item.
        QAction* plain = menu.addAction(QIcon(red), QStringLiteral("With icon"));
        const QImage image = menu.grab().toImage();
        const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 60; };
        QVERIFY(boundsWhere(image, isRed, menu.actionGeometry(action)).isNull());
        QVERIFY(!boundsWhere(image, isRed, menu.actionGeometry(plain)).isNull());
        // The right edge moves in by the width less 24, which leaves the first 24 columns: an item
        // 100 wide loses 76. The label is drawn further right, so its ink cannot pass for the dot.
        const QRect dot = boundsWhere(
            image, [](const QColor& c) { return near(c, palette()->text(0), 30); },
            menu.actionGeometry(action).adjusted(0, 0, -menu.actionGeometry(action).width() + 24,
                                                 0));
        QVERIFY(!dot.isNull());
    }

    // Compares the ink width of "&File" and "File". If the ampersand were taken as a mnemonic
    // mark, both would draw the same letters and come out equally wide.
    void menuBarShowsTheAmpersand()
    {
        QMenuBar bar;
        QMenu* file = bar.addMenu(QStringLiteral("&File"));
        bar.resize(300, bar.sizeHint().height());
        QStyleOptionMenuItem option;
        option.rect = QRect(0, 0, 120, 24);
        option.state = QStyle::State_Enabled;
        option.text = file->title();
        option.menuItemType = QStyleOptionMenuItem::Normal;
        const QColor base = palette()->palette().color(QPalette::Base);
        // Sets the text anew for each measurement, replacing the title put into the option above.
        // The ink search leaves out the bottom two of the 24 rows, so whatever is drawn there does
        // not count towards the width.
        const auto widthOfInk = [&](const QString& text) {
            option.text = text;
            const QImage image = painted(QSize(120, 24), [&](QPainter* painter) {
                QApplication::style()->drawControl(QStyle::CE_MenuBarItem, &option, painter, &bar);
            });
            return boundsWhere(
                       image, [&](const QColor& c) { return isInk(c, base); }, QRect(0, 0, 120, 22))
                .width();
        };
        const int withAmpersand = widthOfInk(QStringLiteral("&File"));
        const int without = widthOfInk(QStringLiteral("File"));
        // The margin of 3 pixels keeps small differences in glyph smoothing from passing as an
        // extra character.
        QVERIFY2(withAmpersand > without + 3,
                 qPrintable(QString::number(withAmpersand) + " " + QString::number(without)));
    }

    void headerSections_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("lines");
        // The tint is translucent, so the colour seen in a section depends on what lies beneath
        // it; headerSections() composes it over white. darker(200) halves the brightness for the
        // pressed row.
        const QColor tint = palette()->accentTranslucent();
        QTest::newRow("plain: base with lines")
            << 0 << palette()->palette().color(QPalette::Base) << true;
        QTest::newRow("hovered: tint, no lines") << int(QStyle::State_MouseOver) << tint << false;
        QTest::newRow("pressed: darker tint, no lines")
            << int(QStyle::State_Sunken) << tint.darker(200) << false;
    }

    void headerSections()
    {
        QFETCH(int, state);
        QFETCH(QColor, fill);
        QFETCH(bool, lines);
        const QStyleOptionHeader option =
            headerOption(QRect(0, 0, 80, 24), QStyle::State(QStyle::StateFlag(state)));
        const QImage image = painted(QSize(80, 24), [&](QPainter* painter) {
            // A known opaque ground is needed because two of the fills let it show through. The
            // expected colour is the same fill blended over the same white.
            painter->fillRect(0, 0, 80, 24, Qt::white);
            QApplication::style()->drawControl(QStyle::CE_HeaderSection, &option, painter, nullptr);
        });
        const QColor expected = ColorUtil::blend({Qt::white, fill});
        QVERIFY2(near(image.pixelColor(40, 12), expected),
                 qPrintable(hex(image.pixelColor(40, 12)) + " " + hex(expected)));
        // Column 79 and row 23 are the last ones of the 80 by 24 section, where the dividing lines
        // run. With lines they must differ from the fill, without lines they must match it.
        QCOMPARE(near(image.pixelColor(79, 12), expected), !lines);
        QCOMPARE(near(image.pixelColor(40, 23), expected), !lines);
    }

    void sortedUpChevron()
    {
        QStyleOptionHeader option = headerOption(QRect(0, 0, 20, 20), {});
        option.sortIndicator = QStyleOptionHeader::SortUp;
        const QImage image = painted(QSize(20, 20), [&](QPainter* painter) {
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, painter,
                                                 nullptr);
        });
        const QRect ink = boundsWhere(image, [](const QColor& c) { return c.alpha() > 0; });
        // Columns 6 to 12 and rows 2 to 5. The outer line runs from (6, 2) down to its tip at (9,
        // 5) and up again to (12, 2), so sorting up is shown by a chevron that points down.
        QCOMPARE(ink, QRect(6, 2, 7, 4));
        // The outer line in text(1), the inner one in text(2).
        for (const QPoint& outer : {QPoint(6, 2), QPoint(9, 5), QPoint(12, 2)})
            QVERIFY2(near(image.pixelColor(outer), palette()->text(1)),
                     qPrintable(hex(image.pixelColor(outer))));
        // The inner line nests inside the outer one: its tip is one row higher and its ends are
        // one column further in.
        for (const QPoint& inner : {QPoint(7, 2), QPoint(9, 4), QPoint(11, 2)})
            QVERIFY2(near(image.pixelColor(inner), palette()->text(2)),
                     qPrintable(hex(image.pixelColor(inner))));
    }

    void verticalHeaderKeepsTheBaseLook()
    {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        // The style gets a Fusion instance of its own, apart from the one compared against, so the
        // two drawings share no style object.
        const std::unique_ptr<MStyle> style(
            MStyle::create(QStyleFactory::create(QStringLiteral("Fusion"))));
        QStyleOptionHeader option = headerOption(QRect(0, 0, 40, 24), {});
        option.orientation = Qt::Vertical;
        option.text = QStringLiteral("7");
        option.sortIndicator = QStyleOptionHeader::SortDown;
        // CE_Header asks for the complete header, so section, label and sort arrow are all part of
        // the comparison. The images must be equal to the pixel, with no tolerance.
        const auto draw = [&](QStyle* s) {
            return painted(QSize(40, 24), [&](QPainter* painter) {
                s->drawControl(QStyle::CE_Header, &option, painter, nullptr);
            });
        };
        QCOMPARE(draw(style.get()), draw(base.get()));
    }

    void tabLabelRectangle()
    {
        RecordingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOptionTab option;
        option.rect = QRect(0, 0, 100, 30);
        option.state = QStyle::State_Enabled;
        option.text = QStringLiteral("Tab");
        QPixmap icon(16, 16);
        icon.fill(Qt::blue);
        option.icon = QIcon(icon);
        option.iconSize = QSize(16, 16);
        option.rightButtonSize = QSize(16, 16);
        painted(QSize(100, 30), [&](QPainter* painter) {
            style.drawControl(QStyle::CE_TabBarTab, &option, painter, nullptr);
        });
        // The tab is 100 wide. The label starts at 20, which is the 16 pixel icon and 4 more, and
        // ends before the 16 pixel right button: 100 - 20 - 16 = 64. Comparing the whole list also
        // proves that the label was drawn once.
        QCOMPARE(style.labelRects, QList<QRect>{QRect(20, 0, 64, 30)});
    }

    void tabWithAnotherOptionDrawsNothing()
    {
        // A plain QStyleOption, for which qstyleoption_cast to a tab option gives null. Rectangle
        // and state are filled in, so the type is what keeps the tab from being drawn.
        QStyleOption option;
        option.rect = QRect(0, 0, 100, 30);
        option.state = QStyle::State_Enabled;
        const QImage image = painted(QSize(100, 30), [&](QPainter* painter) {
            QApplication::style()->drawControl(QStyle::CE_TabBarTab, &option, painter, nullptr);
        });
        QVERIFY(boundsWhere(image, [](const QColor& c) { return c.alpha() > 0; }).isNull());
    }

    void tabDrawerLogsAnUnexpectedElement()
    {
        // Never reached through the style, whose registry sends only tab
        // elements here; called directly it draws nothing and says so.
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        // The drawer is given a bare pointer to the base style. Declared after it, the drawer is
        // destroyed first.
        const mstyle_impl::TabBarDrawer drawer(base.get());
        QStyleOptionTab option;
        option.rect = QRect(0, 0, 100, 30);
        // Must come before the call that logs. It also makes the test fail if the message never
        // arrives.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Unexpected paint request of control element: CE_PushButton");
        const QImage image = painted(QSize(100, 30), [&](QPainter* painter) {
            drawer.drawControl(QStyle::CE_PushButton, &option, painter, nullptr);
        });
        QVERIFY(boundsWhere(image, [](const QColor& c) { return c.alpha() > 0; }).isNull());
    }

    void tabBarBaseWithoutWidgetFillsTheOptionRectangle()
    {
        QStyleOptionTabBarBase option;
        option.rect = QRect(10, 5, 50, 10);
        // A colour unlikely to be in any default palette, so a match shows that the fill came from
        // the option's own palette.
        option.palette.setColor(QPalette::Base, QColor(0x20, 0x40, 0x60));
        const QImage image = painted(QSize(80, 30), [&](QPainter* painter) {
            QApplication::style()->drawPrimitive(QStyle::PE_FrameTabBarBase, &option, painter,
                                                 nullptr);
        });
        // The rectangle covers columns 10 to 59 and rows 5 to 14. (30, 8) lies inside, (5, 8) to
        // its left and (30, 20) below it, where the image must stay transparent.
        QVERIFY(near(image.pixelColor(30, 8), QColor(0x20, 0x40, 0x60)));
        QCOMPARE(image.pixelColor(5, 8).alpha(), 0);
        QCOMPARE(image.pixelColor(30, 20).alpha(), 0);
    }
};

// Creates the QApplication that styles and widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MStyleMenuDrawersTest)
#include "tst_mstyle_menu_drawers.moc"
