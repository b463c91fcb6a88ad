#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>

class MPalette;
class QWidget;

// Turns mouse input on a widget into click, press and hover signals and can
// paint a hover and press highlight behind it. The widget no longer gets hover
// events, nor presses and releases while it is enabled.
class MouseClickWatcher : public QObject
{
    Q_OBJECT

public:
    // Becomes the widget's child.
    explicit MouseClickWatcher(QWidget* widget);
    ~MouseClickWatcher() override;

    // The left click comes on the press instead of the release.
    void setClickOnPress(bool on);
    void setHighlightEnabled(bool on);

    bool isUnderMouse() const { return m_underMouse; }

    // The shade laid over a hovered widget, once more while pressed.
    static QColor highlightShade(const MPalette& palette);
    bool isLeftButtonPressed() const { return m_leftButtonPressed; }

signals:
    void leftButtonClicked(QPoint pos);
    void rightButtonClicked(QPoint pos);
    void underMouseChanged(bool isUnderMouse);
    void leftButtonPressedChanged(bool isLeftButtonPressed);
    void rightButtonPressedChanged(bool isRightButtonPressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateHighlight();
    void setUnderMouse(bool underMouse);
    bool handlePress(QEvent* event);
    bool handleRelease(QEvent* event);

    QWidget* m_widget;
    QColor m_highlightColor = Qt::transparent;
    bool m_clickOnPress = false;
    bool m_highlightEnabled = false;
    bool m_underMouse = false;
    bool m_leftButtonPressed = false;
    bool m_rightButtonPressed = false;
};
