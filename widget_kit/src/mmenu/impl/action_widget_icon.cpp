/*
 * Picks and draws the small picture of a menu row. image() builds it afresh from the action's
 * state, the palette and the device pixel ratio, with nothing cached, so a change of the action
 * needs no more than a repaint. ActionWidget calls image() too, to learn whether the icon place is
 * empty.
 */
#include "mmenu/impl/action_widget_icon.h"

#include "maction/m_action.h"
#include "mcheck_box/impl/figure_renderer.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QAction>
#include <QImage>
#include <QPainter>

namespace action_widget_impl {

ActionWidgetIcon::ActionWidgetIcon(QAction* action, QWidget* parent)
    : QWidget(parent)
    , m_action(action)
{
    setFixedSize(DpiInfo(this).squareSize(16));
    if (action)
        connect(action, &QAction::changed, this, qOverload<>(&QWidget::update));
}

ActionWidgetIcon::~ActionWidgetIcon() = default;

QImage ActionWidgetIcon::image() const
{
    // The pointer clears itself when the action dies, and the row can still be asked to paint
    // before its deferred deletion.
    if (!m_action)
        return QImage();
    MPalette* palette = MPalette::forObject(this);
    const double ratio = devicePixelRatioF();
    if (m_action->isCheckable()) {
        mcheck_box_impl::FigureRenderer renderer;
        renderer.size = size();
        renderer.devicePixelRatio = ratio;
        renderer.palette = palette;
        renderer.checked = m_action->isChecked();
        renderer.enabled = isEnabled();
        return renderer.renderRadioButton();
    }
    QImage image = MAction::iconImage(m_action, size(), ratio);
    // A disabled row filters its icon with text(3) whether grey or coloured; an enabled one
    // filters only a grayscale icon, with text(0).
    if (image.isNull())
        return image;
    // Monochrome icons take the text colour; coloured ones stay as drawn.
    if (!isEnabled())
        ColorFilter(0, 0, 0, palette->text(3)).apply(image);
    else if (image.isGrayscale())
        ColorFilter(0, 0, 0, palette->text(0)).apply(image);
    return image;
}

void ActionWidgetIcon::paintEvent(QPaintEvent*)
{
    const QImage picture = image();
    if (!picture.isNull())
        QPainter(this).drawImage(QPoint(0, 0), picture);
}

} // namespace action_widget_impl
