/*
 * Declares widgets that show a two-state figure, with one subclass per shape. A subclass must
 * supply renderFigure, and may override figureSize for other proportions or onCheckedChanged to
 * react to a new state. Fitting, centring and repainting stay in the base class.
 */
#pragma once

#include <QEasingCurve>
#include <QWidget>

class QVariantAnimation;

namespace mcheck_box_impl {

// Enough for declaring makeRenderer; code that calls it needs the full type from
// figure_renderer.h.
struct FigureRenderer;

// The picture of a two-state control's state. It holds the checked flag and
// paints a freshly rendered image of itself, so it follows DPI and palette.
class AbstractSwitchFigure : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractSwitchFigure(QWidget* parent);

    bool isChecked() const { return m_checked; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Does nothing if the flag already has this value.
    void setChecked(bool isChecked, bool isAnimationEnabled);
    // Jumps to the new state without a slide.
    void setChecked(bool isChecked);

protected:
    void paintEvent(QPaintEvent* event) override;

    // Runs after the flag is stored and before the repaint is requested, so an override can rely
    // on isChecked().
    virtual void onCheckedChanged(bool isAnimationEnabled);
    // Receives the fitted size, never empty, in logical pixels.
    virtual QImage renderFigure(const QSize& size) = 0;
    // The natural size at 96 DPI.
    virtual QSize figureSize() const;

    // Copies the widget's present state but leaves the slide position alone; the toggle switch
    // fills that in itself.
    FigureRenderer makeRenderer(const QSize& size) const;

private:
    bool m_checked = false;
};

class CheckBoxFigure : public AbstractSwitchFigure
{
    Q_OBJECT
public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage renderFigure(const QSize& size) override;
};

class RadioButtonFigure : public AbstractSwitchFigure
{
    Q_OBJECT
public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage renderFigure(const QSize& size) override;
};

class ToggleSwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT
public:
    explicit ToggleSwitchFigure(QWidget* parent);

    // 0 off to 1 on, as the slide stands now.
    double position() const;

public slots:
    void setSwitchAnimationDuration(int msecs);
    void setAnimationEasingCurve(QEasingCurve easingCurve);

protected:
    void onCheckedChanged(bool isAnimationEnabled) override;
    QImage renderFigure(const QSize& size) override;
    QSize figureSize() const override;

private:
    // A child of this widget, so Qt deletes it along with the figure.
    QVariantAnimation* m_animation;
};

class RotarySwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT
public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage renderFigure(const QSize& size) override;
    QSize figureSize() const override;
};

class UpDownSwitchFigure : public AbstractSwitchFigure
{
    Q_OBJECT
public:
    using AbstractSwitchFigure::AbstractSwitchFigure;

protected:
    QImage renderFigure(const QSize& size) override;
    QSize figureSize() const override;
};

} // namespace mcheck_box_impl
