#pragma once

#include <QColor>
#include <QMargins>
#include <QScrollBar>

class QAbstractScrollArea;

// A scroll bar that paints only a thin pill over the content: 3 px and faint,
// 8 px and darker under the mouse. Made with a scroll area as parent, it keeps
// that area's viewport at the area's full inner size, so the bar lies over
// the content.
class MScrollBar : public QScrollBar
{
public:
    explicit MScrollBar(QWidget* parent = nullptr);
    MScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~MScrollBar() override;

    // Invalid: white on a dark base colour, black on a light one.
    void setColor(const QColor& colour);
    void setBaseOpacity(double opacity);

    // Where the handle is drawn along the bar; empty when there is nothing to scroll.
    QRectF handleRect() const;

    // Viewport margins that put an area's vertical bar over the viewport, on
    // the bar's side, while its range needs it. An area that sets them when
    // the bar's range changes (a direct connection), when the bar is resized
    // and when its direction changes keeps its viewport's width: otherwise
    // laid out beside the bar and widened again, the viewport is resized
    // twice at each change of the range, and a content laid out to its width
    // is laid out twice.
    static QMargins overlayMargins(const QAbstractScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyStyleSheet();

    bool m_hovered = false;
    QColor m_colour;
    double m_baseOpacity = 0.2;
};
