/*
 * Checks the widget style by asking it for rectangles, metrics, hints and icons and by drawing
 * single controls into transparent images whose pixels are then compared. Most cases put the style
 * on top of a fake base style with fixed answers, which shows both what the style computes itself
 * and what it passes on. Expected colours come from the default palette or from one attached to a
 * widget, blended over the field colour where the ink is translucent. The last cases install the
 * style on the application and grab whole windows in a light and a dark palette, leaving a picture
 * of each pair.
 */
#include "child_test_run.h"
#include "generous_wait.h"
#include "mstyle/impl/m_style_impl.h"
#include "mstyle/m_style.h"
#include "standard_widgets_form.h"

#include "graphics/color_util.h"
#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QComboBox>
#include <QCommonStyle>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Neither of these two values is a result of the style's own sums in the cases below, so meeting
// one shows that the question went through to the base style.
constexpr int fakeSpaceAvailable = 777;
constexpr QRgb fakeGridLineColor = 0x12345678;

// A platform style with fixed answers, so the cases do not depend on the
// metrics of whatever style the machine has.
class FakeBaseStyle : public QCommonStyle
{
public:
    // QRect::right() is the last column inside, so in a rectangle 100 wide the combo arrow takes
    // columns 80 to 99 and the spin buttons 84 to 99. The arrow and button cases rely on these
    // boxes for their pixel positions.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override
    {
        const QRect& r = option->rect;
        if (control == CC_ComboBox && subControl == SC_ComboBoxArrow)
            return QRect(r.right() - 19, r.top(), 20, 24);
        if (control == CC_SpinBox) {
            switch (subControl) {
            case SC_SpinBoxFrame:
                return r;
            case SC_SpinBoxUp:
                return QRect(r.right() - 15, r.top(), 16, 11);
            case SC_SpinBoxDown:
                return QRect(r.right() - 15, r.top() + 11, 16, 11);
            default:
                break;
            }
        }
        return QCommonStyle::subControlRect(control, option, subControl, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_SliderSpaceAvailable)
            return fakeSpaceAvailable;
        return QCommonStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Table_GridLineColor)
            return int(fakeGridLineColor);
        return QCommonStyle::styleHint(hint, option, widget, returnData);
    }

    // Notes each complex control that reaches the base style, and the title colour it was handed
    // for a group box, before drawing as usual. The records are mutable because QStyle's drawing
    // methods are const.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        drawnComplexControls.append(control);
        if (const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            groupBoxTextColor = groupBox->textColor;
        QCommonStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable QList<int> drawnComplexControls;
    mutable QColor groupBoxTextColor;
};

// The style under test together with the base it was built on. base must stay the first member,
// since style is created from it; the pointer is kept so that cases can ask the base directly and
// read what it recorded.
struct Styles
{
    FakeBaseStyle* base = new FakeBaseStyle;
    std::unique_ptr<MStyle> style{MStyle::create(base)};
};

// A new QImage holds undefined pixels, so it has to be filled before an alpha of 0 can mean that
// nothing was drawn there.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Lets a case draw with one or more style calls on the same clear image and hands the result back
// for its pixels to be read.
template <typename Draw>
QImage render(const QSize& size, Draw draw)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter painter(&image);
    draw(&painter);
    return image;
}

// Compares the three colour channels and leaves out alpha. The tolerance of 2 absorbs the rounding
// of premultiplied pixels and of blending; callers that care about alpha check it themselves.
bool sameRgb(const QColor& a, const QColor& b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

// The first of the points whose colour is not the expected one, described.
QString wrongPixel(const QImage& image, const QList<QPoint>& points, const QColor& expected)
{
    for (const QPoint& point : points) {
        if (!sameRgb(image.pixelColor(point), expected)) {
            return QStringLiteral("%1 at (%2, %3), expected %4")
                .arg(describe(image.pixelColor(point)))
                .arg(point.x())
                .arg(point.y())
                .arg(describe(expected));
        }
    }
    // A null string says that all points match. Callers compare the result with QString(), so a
    // failing case prints the pixel, its place and both colours.
    return QString();
}

// The range is fixed at 0 to 100, so a value of 100 means the far end. Position and value are set
// alike, as they are on a slider that is not being dragged. upsideDown keeps its default, false.
QStyleOptionSlider sliderOption(const QRect& rect, QSlider::TickPosition ticks, int value,
                                Qt::Orientation orientation = Qt::Horizontal)
{
    QStyleOptionSlider option;
    option.rect = rect;
    option.orientation = orientation;
    option.tickPosition = ticks;
    option.minimum = 0;
    option.maximum = 100;
    option.sliderValue = value;
    option.sliderPosition = value;
    option.state = QStyle::State_Enabled;
    return option;
}

// One slider to lay out, followed by the groove and handle rectangles expected for it.
struct SliderRow
{
    QRect rect;
    Qt::Orientation orientation;
    QSlider::TickPosition ticks;
    int value;
    QRect groove;
    QRect handle;
};

// WCAG's contrast ratio of two colours: 1 for equal ones, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b)
{
    // Relative luminance: each channel is first turned from its stored, gamma-coded value into
    // linear light, then weighted. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The 0.05
    // keeps black from dividing by zero and sets the upper limit: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far the text of a field stands out from the field: the pixel that
// differs most from the one at the field's left edge.
double textContrastOf(QWidget* field)
{
    const QImage image = field->grab().toImage();
    // Column 3 at half height lies past the frame and is taken as the plain background.
    const QColor background = image.pixelColor(3, image.height() / 2);
    double best = 1;
    // The top and bottom rows are left out for the frame, and the right third for the arrow of a
    // combo box: either could stand out more than the text and hide that the text is unreadable.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 3; x < image.width() * 2 / 3; ++x)
            best = std::max(best, contrastRatio(background, image.pixelColor(x, y)));
    return best;
}

// Gives the form its palette twice: attached, for the style to look up, and as a QPalette, for the
// widgets. The filled background makes the Window colour show in a grab. The caller owns the form,
// and the attached palette should outlive it.
QWidget* createForm(MPalette* palette)
{
    QWidget* form = createStandardWidgetsForm();
    MPalettePointer::attach(palette, form);
    form->setPalette(palette->palette());
    form->setAutoFillBackground(true);
    return form;
}

} // namespace

class MStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void sliderControlThickness_data()
    {
        QTest::addColumn<bool>("mini");
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("thickness");
        QTest::newRow("normal") << false << false << 21;
        QTest::newRow("small") << false << true << 17;
        QTest::newRow("mini") << true << false << 14;
        QTest::newRow("mini wins over small") << true << true << 14;
    }

    void sliderControlThickness()
    {
        QFETCH(bool, mini);
        QFETCH(bool, small);
        QFETCH(int, thickness);
        Styles styles;
        QSlider slider;
        slider.setAttribute(Qt::WA_MacMiniSize, mini);
        slider.setAttribute(Qt::WA_MacSmallSize, small);
        // The thicknesses in the table are for 96 DPI. On another setting this line fails first
        // and tells why.
        QCOMPARE(slider.logicalDpiY(), 96);
        QCOMPARE(styles.style->pixelMetric(QStyle::PM_SliderControlThickness, nullptr, &slider),
                 thickness);
    }

    void sliderGeometry_data()
    {
        QTest::addColumn<SliderRow>("row");
        const QRect wide(0, 0, 200, 21);
        // The groove is 4 px thick and centred: (21 - 4) / 2 is 8 after rounding down. The round
        // handle is 21 px square, so at the maximum it starts at 200 - 21 = 179.
        QTest::newRow("round handle at the minimum") << SliderRow{
            wide, Qt::Horizontal, QSlider::NoTicks, 0, QRect(0, 8, 200, 4), QRect(0, 0, 21, 21)};
        QTest::newRow("round handle at the maximum")
            << SliderRow{wide, Qt::Horizontal,      QSlider::NoTicks,
                         100,  QRect(0, 8, 200, 4), QRect(179, 0, 21, 21)};
        // Tick marks bring the narrow 9 px handle, which starts at 200 - 9 = 191 at the maximum.
        QTest::newRow("narrow handle with tick marks")
            << SliderRow{wide, Qt::Horizontal,      QSlider::TicksBelow,
                         100,  QRect(0, 8, 200, 4), QRect(191, 0, 9, 21)};
        // With a rectangle off the origin and wider than the handle, both offsets show. The groove
        // is at 10 + 18 = 28 and the handle at 10 + (41 - 21) / 2 = 20. The maximum is at the
        // bottom, at 20 + 200 - 21 = 199, because the option is not upside down.
        QTest::newRow("vertical, moved and taller")
            << SliderRow{QRect(10, 20, 41, 200), Qt::Vertical,          QSlider::NoTicks, 100,
                         QRect(28, 20, 4, 200),  QRect(20, 199, 21, 21)};
    }

    void sliderGeometry()
    {
        QFETCH(SliderRow, row);
        Styles styles;
        const QStyleOptionSlider option =
            sliderOption(row.rect, row.ticks, row.value, row.orientation);
        QCOMPARE(styles.style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove,
                                              nullptr),
                 row.groove);
        QCOMPARE(styles.style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                              nullptr),
                 row.handle);
    }

    void sliderGeometryWithoutSliderOptionIsEmpty()
    {
        Styles styles;
        // The rectangle is good but the option is of the general type, without range or
        // orientation. The style has to notice this and return a null rectangle rather than read
        // slider fields that are not there.
        QStyleOptionComplex option;
        option.rect = QRect(0, 0, 200, 21);
        QCOMPARE(styles.style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                              nullptr),
                 QRect());
    }

    void sliderSpaceAvailable_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSlider::TickPosition>("ticks");
        QTest::addColumn<int>("space");
        // The space is the length of the slider less that of its handle: 200 - 9 = 191 and 200 -
        // 21 = 179.
        QTest::newRow("tick marks leave the narrow handle") << 200 << QSlider::TicksAbove << 191;
        // Without tick marks the longer round handle leaves 12 px less to travel.
        QTest::newRow("no tick marks leave the round handle") << 200 << QSlider::NoTicks << 179;
        // A slider of 20 px is one shorter than the round handle, and 20 - 21 = -1 is the case in
        // which the base style's answer is expected.
        QTest::newRow("minus one is the base style's")
            << 20 << QSlider::NoTicks << fakeSpaceAvailable;
    }

    void sliderSpaceAvailable()
    {
        QFETCH(int, width);
        QFETCH(QSlider::TickPosition, ticks);
        QFETCH(int, space);
        Styles styles;
        const QStyleOptionSlider option = sliderOption(QRect(0, 0, width, 21), ticks, 0);
        QCOMPARE(styles.style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, nullptr),
                 space);
    }

    void sliderHitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QStyle::SubControl>("subControl");
        // This point lies in the handle, the groove and the tick mark area at once, so it also
        // fixes the order of the test: the handle comes first.
        QTest::newRow("handle") << QPoint(5, 20) << QStyle::SC_SliderHandle;
        // The last pixel that still belongs to the handle, which covers columns 0 to 20 and rows
        // 10 to 30.
        QTest::newRow("handle's far edge") << QPoint(20, 30) << QStyle::SC_SliderHandle;
        QTest::newRow("groove") << QPoint(100, 19) << QStyle::SC_SliderGroove;
        // Row 12 is above the groove's rows 18 to 21 but inside the 21 px band, which counts as
        // tick marks even when none are drawn.
        QTest::newRow("beside the groove") << QPoint(100, 12) << QStyle::SC_SliderTickmarks;
        QTest::newRow("outside everything") << QPoint(100, 2) << QStyle::SC_None;
    }

    void sliderHitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(QStyle::SubControl, subControl);
        Styles styles;
        // Handle (0, 10, 21, 21), groove (0, 18, 200, 4), tick marks (0, 10, 200, 21).
        const QStyleOptionSlider option = sliderOption(QRect(0, 0, 200, 41), QSlider::NoTicks, 0);
        QCOMPARE(styles.style->hitTestComplexControl(QStyle::CC_Slider, &option, point, nullptr),
                 subControl);
    }

    void sliderHandleAt144Dpi()
    {
        // The DPI is fixed once the application has started, so the checks run in a child process
        // with its own environment. Returning here keeps the child from starting a child of its
        // own.
        if (isChildTestRun()) {
            Styles styles;
            QSlider slider;
            QCOMPARE(slider.logicalDpiY(), 144);
            // With Qt's scaling turned off the pixel ratio stays 1, so the larger sizes can only
            // come from the logical DPI: 21 * 1.5 = 31.5 is expected as 32, and the 4 px groove
            // becomes 6.
            QCOMPARE(slider.devicePixelRatioF(), 1.0);
            QCOMPARE(styles.style->pixelMetric(QStyle::PM_SliderControlThickness, nullptr, &slider),
                     32);
            QCOMPARE(styles.style->pixelMetric(QStyle::PM_SliderThickness, nullptr, &slider), 6);
            return;
        }
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("sliderHandleAt144Dpi"),
                                   {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), "0"},
                                    {QStringLiteral("QT_FONT_DPI"), "144"}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void tabRightButton_data()
    {
        QTest::addColumn<QRect>("tab");
        QTest::addColumn<QRect>("button");
        // The button keeps 5 px from the right edge, 100 - 16 - 5 = 79, and is centred in height,
        // (30 - 16) / 2 = 7.
        QTest::newRow("at the origin") << QRect(0, 0, 100, 30) << QRect(79, 7, 16, 16);
        // The same offsets from a tab that starts at (100, 4); a position computed without the
        // tab's origin would fail here.
        QTest::newRow("second tab") << QRect(100, 4, 100, 30) << QRect(179, 11, 16, 16);
    }

    void tabRightButton()
    {
        QFETCH(QRect, tab);
        QFETCH(QRect, button);
        Styles styles;
        QStyleOptionTab option;
        option.rect = tab;
        option.rightButtonSize = QSize(16, 16);
        QCOMPARE(styles.style->subElementRect(QStyle::SE_TabBarTabRightButton, &option, nullptr),
                 button);
    }

    void menuItemHeight_data()
    {
        QTest::addColumn<QStyleOptionMenuItem::MenuItemType>("type");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("normal") << QStyleOptionMenuItem::Normal << 4;
        QTest::newRow("submenu") << QStyleOptionMenuItem::SubMenu << 4;
        QTest::newRow("default") << QStyleOptionMenuItem::DefaultItem << 4;
        // A separator keeps the height the base style gives it; the three kinds of item with text
        // get 4 px more.
        QTest::newRow("separator") << QStyleOptionMenuItem::Separator << 0;
    }

    void menuItemHeight()
    {
        QFETCH(QStyleOptionMenuItem::MenuItemType, type);
        QFETCH(int, extraHeight);
        Styles styles;
        QStyleOptionMenuItem option;
        option.menuItemType = type;
        option.text = QStringLiteral("Item");
        option.fontMetrics = QFontMetrics(QApplication::font());
        const QSize contents(80, 16);
        // The base style is asked with the same option, so the case checks only what is added and
        // does not depend on the font of the machine.
        const QSize base =
            styles.base->sizeFromContents(QStyle::CT_MenuItem, &option, contents, nullptr);
        const QSize size =
            styles.style->sizeFromContents(QStyle::CT_MenuItem, &option, contents, nullptr);
        QCOMPARE(size, base + QSize(0, extraHeight));
    }

    void gridLineColorIsTheTranslucentSeparator()
    {
        Styles styles;
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        QWidget table;
        MPalettePointer::attach(&dark, &table);
        QStyleOptionViewItem option;
        // The palette can be found through the widget in the option or through the one passed as
        // argument, so each way is tried without the other.
        option.widget = &table;
        // styleHint returns an int, and a colour with a high alpha comes back negative. The cast
        // to QRgb restores the bits, alpha included.
        QCOMPARE(QRgb(styles.style->styleHint(QStyle::SH_Table_GridLineColor, &option)),
                 dark.separator().rgba());
        option.widget = nullptr;
        QCOMPARE(QRgb(styles.style->styleHint(QStyle::SH_Table_GridLineColor, &option, &table)),
                 dark.separator().rgba());
        // With no widget either way there is no palette to ask, and the base style's colour must
        // come through unchanged.
        QStyleOption plain;
        QCOMPARE(QRgb(styles.style->styleHint(QStyle::SH_Table_GridLineColor, &plain)),
                 fakeGridLineColor);
    }

    void sliderButtons()
    {
        Styles styles;
        // The left button takes the handle straight to the click, and the middle button moves it
        // by a page.
        QCOMPARE(styles.style->styleHint(QStyle::SH_Slider_AbsoluteSetButtons),
                 int(Qt::LeftButton));
        QCOMPARE(styles.style->styleHint(QStyle::SH_Slider_PageSetButtons), int(Qt::MiddleButton));
    }

    void drawersAreFoundInRegistryOrder()
    {
        Styles styles;
        // The lookup functions belong to the implementation class, not to the public one. The cast
        // is unchecked and holds as long as MStyle::create returns an object of that class.
        auto* impl = static_cast<mstyle_impl::MStyleImpl*>(styles.style.get());
        QVERIFY(impl->findComplexControlDrawer(QStyle::CC_ComboBox));
        QVERIFY(impl->findPrimitiveDrawer(QStyle::PE_Frame));
        // Frame and panel of a line edit must lead to the very same drawer, which is why the
        // results are compared with each other and not just for being found.
        QVERIFY(impl->findPrimitiveDrawer(QStyle::PE_FrameLineEdit) ==
                impl->findPrimitiveDrawer(QStyle::PE_PanelLineEdit));
        // No entry in the registry does not mean that the element is left to the base style:
        // arrowIndicator below expects the style's own glyph for this one.
        QVERIFY(!impl->findPrimitiveDrawer(QStyle::PE_IndicatorArrowDown));
        QVERIFY(!impl->findComplexControlDrawer(QStyle::CC_ScrollBar));
    }

    void otherOptionTypesGoToTheBaseStyle()
    {
        Styles styles;
        QStyleOptionComplex plain;
        plain.rect = QRect(0, 0, 100, 24);
        QStyleOptionComboBox comboBox;
        comboBox.rect = plain.rect;
        QImage image = render(QSize(100, 24), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_ComboBox, &comboBox, painter, nullptr);
        });
        // The fitting option type was drawn without the base style having been called for it.
        QCOMPARE(styles.base->drawnComplexControls, QList<int>());
        // The control is the same, but the option is no combo box or spin box option, so there are
        // no fields to draw from. Both calls must arrive at the base style, in this order.
        image = render(QSize(100, 24), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_ComboBox, &plain, painter, nullptr);
            styles.style->drawComplexControl(QStyle::CC_SpinBox, &plain, painter, nullptr);
        });
        QCOMPARE(styles.base->drawnComplexControls,
                 QList<int>({QStyle::CC_ComboBox, QStyle::CC_SpinBox}));
    }

    void groupBoxTitleTakesThePaletteText_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::newRow("enabled") << true << QPalette::Active;
        QTest::newRow("disabled") << false << QPalette::Disabled;
    }

    void groupBoxTitleTakesThePaletteText()
    {
        QFETCH(bool, enabled);
        QFETCH(QPalette::ColorGroup, group);
        Styles styles;
        MPalette dark;
        dark.setDarkPalette(QColor(0x406080));
        QWidget box;
        MPalettePointer::attach(&dark, &box);
        QStyleOptionGroupBox option;
        option.rect = QRect(0, 0, 100, 60);
        option.text = QStringLiteral("Title");
        // A colour that must not survive: the style is expected to put the palette's text colour
        // in its place before the base style draws the title.
        option.textColor = Qt::red;
        option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        render(QSize(100, 60), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_GroupBox, &option, painter, &box);
        });
        // Read from the fake's record and not from the pixels, so neither font nor text rendering
        // plays a part.
        QCOMPARE(styles.base->groupBoxTextColor, dark.palette().color(group, QPalette::Text));
    }

    void comboArrowIsADownTriangle()
    {
        Styles styles;
        const MPalette* palette = MPalette::defaultPalette();
        QStyleOptionComboBox option;
        option.rect = QRect(0, 0, 100, 24);
        option.state = QStyle::State_Enabled;
        QImage image = render(QSize(100, 24), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_ComboBox, &option, painter, nullptr);
        });
        // The arrow box is (80, 0, 20, 24): corners (86, 8), (93, 8), apex (90, 15).
        const QColor arrow =
            ColorUtil::blend({palette->palette().color(QPalette::Base), palette->text(2)});
        const QColor base = palette->palette().color(QPalette::Base);
        // These pixels lie wholly inside the triangle and must have its full colour.
        QCOMPARE(wrongPixel(image, {{90, 9}, {88, 9}, {91, 9}, {89, 12}}, arrow), QString());
        // The pixels at the three corners are only partly covered, so no exact colour can be asked
        // of them. With a tolerance of 0, any trace of ink is enough.
        for (const QPoint corner : {QPoint(86, 8), QPoint(92, 8), QPoint(90, 14)})
            QVERIFY(!sameRgb(image.pixelColor(corner), base, 0));
        // One pixel beyond each side, and one beside the slanted left edge: a triangle that is too
        // large, moved or turned would put ink on one of them.
        QCOMPARE(wrongPixel(image, {{85, 8}, {94, 8}, {90, 16}, {90, 7}, {86, 13}}, base),
                 QString());
    }

    void hoveredComboBox_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("enabled takes the accent tint") << true << true;
        // Without State_Enabled the hover must make no difference.
        QTest::newRow("disabled keeps the disabled base") << false << false;
    }

    void hoveredComboBox()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, tinted);
        Styles styles;
        const MPalette* palette = MPalette::defaultPalette();
        QStyleOptionComboBox option;
        option.rect = QRect(0, 0, 100, 24);
        // State_MouseOver is set in both rows, so only the enabled flag decides about the tint.
        option.state = QStyle::State_MouseOver;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        QImage image = render(QSize(100, 24), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_ComboBox, &option, painter, nullptr);
        });
        const QColor expected = tinted
                                    ? palette->accentTranslucent()
                                    : palette->palette().color(QPalette::Disabled, QPalette::Base);
        // The point is clear of the frame and of the arrow at the right. Alpha is compared as
        // well, because the tint is expected to stand on the image by itself, not already mixed
        // with the field colour.
        const QColor pixel = image.pixelColor(40, 12);
        QVERIFY2(sameRgb(pixel, expected) && qAbs(pixel.alpha() - expected.alpha()) <= 1,
                 qPrintable(describe(pixel) + " " + describe(expected)));
    }

    void spinUpArrow()
    {
        Styles styles;
        const MPalette* palette = MPalette::defaultPalette();
        QStyleOptionSpinBox option;
        option.rect = QRect(0, 0, 16, 11);
        option.state = QStyle::State_Enabled;
        QImage image = render(QSize(16, 11), [&](QPainter* painter) {
            styles.style->drawPrimitive(QStyle::PE_IndicatorSpinUp, &option, painter, nullptr);
        });
        // Apex (8, 3), base (4, 7) to (11, 7).
        const QColor base = palette->palette().color(QPalette::Base);
        const QColor arrow = ColorUtil::blend({base, palette->text(1)});
        QCOMPARE(wrongPixel(image, {{8, 5}, {6, 6}, {9, 6}, {7, 6}}, arrow), QString());
        // Points above, beside and below the triangle. They must show the field colour rather than
        // stay transparent, so the primitive has to fill its background too.
        QCOMPARE(wrongPixel(image, {{8, 2}, {3, 6}, {12, 6}, {8, 8}, {5, 3}}, base), QString());
    }

    void spinBoxButtonsAndSeparator()
    {
        Styles styles;
        const MPalette* palette = MPalette::defaultPalette();
        QStyleOptionSpinBox option;
        option.rect = QRect(0, 0, 100, 22);
        option.state = QStyle::State_Enabled;
        option.frame = true;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        QImage image = render(QSize(100, 22), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_SpinBox, &option, painter, nullptr);
        });
        const QColor base = palette->palette().color(QPalette::Base);
        // The border colour is drawn over the field, hence the blend.
        const QColor border = ColorUtil::blend({base, palette->border()});
        // The frame all round, the hairline before the buttons at x 84.
        QVERIFY(sameRgb(image.pixelColor(40, 0), border));
        QVERIFY(sameRgb(image.pixelColor(0, 10), border));
        QVERIFY(sameRgb(image.pixelColor(84, 5), border));
        // The column just left of the line is plain field again, which shows that the line is one
        // pixel wide on this side.
        QVERIFY(sameRgb(image.pixelColor(83, 5), base));
        // Both triangles: up in (84, 0, 16, 11), down in (84, 11, 16, 11).
        const QColor arrow = ColorUtil::blend({base, palette->text(1)});
        QVERIFY(sameRgb(image.pixelColor(92, 5), arrow));
        QVERIFY(sameRgb(image.pixelColor(92, 15), arrow));

        // Without buttons the same two places, the line and the upper triangle, must turn into
        // plain field.
        option.buttonSymbols = QAbstractSpinBox::NoButtons;
        image = render(QSize(100, 22), [&](QPainter* painter) {
            styles.style->drawComplexControl(QStyle::CC_SpinBox, &option, painter, nullptr);
        });
        QVERIFY(sameRgb(image.pixelColor(84, 5), base));
        QVERIFY(sameRgb(image.pixelColor(92, 5), base));
    }

    void lineEditFrame_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("accent");
        // The accent frame needs both the focus and the chance to type; either one missing leaves
        // the ordinary border.
        QTest::newRow("focused and editable") << true << false << true;
        QTest::newRow("focused and read-only") << true << true << false;
        QTest::newRow("not focused") << false << false << false;
    }

    void lineEditFrame()
    {
        QFETCH(bool, focused);
        QFETCH(bool, readOnly);
        QFETCH(bool, accent);
        // Declared before the window, so it is destroyed after the widgets that use it:
        // QWidget::setStyle does not take ownership.
        const std::unique_ptr<MStyle> style(MStyle::create(new FakeBaseStyle));
        QWidget window;
        window.setStyle(style.get());
        auto* lineEdit = new QLineEdit(&window);
        // A style set on a widget does not pass to its children, so the line edit needs it set as
        // well.
        lineEdit->setStyle(style.get());
        lineEdit->setReadOnly(readOnly);
        lineEdit->setGeometry(10, 10, 120, 24);
        // A second field that can hold the focus in the row where the first one must not have it.
        auto* other = new QLineEdit(&window);
        other->setGeometry(10, 40, 120, 24);
        window.resize(140, 80);
        window.show();
        window.activateWindow();
        // hasFocus is true only inside the active window, so setting the focus any earlier could
        // leave the check below failing for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));
        (focused ? lineEdit : other)->setFocus();
        QCOMPARE(lineEdit->hasFocus(), focused);

        const QImage image = lineEdit->grab().toImage();
        const MPalette* palette = MPalette::defaultPalette();
        const QColor base = lineEdit->palette().color(QPalette::Base);
        const QColor frame = accent ? palette->accentTranslucent() : palette->border();
        // The middle of the top edge lies on the frame, and the middle of the empty field on the
        // background, away from the text cursor at the left.
        const QColor pixel = image.pixelColor(60, 0);
        QVERIFY2(sameRgb(pixel, ColorUtil::blend({base, frame})),
                 qPrintable(describe(pixel) + " " + describe(frame)));
        QVERIFY(sameRgb(image.pixelColor(60, 12), base));
    }

    void frameStaysOneDevicePixel()
    {
        Styles styles;
        QStyleOptionFrame option;
        option.rect = QRect(0, 0, 40, 20);
        // A width that must be ignored: row 0 and column 39 have ink, while the next row and
        // column inwards are still clear.
        option.lineWidth = 3;
        option.state = QStyle::State_Enabled;
        QImage image = render(QSize(40, 20), [&](QPainter* painter) {
            styles.style->drawPrimitive(QStyle::PE_Frame, &option, painter, nullptr);
        });
        QVERIFY(image.pixelColor(20, 0).alpha() > 0);
        QCOMPARE(image.pixelColor(20, 1).alpha(), 0);
        QVERIFY(image.pixelColor(39, 10).alpha() > 0);
        QCOMPARE(image.pixelColor(38, 10).alpha(), 0);
    }

    void arrowIndicator_data()
    {
        QTest::addColumn<QStyle::PrimitiveElement>("element");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("left") << QStyle::PE_IndicatorArrowLeft << Qt::LeftToRight << "left";
        // From right to left, left and right change places, as the arrows mean back and forward
        // there; up and down stay as they are.
        QTest::newRow("left in right to left")
            << QStyle::PE_IndicatorArrowLeft << Qt::RightToLeft << "right";
        QTest::newRow("right in right to left")
            << QStyle::PE_IndicatorArrowRight << Qt::RightToLeft << "left";
        QTest::newRow("down in right to left")
            << QStyle::PE_IndicatorArrowDown << Qt::RightToLeft << "down";
        QTest::newRow("up") << QStyle::PE_IndicatorArrowUp << Qt::LeftToRight << "up";
    }

    void arrowIndicator()
    {
        QFETCH(QStyle::PrimitiveElement, element);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, glyph);
        Styles styles;
        QStyleOption option;
        // The rectangle is taller than the glyph and starts at 4, so centring gives 4 + (24 - 16)
        // / 2 = 8 and a stretched or misplaced glyph is noticed.
        option.rect = QRect(0, 4, 16, 24);
        option.direction = direction;
        option.state = QStyle::State_Enabled;
        QImage image = render(QSize(16, 32), [&](QPainter* painter) {
            styles.style->drawPrimitive(element, &option, painter, nullptr);
        });
        const SvgIcon& icon = glyph == "left"    ? Glyphs::arrowLeft()
                              : glyph == "right" ? Glyphs::arrowRight()
                              : glyph == "down"  ? Glyphs::arrowDown()
                                                 : Glyphs::arrowUp();
        // Centred: 16 x 16 at (0, 8), in text(1).
        const QImage expected = icon.toImage(QSize(16, 16), Qt::IgnoreAspectRatio);
        const QColor colour = MPalette::defaultPalette()->text(1);
        int inked = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The coverage of the glyph is scaled by the alpha of the colour: a fully covered
                // pixel, 255, gives exactly the alpha of the colour.
                const int expectedAlpha = qAlpha(expected.pixel(x, y)) * colour.alpha() / 255;
                const QColor pixel = image.pixelColor(x, y + 8);
                QVERIFY2(qAbs(pixel.alpha() - expectedAlpha) <= 2,
                         qPrintable(QStringLiteral("alpha at %1, %2").arg(x).arg(y)));
                // Colour is compared only where the glyph is nearly solid. In thin edge pixels
                // premultiplied rounding changes the channels by more than the tolerance.
                if (qAlpha(expected.pixel(x, y)) > 200) {
                    ++inked;
                    QVERIFY(sameRgb(pixel, colour));
                }
            }
        }
        // Guards the loop above: had the glyph come out empty, each comparison would have passed
        // without any ink.
        QVERIFY(inked > 8);
        // Row 7 is inside the option's rectangle but just above the glyph, so it must stay clear.
        for (int x = 0; x < 16; ++x)
            QCOMPARE(image.pixelColor(x, 7).alpha(), 0);
    }

    void arrowIndicatorColour_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("textLevel");
        QTest::newRow("normal") << int(QStyle::State_Enabled) << 1;
        QTest::newRow("hovered") << int(QStyle::State_Enabled | QStyle::State_MouseOver) << 0;
        QTest::newRow("pressed") << int(QStyle::State_Enabled | QStyle::State_Sunken) << 0;
        // Being disabled wins over being hovered.
        QTest::newRow("disabled and hovered") << int(QStyle::State_MouseOver) << 5;
    }

    void arrowIndicatorColour()
    {
        QFETCH(int, state);
        QFETCH(int, textLevel);
        Styles styles;
        QStyleOption option;
        option.rect = QRect(0, 0, 16, 16);
        option.state = QStyle::State(state);
        QImage image = render(QSize(16, 16), [&](QPainter* painter) {
            styles.style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, painter, nullptr);
        });
        const QColor expected = MPalette::defaultPalette()->text(textLevel);
        // The pixel with the highest alpha is one the glyph covers most fully, so it shows the
        // drawing colour with the least loss from antialiasing.
        QColor strongest(Qt::transparent);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (image.pixelColor(x, y).alpha() > strongest.alpha())
                    strongest = image.pixelColor(x, y);
            }
        }
        QVERIFY2(qAbs(strongest.alpha() - expected.alpha()) <= 2 && sameRgb(strongest, expected),
                 qPrintable(describe(strongest) + " " + describe(expected)));
    }

    void bevelPanelIsFlat()
    {
        Styles styles;
        QStyleOptionButton option;
        option.rect = QRect(0, 0, 30, 20);
        option.palette.setColor(QPalette::Button, QColor(0x336699));
        // The pressed state is set to show that it changes nothing: corners and middle have the
        // plain Button colour, with no lighter or darker edge.
        option.state = QStyle::State_Enabled | QStyle::State_Sunken;
        QImage image = render(QSize(30, 20), [&](QPainter* painter) {
            styles.style->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, painter, nullptr);
        });
        for (const QPoint p : {QPoint(0, 0), QPoint(29, 19), QPoint(15, 10), QPoint(0, 19)})
            QCOMPARE(image.pixelColor(p), QColor(0x336699));
    }

    void standardIcon_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("pixmap");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("arrow left") << QStyle::SP_ArrowLeft << "left";
        QTest::newRow("arrow right") << QStyle::SP_ArrowRight << "right";
        QTest::newRow("line edit clear") << QStyle::SP_LineEditClearButton << "close";
    }

    void standardIcon()
    {
        QFETCH(QStyle::StandardPixmap, pixmap);
        QFETCH(QString, glyph);
        Styles styles;
        const QIcon icon = styles.style->standardIcon(pixmap);
        QVERIFY(!icon.isNull());
        const SvgIcon& svg = glyph == "left"    ? Glyphs::arrowLeft()
                             : glyph == "right" ? Glyphs::arrowRight()
                                                : Glyphs::windowClose();
        // The bare glyph at the size of the pixmaps serves as a map. It gives one pixel with the
        // most ink, to read the glyph colour from, and one without any, to read the background
        // from.
        const QImage shape = svg.toImage(QSize(32, 32), Qt::KeepAspectRatio);
        QPoint inked;
        QPoint clear(-1, -1);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (qAlpha(shape.pixel(x, y)) > qAlpha(shape.pixel(inked)))
                    inked = QPoint(x, y);
                if (qAlpha(shape.pixel(x, y)) == 0 && clear.x() < 0)
                    clear = QPoint(x, y);
            }
        }
        // Without an empty pixel the background checks below would read glyph pixels.
        QVERIFY(clear.x() >= 0);

        const MPalette* palette = MPalette::defaultPalette();
        struct Entry
        {
            QIcon::Mode mode;
            QIcon::State state;
            QColor glyph;
            QColor background;
        };
        // A checked icon has the accent colour on a filled background, except when disabled: then
        // it looks the same on and off.
        const Entry table[] = {
            {QIcon::Normal, QIcon::Off, palette->text(1), Qt::transparent},
            {QIcon::Normal, QIcon::On, palette->accent(), palette->text(5)},
            {QIcon::Active, QIcon::Off, palette->text(0), Qt::transparent},
            {QIcon::Active, QIcon::On, palette->accent(), palette->text(5)},
            {QIcon::Disabled, QIcon::Off, palette->text(5), Qt::transparent},
            {QIcon::Disabled, QIcon::On, palette->text(5), Qt::transparent},
        };
        for (const Entry& entry : table) {
            // The ratio is given explicitly, so the pixmap has 32 x 32 pixels on any screen and
            // the two points found above fit.
            const QImage image = icon.pixmap(QSize(32, 32), 1.0, entry.mode, entry.state).toImage();
            QCOMPARE(image.size(), QSize(32, 32));
            const QString where =
                QStringLiteral("mode %1 state %2").arg(entry.mode).arg(entry.state);
            QVERIFY2(sameRgb(image.pixelColor(inked), entry.glyph), qPrintable(where));
            const QColor background = image.pixelColor(clear);
            // On a fully transparent background the colour channels mean nothing, so they are
            // compared only when there is some alpha.
            QVERIFY2(background.alpha() == entry.background.alpha() &&
                         (background.alpha() == 0 || sameRgb(background, entry.background)),
                     qPrintable(where + " " + describe(background)));
        }
    }

    // Read from Qt's image files when first used, not when the bar is made.
    void extensionButtonIconIsTheBaseStyles_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("pixmap");
        QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
    }
    void extensionButtonIconIsTheBaseStyles()
    {
        QFETCH(QStyle::StandardPixmap, pixmap);
        Styles styles;
        const QIcon icon = styles.style->standardIcon(pixmap);
        const QIcon expected = styles.base->standardIcon(pixmap);
        // Two null icons would agree on everything that follows, so the expected one has to be
        // real.
        QVERIFY(!expected.isNull());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        for (const int side : {8, 12, 16, 24, 64})
            QCOMPARE(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
        // Sizes between the image files' and fractional ratios: a size or a
        // ratio applied twice shows here.
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            for (const int side : {8, 12, 16, 24}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    const QPixmap got = icon.pixmap(QSize(side, side), ratio, mode);
                    const QPixmap want = expected.pixmap(QSize(side, side), ratio, mode);
                    const QString where = QStringLiteral("%1 px at %2").arg(side).arg(ratio);
                    QVERIFY2(got.devicePixelRatio() == want.devicePixelRatio(), qPrintable(where));
                    QVERIFY2(got.toImage() == want.toImage(), qPrintable(where));
                }
                // Paints through QIcon::paint onto a surface with its own pixel ratio. This takes
                // another way through the icon than asking for a pixmap, so it is compared
                // separately.
                const auto painted = [&](const QIcon& drawn) {
                    // The image is sized in device pixels while the painting uses logical ones: a
                    // side of 12 at 1.5 needs 18 pixels.
                    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    drawn.paint(&painter, QRect(0, 0, side, side));
                    return image;
                };
                QVERIFY(painted(icon) == painted(expected));
            }
        }
        // A copy made before the first use reads the same.
        const QIcon copy = styles.style->standardIcon(pixmap);
        const QIcon copied = copy;
        QCOMPARE(copied.pixmap(QSize(16, 16)).toImage(), expected.pixmap(QSize(16, 16)).toImage());
    }

    void extensionButtonIconOutlivingItsStyleIsEmpty()
    {
        QIcon icon;
        {
            // The inner block destroys the style while the icon lives on. As the pictures are read
            // on first use, the icon must then report itself empty and not reach for a style that
            // is gone.
            Styles styles;
            icon = styles.style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        }
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(QSize(16, 16)).isNull());
    }

    // Qt's own file dialog, opened over a window of the console, in both
    // palettes: its folder and file type fields must be readable.
    void fileDialogIsReadableInBothPalettes()
    {
        // Set on the application because the dialog builds its fields itself, and a style set on
        // one widget would not reach them. It stays installed for the case that follows.
        QApplication::setStyle(MStyle::create(QApplication::style()));
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        QList<QImage> pictures;
        for (MPalette* palette : {&light, &dark}) {
            QWidget window;
            // Created before the dialog, so the palette is already in place on the window over
            // which the dialog opens.
            new MPaletteWatcher(palette, &window);
            QFileDialog dialog(&window, QStringLiteral("Save as"), QDir::tempPath(),
                               QStringLiteral("Text files (*.txt)"));
            // A native dialog has no Qt child widgets, so there would be no fields to find and
            // nothing to grab.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.resize(640, 420);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog, generousWaitMs));
            const QString mode =
                palette->isDark() ? QStringLiteral("dark") : QStringLiteral("light");
            // These are the object names Qt gives the two combo boxes inside its file dialog; the
            // check after findChild reports by name if one is not there.
            for (const QString& name :
                 {QStringLiteral("lookInCombo"), QStringLiteral("fileTypeCombo")}) {
                auto* field = dialog.findChild<QComboBox*>(name);
                QVERIFY2(field, qPrintable(name));
                const double contrast = textContrastOf(field);
                // Measured on the strongest text pixel. Text in the colour of its field would give
                // a ratio near 1, and the message names the field and the palette.
                QVERIFY2(contrast >= 3,
                         qPrintable(QStringLiteral("%1 in %2: %3").arg(name, mode).arg(contrast)));
            }
            pictures.append(dialog.grab().toImage());
        }
        // Light was grabbed first and stands on the left. The picture goes to the working
        // directory, and failing to write it fails the case.
        QVERIFY(
            sideBySide(pictures[0], pictures[1]).save(QStringLiteral("mstyle_file_dialog.png")));
    }

    void formInLightAndDark()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QVERIFY(qobject_cast<MStyle*>(QApplication::style()));
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        // Declared after the palettes, so the forms are destroyed first and never hold a palette
        // that is gone.
        std::unique_ptr<QWidget> lightForm(createForm(&light));
        std::unique_ptr<QWidget> darkForm(createForm(&dark));
        // Both get the same width and the height they ask for, so that no row is squeezed in the
        // picture.
        lightForm->resize(360, lightForm->sizeHint().height());
        darkForm->resize(360, darkForm->sizeHint().height());
        const QImage lightImage = lightForm->grab().toImage();
        const QImage darkImage = darkForm->grab().toImage();

        // The two images stand side by side on a sheet as high as the taller one; the white fill
        // covers what the shorter one leaves open.
        QImage sheet(lightImage.width() + darkImage.width(),
                     std::max(lightImage.height(), darkImage.height()), QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        {
            // The block ends the painter before the sheet is saved.
            QPainter painter(&sheet);
            painter.drawImage(0, 0, lightImage);
            painter.drawImage(lightImage.width(), 0, darkImage);
        }
        QVERIFY(sheet.save(QStringLiteral("mstyle_form.png")));
        // The backgrounds follow the palettes.
        QVERIFY(sameRgb(lightImage.pixelColor(2, 2), light.palette().color(QPalette::Window)));
        QVERIFY(sameRgb(darkImage.pixelColor(2, 2), dark.palette().color(QPalette::Window)));
    }
};

Q_DECLARE_METATYPE(SliderRow)

QTEST_MAIN(MStyleTest)
#include "tst_mstyle.moc"
