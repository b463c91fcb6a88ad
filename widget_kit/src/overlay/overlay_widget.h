#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class OverlayWidgetCloseButton;
class QKeyEvent;
class QTimer;

// Dims a window (the central widget of a main window) and hosts one widget in
// front of the dimming: centred or at a position, inside a margin, or filling
// the overlay when it does not fit. Tab stays inside the hosted widget. The
// overlay deletes itself on the release of Escape, when its hosted widget is
// destroyed, on its close button and, when so set, on a click beside the
// hosted widget.
class OverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayWidget(QWidget* parent);
    ~OverlayWidget() override;

    // Replaces and deletes the previous one. Position (0, 0) centres it.
    void setHostedWidget(QWidget* widget, const QPoint& position = QPoint());
    QWidget* hostedWidget() const { return m_hostedWidget; }

    void setCloseOnOutsideClick(bool on);
    void setCloseOnEscape(bool on);
    void setAlwaysMaximized(bool on);
    void setCloseButtonVisible(bool visible);
    bool isHostedWidgetCurrentlyMaximized() const { return m_currentlyMaximized; }

    // An overlay on the parent hosting the widget centred, with a close button.
    static OverlayWidgetCloseButton* showWidget(QWidget* widget, QWidget* parent);

signals:
    void hostedWidgetCurrentlyMaximizedChanged(bool isHostedWidgetCurrentlyMaximized);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onClicked(QPoint pos);

private:
    void fitToParent();
    void onKeyRelease(const QKeyEvent* event);
    QRect hostedWidgetGeometry();
    void layoutHostedWidget();
    QWidget* focusScope() const;

    QPointer<QWidget> m_hostedWidget;
    QPoint m_position;
    bool m_alwaysMaximized = false;
    bool m_currentlyMaximized = false;
    bool m_closeOnOutsideClick = false;
    bool m_closeOnEscape = true;
    int m_margin;
    QPointer<QTimer> m_relayoutTimer;
    bool m_escapePressed = false;
};
