#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

// The overlay of one screen: the screen as it was when the snip began, veiled
// in white outside the selection, with the selection outlined in red.
class ScreenSnippingWidget : public QWidget
{
    Q_OBJECT

public:
    // With a screen it freezes that screen and shows itself full-screen over
    // it; without, it freezes all screens into one picture and stays hidden.
    explicit ScreenSnippingWidget(QScreen* screen = nullptr);

    // The rectangle with both points inside, whichever way the drag went
    // (QRect::normalized() drops a row and a column of a rectangle drawn
    // up or to the left).
    static QRect rectBetween(const QPoint& a, const QPoint& b);

    const QPixmap& frozenPixmap() const { return m_pixmap; }
    // Global, device-independent coordinates.
    const QRect& screenGeometry() const { return m_geometry; }
    const QPoint& selectionStart() const { return m_selectionStart; }
    const QPoint& selectionEnd() const { return m_selectionEnd; }

signals:
    void screenRectGrabbed(QImage screenShot, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect selection() const;

    QPixmap m_pixmap;
    QRect m_geometry;
    QPoint m_selectionStart;
    QPoint m_selectionEnd;
};
