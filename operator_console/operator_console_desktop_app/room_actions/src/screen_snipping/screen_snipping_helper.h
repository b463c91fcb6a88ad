#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

// One snip for one caller: hides the caller's window, lets the operator cut
// a rectangle out of the screen, relays the image, shows the window again and
// deletes itself.
class ScreenSnippingHelper : public QObject
{
    Q_OBJECT

public:
    ScreenSnippingHelper(QWidget* widget, QObject* parent);
    ~ScreenSnippingHelper() override;

    // How long the window takes to leave the screen before it is frozen, and
    // how long after the snip it comes back; tests shorten them.
    static int hideDelayMillis;
    static int restoreDelayMillis;

signals:
    void screenshotReady(QImage screenShot);

private slots:
    void prepareScreenSnipping();
    void startScreenSnipping();
    void finishScreenSnipping();

private:
    void restoreWindow();

    QPointer<QWidget> m_widget;
    // Hidden by this helper and not yet asked back.
    bool m_windowHidden = false;
};
