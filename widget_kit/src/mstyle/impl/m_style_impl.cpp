/*
 * Routes Qt's drawing calls to a list of drawers and leaves what they do not register to the base
 * style, apart from bevel panels and arrows, which are painted here. Drawers ask the proxy style
 * for nested elements, so those calls come back through the same lookup. Slider geometry is worked
 * out here as well: metrics feed the sub-control rectangles, and these feed the hit test, so the
 * three must be changed together. Standard icons are either recoloured glyphs, icons loaded on
 * demand, or the base style's own.
 */
#include "mstyle/impl/m_style_impl.h"

#include "mstyle/impl/check_box_drawer.h"
#include "mstyle/impl/combo_box_drawer.h"
#include "mstyle/impl/frame_drawer.h"
#include "mstyle/impl/group_box_drawer.h"
#include "mstyle/impl/header_drawer.h"
#include "mstyle/impl/line_edit_drawer.h"
#include "mstyle/impl/menu_bar_drawer.h"
#include "mstyle/impl/menu_drawer.h"
#include "mstyle/impl/push_button_drawer.h"
#include "mstyle/impl/radio_button_drawer.h"
#include "mstyle/impl/slider_drawer.h"
#include "mstyle/impl/spin_box_drawer.h"
#include "mstyle/impl/style_drawer.h"
#include "mstyle/impl/tab_bar_drawer.h"
#include "mstyle/impl/tab_widget_drawer.h"
#include "mstyle/impl/view_item_drawer.h"

#include "graphics/dpi_info.h"
#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QFileDialog>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace mstyle_impl {

namespace {

// Qt's own icon of an extension button comes from image files, and the first
// image read scans the image plugins: a good part of the first tool bar's
// making. Every tool bar and menu bar makes its extension button at once, and
// shows it only when the bar runs out of room, so the icon is read when it is
// first drawn or measured.
class DeferredStandardIconEngine final : public QIconEngine
{
public:
    // The option is copied because the caller's may be gone when the icon is loaded. Only its
    // plain QStyleOption part is kept, and m_hasOption remembers whether there was one, so that a
    // null option is passed on as null.
    DeferredStandardIconEngine(const QProxyStyle* style, QStyle::StandardPixmap standardIcon,
                               const QStyleOption* option, const QWidget* widget)
        : m_style(style)
        , m_standardIcon(standardIcon)
        , m_hasOption(option != nullptr)
        , m_widget(widget)
    {
        if (option)
            m_option = *option;
    }

    // The outer QIcon asks in device pixels and sets the pixel ratio itself:
    // the loaded icon is asked at ratio 1, so that nothing is scaled twice.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 16 by 16 rectangle on a device of ratio 2 asks for 32 by 32 pixels, which drawPixmap
        // fits back into the rectangle.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, devicePixmap(rect.size() * ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return devicePixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return devicePixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal /*scale*/) override
    {
        return devicePixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // This loads the icon, since only the loaded icon can tell.
    bool isNull() override { return icon().isNull(); }
    // The copy takes over the loading state too: a clone made before the first use loads the icon
    // for itself, a later one shares the result.
    QIconEngine* clone() const override { return new DeferredStandardIconEngine(*this); }

private:
    QPixmap devicePixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    const QIcon& icon()
    {
        // The flag is set before the attempt, so loading is tried once even if it yields nothing.
        // The call below names QProxyStyle explicitly: the virtual standardIcon would return
        // another deferred icon, which would never reach the real one.
        if (!m_loaded) {
            m_loaded = true;
            // The style may be gone by then (a style change): no icon then.
            if (m_style)
                m_icon = m_style->QProxyStyle::standardIcon(
                    m_standardIcon, m_hasOption ? &m_option : nullptr, m_widget.data());
        }
        return m_icon;
    }

    // Guarded pointers, because an icon can outlive both the style and the widget it was made for;
    // a widget that is gone is passed on as null.
    QPointer<const QProxyStyle> m_style;
    QStyle::StandardPixmap m_standardIcon;
    QStyleOption m_option;
    bool m_hasOption;
    QPointer<const QWidget> m_widget;
    bool m_loaded = false;
    QIcon m_icon;
};

} // namespace

namespace {

// The DPI at which the slider sizes below are given. pixelMetric scales them to the widget, and
// converts a slider's width back to this DPI before it subtracts a handle length.
constexpr int referenceDpi = 96;

// A null widget counts as normal size, here and in isSmall, since styles may be asked for metrics
// without one.
bool isMini(const QWidget* widget)
{
    return widget && widget->testAttribute(Qt::WA_MacMiniSize);
}

bool isSmall(const QWidget* widget)
{
    return widget && widget->testAttribute(Qt::WA_MacSmallSize);
}

// Across the groove, at 96 DPI.
int sliderControlThickness(const QWidget* widget)
{
    if (isMini(widget))
        return 14;
    return isSmall(widget) ? 17 : 21;
}

// Along the groove, at 96 DPI: round without tick marks, a narrow pill with them.
int sliderHandleLength(const QStyleOptionSlider* option, const QWidget* widget)
{
    if (option->tickPosition == QSlider::NoTicks)
        return sliderControlThickness(widget);
    return isMini(widget) ? 7 : 9;
}

// Drawers may change the painter freely inside.
template <typename Draw>
void drawAntialiased(QPainter* painter, Draw draw)
{
    // Drawers rely on this pair: some leave a changed viewport behind, which would misplace
    // whatever the caller paints next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    draw();
    painter->restore();
}

// Null means that no drawer registered the element; the drawing methods then take their fallback.
template <typename Find>
StyleDrawer* findDrawer(const QList<StyleDrawer*>& drawers, Find draws)
{
    const auto it = std::find_if(drawers.begin(), drawers.end(), draws);
    return it == drawers.end() ? nullptr : *it;
}

} // namespace

// The drawers get this->baseStyle(), not the argument that hides the name: QProxyStyle supplies a
// platform style when none was set, so the drawers have a style to fall back on.
MStyleImpl::MStyleImpl(QStyle* baseStyle)
    : MStyle(baseStyle)
    , m_drawers(createDrawers(this->baseStyle()))
{}

// The list owns the drawers. They go before the QProxyStyle part of the object, whose base style
// they were given.
MStyleImpl::~MStyleImpl()
{
    qDeleteAll(m_drawers);
}

// The first drawer in this list that registered an element draws it.
QList<StyleDrawer*> MStyleImpl::createDrawers(QStyle* baseStyle)
{
    return {
        new ComboBoxDrawer(baseStyle),  new GroupBoxDrawer(baseStyle),
        new SpinBoxDrawer(baseStyle),   new RadioButtonDrawer(baseStyle),
        new LineEditDrawer(baseStyle),  new PushButtonDrawer(baseStyle),
        new CheckBoxDrawer(baseStyle),  new HeaderDrawer(baseStyle),
        new MenuBarDrawer(baseStyle),   new MenuDrawer(baseStyle),
        new SliderDrawer(baseStyle),    new ViewItemDrawer(baseStyle),
        new FrameDrawer(baseStyle),     new TabBarDrawer(baseStyle),
        new TabWidgetDrawer(baseStyle),
    };
}

StyleDrawer* MStyleImpl::findComplexControlDrawer(ComplexControl control) const
{
    return findDrawer(m_drawers,
                      [control](const StyleDrawer* d) { return d->drawsComplexControl(control); });
}

StyleDrawer* MStyleImpl::findControlDrawer(ControlElement element) const
{
    return findDrawer(m_drawers,
                      [element](const StyleDrawer* d) { return d->drawsControlElement(element); });
}

StyleDrawer* MStyleImpl::findPrimitiveDrawer(PrimitiveElement element) const
{
    return findDrawer(
        m_drawers, [element](const StyleDrawer* d) { return d->drawsPrimitiveElement(element); });
}

void MStyleImpl::polish(QWidget* widget)
{
    // The base polish runs for all widgets. A file dialog that already has an MPalettePointer
    // among its direct children gets no watcher here; pointers deeper in the dialog do not count.
    QProxyStyle::polish(widget);
    // A window takes the application's palette, not its parent's, while the
    // drawers fill its fields in the MPalette of its parent: Qt's file dialog,
    // made by Qt, would write light-palette text on dark fields.
    if (qobject_cast<QFileDialog*>(widget) &&
        widget->findChildren<MPalettePointer*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        new MPaletteWatcher(widget);
}

void MStyleImpl::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (const StyleDrawer* drawer = findPrimitiveDrawer(element)) {
        drawAntialiased(painter, [&] { drawer->drawPrimitive(element, option, painter, widget); });
        return;
    }
    // No drawer took the element. The cases painted here run without a saved painter, which works
    // because they change none of its settings.
    switch (element) {
    case PE_PanelButtonBevel:
        // Flat: the button colour without bevel lines.
        painter->fillRect(option->rect, option->palette.brush(QPalette::Button));
        return;
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
        drawIndicatorArrow(element, option, painter, widget);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// An element that a drawer requests from the proxy style arrives here again and may find another
// drawer. A drawer that cannot handle an option must therefore turn to the base style, or it would
// be called again with the same arguments.
void MStyleImpl::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (const StyleDrawer* drawer = findControlDrawer(element)) {
        drawAntialiased(painter, [&] { drawer->drawControl(element, option, painter, widget); });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MStyleImpl::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    if (const StyleDrawer* drawer = findComplexControlDrawer(control)) {
        drawAntialiased(painter,
                        [&] { drawer->drawComplexControl(control, option, painter, widget); });
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void MStyleImpl::drawIndicatorArrow(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    // In right-to-left layouts the left and right arrows swap glyphs; up and down stay as they
    // are.
    const bool rightToLeft = option->direction == Qt::RightToLeft;
    const SvgIcon* glyph = nullptr;
    switch (element) {
    case PE_IndicatorArrowDown:
        glyph = &Glyphs::arrowDown();
        break;
    case PE_IndicatorArrowUp:
        glyph = &Glyphs::arrowUp();
        break;
    case PE_IndicatorArrowLeft:
        glyph = rightToLeft ? &Glyphs::arrowRight() : &Glyphs::arrowLeft();
        break;
    default:
        glyph = rightToLeft ? &Glyphs::arrowLeft() : &Glyphs::arrowRight();
        break;
    }

    const MPalette* palette = StyleDrawer::paletteOf(widget);
    const QStyle::State state = option->state;
    // Disabled is tested first, so a disabled arrow does not light up under the mouse.
    QColor colour;
    if (!state.testFlag(State_Enabled))
        colour = palette->text(5);
    else if (state.testFlag(State_Sunken) || state.testFlag(State_MouseOver))
        colour = palette->text(0);
    else
        colour = palette->text(1);

    const QRect& rect = option->rect;
    // The glyph is drawn in the largest centred square. A 20 by 12 rectangle gives a side of 12,
    // drawn 4 to the right of the left edge; at ratio 1.5 the image has 18 by 18 pixels.
    const int side = std::min(rect.width(), rect.height());
    // An empty rectangle ends here, before an image without pixels is asked for.
    if (side <= 0)
        return;
    const double ratio = widget ? widget->devicePixelRatioF() : 1.0;
    const int pixels = int(std::lround(side * ratio));
    QImage image = glyph->toImage(QSize(pixels, pixels), Qt::IgnoreAspectRatio);
    image.setDevicePixelRatio(ratio);
    StyleDrawer::recolor(colour, image);
    // Dividing by 2.0 keeps half pixels, so a side of 12 in a width of 15 starts at 1.5 instead of
    // being pushed to the left.
    painter->drawImage(
        QPointF(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0),
        image);
}

QRect MStyleImpl::subElementRect(SubElement element, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (element == SE_TabBarTabRightButton) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            // For a tab 100 wide at x 0, a button 16 wide and a margin of 5, x is 99 - 16 - 5 + 1
            // = 79: the button covers 79 to 94 and five pixels stay free. An option of another
            // type falls through to the base style.
            const int margin = StyleDrawer::dpiInfoOf(widget).scaled(5);
            const QRect& rect = tab->rect;
            const QSize size = tab->rightButtonSize;
            return QRect(rect.right() - size.width() - margin + 1,
                         rect.top() + (rect.height() - size.height()) / 2, size.width(),
                         size.height());
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QStyle::SubControl MStyleImpl::hitTestComplexControl(ComplexControl control,
                                                     const QStyleOptionComplex* option,
                                                     const QPoint& pos, const QWidget* widget) const
{
    if (control != CC_Slider)
        return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    // The order matters because the rectangles overlap: the handle lies over the groove, and the
    // tick mark area spans both. With the tick marks first, neither of the others would be hit.
    // Going through proxy() lets a style wrapped around this one move the parts.
    for (const SubControl subControl : {SC_SliderHandle, SC_SliderGroove, SC_SliderTickmarks}) {
        if (proxy()->subControlRect(control, option, subControl, widget).contains(pos))
            return subControl;
    }
    return SC_None;
}

QRect MStyleImpl::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl subControl, const QWidget* widget) const
{
    if (control != CC_Slider)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    return sliderSubControlRect(option, subControl, widget);
}

QRect MStyleImpl::sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                                       const QWidget* widget) const
{
    // The empty rectangle contains no point, so a hit test with such an option ends in SC_None.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return QRect();
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const int x = slider->rect.x();
    const int y = slider->rect.y();
    const int w = slider->rect.width();
    const int h = slider->rect.height();

    switch (subControl) {
    // Centred across the slider and as long as the slider itself: with a height of 30 and a
    // thickness of 4 the groove starts 13 below the top.
    case SC_SliderGroove: {
        const int t = proxy()->pixelMetric(PM_SliderThickness, option, widget);
        return horizontal ? QRect(x, y + (h - t) / 2, w, t) : QRect(x + (w - t) / 2, y, t, h);
    }
    case SC_SliderHandle: {
        const int t = proxy()->pixelMetric(PM_SliderControlThickness, option, widget);
        // Without tick marks the handle is as long as it is thick, and t has already been scaled
        // by pixelMetric. The other length is given at 96 DPI and has to be scaled here.
        const int length =
            slider->tickPosition == QSlider::NoTicks
                ? t
                : StyleDrawer::dpiInfoOf(widget).scaled(sliderHandleLength(slider, widget));
        // The handle's own length is taken off the travel, so that it stays inside at the maximum.
        // A width of 221 and a length of 21 leave 200: in a range of 0 to 100 the value 25 sits at
        // 50, or at 150 when upsideDown is set.
        const int pos =
            sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderValue,
                                    (horizontal ? w : h) - length, slider->upsideDown);
        return horizontal ? QRect(x + pos, y + (h - t) / 2, length, t)
                          : QRect(x + (w - t) / 2, y + pos, t, length);
    }
    case SC_SliderTickmarks: {
        // Equal strips are cut from both sides, so rounding can leave one pixel more than t: a
        // height of 30 and a t of 21 lose 4 twice and keep 22.
        const int t = proxy()->pixelMetric(PM_SliderControlThickness, option, widget);
        return horizontal ? slider->rect.adjusted(0, (h - t) / 2, 0, -((h - t) / 2))
                          : slider->rect.adjusted((w - t) / 2, 0, -((w - t) / 2), 0);
    }
    default:
        return QProxyStyle::subControlRect(CC_Slider, option, subControl, widget);
    }
}

int MStyleImpl::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const
{
    int value = 0;
    // The values set in this switch are for 96 DPI and are scaled once, at the end. Cases that
    // return the base style's metric skip that step, so its result is passed on unscaled.
    switch (metric) {
    case PM_SliderThickness:
        value = isMini(widget) ? 3 : 4;
        break;
    case PM_SliderControlThickness:
        value = sliderControlThickness(widget);
        break;
    case PM_SliderLength:
        value = 32;
        break;
    case PM_SliderTickmarkOffset:
        value = 0;
        break;
    case PM_SliderSpaceAvailable:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            // The width arrives in the widget's pixels and is brought to 96 DPI before the handle
            // length is subtracted: 300 at 144 DPI becomes 200, and less 21 leaves 179, which the
            // last line scales up again. Without a widget neither conversion takes place.
            int width = slider->rect.width();
            if (widget)
                width = width * referenceDpi / widget->logicalDpiX();
            value = width - sliderHandleLength(slider, widget);
            if (value == -1)
                return QProxyStyle::pixelMetric(metric, option, widget);
        } else {
            value = 4;
        }
        break;
    case PM_SubMenuOverlap:
        value = 2;
        break;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    return widget ? DpiInfo(widget).scaled(value) : value;
}

QSize MStyleImpl::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    if (type == CT_MenuItem) {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            switch (item->menuItemType) {
            case QStyleOptionMenuItem::Normal:
            case QStyleOptionMenuItem::DefaultItem:
            case QStyleOptionMenuItem::SubMenu:
                // Two scaled pixels are added above and two below the base style's height.
                // Separators and the other item types keep the height they have.
                result.rheight() += 2 * StyleDrawer::dpiInfoOf(widget).scaled(2);
                break;
            default:
                break;
            }
        }
        return result;
    }
    if (type == CT_Slider && qobject_cast<const QSlider*>(widget)) {
        // A slider must have room for its handle in both directions, so the control thickness is
        // the lower limit for each: at 96 DPI, 84 by 15 becomes 84 by 21. Larger sizes pass
        // unchanged.
        const int t = proxy()->pixelMetric(PM_SliderControlThickness, option, widget);
        return QSize(std::max(size.width(), t), std::max(size.height(), t));
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int MStyleImpl::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_Table_GridLineColor:
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            // Translucent, so grid lines suit light and dark palettes alike.
            const QWidget* owner = item->widget ? item->widget : widget;
            // The hint's result is an int, so the colour travels as its 32-bit value. rgba() keeps
            // the alpha, where rgb() would make the lines opaque.
            return int(MPalette::forObject(owner)->separator().rgba());
        }
        break;
    // A left click beside the handle takes it straight to the pointer, while a middle click moves
    // it by a page.
    case SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    case SH_Slider_PageSetButtons:
        return Qt::MiddleButton;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon MStyleImpl::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ArrowLeft:
    case SP_ArrowRight:
    case SP_LineEditClearButton:
        return glyphIcon(standardIcon, option, widget);
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
        // The QIcon takes ownership of the engine, and making it reads no image.
        return QIcon(new DeferredStandardIconEngine(this, standardIcon, option, widget));
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

QIcon MStyleImpl::glyphIcon(StandardPixmap standardIcon, const QStyleOption* option,
                            const QWidget* widget) const
{
    // The last branch stands for SP_LineEditClearButton: standardIcon passes only these three
    // values here, and a further one would silently get the close glyph.
    const SvgIcon& glyph = standardIcon == SP_ArrowLeft    ? Glyphs::arrowLeft()
                           : standardIcon == SP_ArrowRight ? Glyphs::arrowRight()
                                                           : Glyphs::windowClose();
    const QImage image =
        glyph.toImage(QSizeF(32, 32), StyleDrawer::dpiInfoOf(widget), Qt::KeepAspectRatio);
    if (image.isNull())
        return QProxyStyle::standardIcon(standardIcon, option, widget);

    const MPalette* palette = StyleDrawer::paletteOf(widget);
    const auto pixmap = [&image](const QColor& glyphColour, const QColor& background) {
        // Each pixmap recolours a copy, so the glyph image stays as it was for the next colour.
        QImage coloured = image;
        StyleDrawer::recolor(glyphColour, coloured);
        QPixmap result(image.size());
        // The pixmap has the image's pixel size and must have its ratio too, or the glyph would
        // cover only part of it on a high-density screen.
        result.setDevicePixelRatio(image.devicePixelRatio());
        // A new pixmap's contents are undefined, so it is filled before the painter starts, also
        // when the background is transparent.
        result.fill(background);
        QPainter painter(&result);
        painter.drawImage(QPoint(0, 0), coloured);
        return result;
    };
    QIcon icon;
    // The switched-on states are told apart by an accent glyph on a filled background, the
    // switched-off ones by the glyph's colour alone. Both disabled states share one pixmap.
    icon.addPixmap(pixmap(palette->text(1), Qt::transparent), QIcon::Normal, QIcon::Off);
    icon.addPixmap(pixmap(palette->accent(), palette->text(5)), QIcon::Normal, QIcon::On);
    icon.addPixmap(pixmap(palette->text(0), Qt::transparent), QIcon::Active, QIcon::Off);
    icon.addPixmap(pixmap(palette->accent(), palette->text(5)), QIcon::Active, QIcon::On);
    const QPixmap disabled = pixmap(palette->text(5), Qt::transparent);
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::On);
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);
    return icon;
}

} // namespace mstyle_impl
