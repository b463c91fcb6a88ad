#pragma once

#include <QPointer>
#include <QWidget>

class InfoButton;

// The bubble of an information button, a child of the button's window. It
// holds the mouse grab, so the next press anywhere closes it.
class InfoButtonOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit InfoButtonOverlay(InfoButton* button);
    ~InfoButtonOverlay() override;

    // Bottom-right one third into the button, kept 4 px inside the window.
    void place();

    // The size of a height-for-width widget closest to width : height =
    // aspectRatio; (-1, -1) for a target that cannot tell.
    static QSize sizeForAspectRatio(qreal aspectRatio, QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<InfoButton> m_button;
    // For identity only: while the button is being destroyed it is no longer
    // an InfoButton and the guarded pointer must not be read.
    const QObject* m_buttonObject;
};
