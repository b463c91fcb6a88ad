#pragma once

#include <QPointer>
#include <QWidget>

#include <limits>

class SplitterBoundaryBaseWidget;

// A two-pane splitter with one boundary position, measured from the start or
// from the end (so a side pane keeps its width as the window grows), minimum
// extents for both panes and a thin boundary widget over the seam that
// catches drags. Owns its panes.
class SplitterWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int unsetPosition = std::numeric_limits<int>::min();

    explicit SplitterWidget(QWidget* parent = nullptr);
    ~SplitterWidget() override;

    void setFirstWidget(QWidget* widget);
    void setSecondWidget(QWidget* widget);
    QWidget* firstWidget() const { return m_firstWidget; }
    QWidget* secondWidget() const { return m_secondWidget; }

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_orientation; }
    void setPositionFromStart(bool fromStart);
    bool isPositionFromStart() const { return m_positionFromStart; }
    // Pixels, not scaled.
    void setFirstWidgetMinimumSize(int size);
    void setSecondWidgetMinimumSize(int size);
    void setBoundaryWidgetMarginBefore(int margin);
    void setBoundaryWidgetMarginAfter(int margin);
    int boundaryWidgetMarginBefore() const { return m_boundaryWidgetMarginBefore; }
    int boundaryWidgetMarginAfter() const { return m_boundaryWidgetMarginAfter; }
    int secondWidgetMinimumSize() const { return m_secondWidgetMinimumSize; }
    // At 96 DPI.
    void setBoundaryWidgetMarginBeforeDip(double margin);
    void setBoundaryWidgetMarginAfterDip(double margin);

    // In the current from-start or from-end sense; clamped when read.
    void setBoundaryPosition(int position);
    int storedBoundaryPosition() const { return m_boundaryPosition; }

    // False, taking nothing, unless both panes are set. The widget must have
    // been created with this splitter as its parent.
    bool setBoundaryWidget(SplitterBoundaryBaseWidget* boundaryWidget);
    SplitterBoundaryBaseWidget* boundaryWidget() const { return m_boundaryWidget; }

signals:
    void boundaryDraggingStarted();
    void boundaryDraggingFinished();
    void boundaryMoved();

public slots:
    // The seam in pixels from the left or top edge.
    int boundaryPosition();
    void adjustWidgetsGeometry();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void updateBaseBoundaryWidgetIfRequired();
    void onBoundaryShiftRequested(QPoint delta);
    void onWidgetSet(QWidget* widget);
    void onWidgetDestroyed(QObject* widget);

private:
    int extent() const;
    void installBoundaryWidget(SplitterBoundaryBaseWidget* boundaryWidget);

    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_boundaryPosition = unsetPosition;
    bool m_positionFromStart = true;
    int m_boundaryWidgetMarginBefore;
    int m_boundaryWidgetMarginAfter;
    int m_firstWidgetMinimumSize;
    int m_secondWidgetMinimumSize;
    QWidget* m_firstWidget = nullptr;
    QWidget* m_secondWidget = nullptr;
    QPointer<SplitterBoundaryBaseWidget> m_boundaryWidget;
};
