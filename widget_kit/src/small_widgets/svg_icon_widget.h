#pragma once

#include "icons/svg_icon.h"

#include <QImage>
#include <QSize>
#include <QWidget>

// An SVG icon tinted with a palette text level, rendered once per change of
// icon, level, size, enabled state or palette.
class SvgIconWidget : public QWidget
{
public:
    explicit SvgIconWidget(QWidget* parent = nullptr);
    ~SvgIconWidget() override;

    void setIcon(const SvgIcon& icon);
    void setContrastLevel(int level);

    // 16 x 16 at 96 DPI.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rerender();

    SvgIcon m_icon;
    QSize m_iconSize{16, 16};
    int m_contrastLevel = 0;
    // Icons are square in square widgets; a stretched icon would look wrong
    // anywhere else.
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
    QImage m_image;
};
