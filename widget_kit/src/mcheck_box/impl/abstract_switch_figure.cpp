/*
 * Turns a checked flag into a painted figure. A change of the flag runs the onCheckedChanged hook
 * and schedules a repaint; paintEvent then fits the natural size into the widget and draws the
 * image that the subclass's renderFigure makes from a freshly filled FigureRenderer. The toggle
 * switch adds an animation, whose current value it reads as the knob position at paint time.
 */
#include "mcheck_box/impl/abstract_switch_figure.h"

#include "mcheck_box/impl/figure_renderer.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QVariantAnimation>

namespace mcheck_box_impl {

AbstractSwitchFigure::AbstractSwitchFigure(QWidget* parent)
    : QWidget(parent)
{
    connect(MPalette::forObject(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

QSize AbstractSwitchFigure::sizeHint() const
{
    return DpiInfo(this).scaled(figureSize());
}

QSize AbstractSwitchFigure::minimumSizeHint() const
{
    return sizeHint();
}

void AbstractSwitchFigure::setChecked(bool isChecked, bool isAnimationEnabled)
{
    // Returning before the hook also means that repeating the current value, even without
    // animation, does not cut short a running slide.
    if (isChecked == m_checked)
        return;
    m_checked = isChecked;
    onCheckedChanged(isAnimationEnabled);
    update();
}

void AbstractSwitchFigure::setChecked(bool isChecked)
{
    setChecked(isChecked, false);
}

void AbstractSwitchFigure::paintEvent(QPaintEvent*)
{
    // Grows or shrinks the figure to the widget without distortion: 20 by 20 in a widget of 50 by
    // 30 becomes 30 by 30, drawn at x = 10.
    const QSize scaled = figureSize().scaled(size(), Qt::KeepAspectRatio);
    if (scaled.isEmpty())
        return;
    QPoint topLeft(0, 0);
    // The fitted size fills at least one dimension, so at most one axis needs centring.
    if (scaled.width() < width())
        topLeft.setX((width() - scaled.width()) / 2);
    else if (scaled.height() < height())
        topLeft.setY((height() - scaled.height()) / 2);
    QPainter painter(this);
    painter.drawImage(topLeft, renderFigure(scaled));
}

void AbstractSwitchFigure::onCheckedChanged(bool) {}

QSize AbstractSwitchFigure::figureSize() const
{
    return QSize(20, 20);
}

FigureRenderer AbstractSwitchFigure::makeRenderer(const QSize& size) const
{
    FigureRenderer renderer;
    renderer.size = size;
    renderer.devicePixelRatio = devicePixelRatioF();
    renderer.palette = MPalette::forObject(this);
    renderer.enabled = isEnabled();
    renderer.checked = m_checked;
    return renderer;
}

QImage CheckBoxFigure::renderFigure(const QSize& size)
{
    return makeRenderer(size).renderCheckBox();
}

QImage RadioButtonFigure::renderFigure(const QSize& size)
{
    return makeRenderer(size).renderRadioButton();
}

ToggleSwitchFigure::ToggleSwitchFigure(QWidget* parent)
    : AbstractSwitchFigure(parent)
    , m_animation(new QVariantAnimation(this))
{
    // The value runs with the animation's time, so the Backward direction takes it from 1 to 0.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(100);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

double ToggleSwitchFigure::position() const
{
    // Before the animation first runs its current value is not yet set.
    const QVariant value = m_animation->currentValue();
    return value.isValid() ? value.toDouble() : 0.0;
}

void ToggleSwitchFigure::setSwitchAnimationDuration(int msecs)
{
    m_animation->setDuration(msecs);
}

void ToggleSwitchFigure::setAnimationEasingCurve(QEasingCurve easingCurve)
{
    m_animation->setEasingCurve(easingCurve);
}

void ToggleSwitchFigure::onCheckedChanged(bool isAnimationEnabled)
{
    if (isAnimationEnabled) {
        // Must be set before start: a stopped animation begins at time 0 when going forward and at
        // its full duration when going backward.
        m_animation->setDirection(isChecked() ? QAbstractAnimation::Forward
                                              : QAbstractAnimation::Backward);
        // A running slide reverses from where it is.
        if (m_animation->state() != QAbstractAnimation::Running)
            m_animation->start();
        return;
    }
    // Without the stop a running slide would carry on from the time set next. Setting the time
    // also updates the current value, so position() is at once 1 or 0.
    m_animation->stop();
    m_animation->setCurrentTime(isChecked() ? m_animation->duration() : 0);
}

QImage ToggleSwitchFigure::renderFigure(const QSize& size)
{
    FigureRenderer renderer = makeRenderer(size);
    renderer.position = position();
    return renderer.renderToggleSwitch();
}

QSize ToggleSwitchFigure::figureSize() const
{
    return QSize(40, 20);
}

QImage RotarySwitchFigure::renderFigure(const QSize& size)
{
    return makeRenderer(size).renderRotarySwitch();
}

QSize RotarySwitchFigure::figureSize() const
{
    return QSize(16, 16);
}

QImage UpDownSwitchFigure::renderFigure(const QSize& size)
{
    return makeRenderer(size).renderUpDownSwitch();
}

QSize UpDownSwitchFigure::figureSize() const
{
    return QSize(18, 10);
}

} // namespace mcheck_box_impl
