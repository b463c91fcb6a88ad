#pragma once

#include <QPoint>
#include <QWidget>

class SplitterWidget;

// The normally invisible strip over a splitter's seam that turns drags into
// boundary shifts. Subclasses may paint it.
class SplitterBoundaryBaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SplitterBoundaryBaseWidget(SplitterWidget* splitter);

    bool isDragging() const { return m_dragging; }

signals:
    void boundaryShiftRequested(QPoint delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    SplitterWidget* splitter() const { return m_splitter; }

private:
    QPoint cursorPosition(QMouseEvent* event) const;

    SplitterWidget* m_splitter;
    bool m_dragging = false;
    QPoint m_pressPosition;
};
