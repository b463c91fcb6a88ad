// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to show a main window of the given size. It prints the time of its
// first painted frame the way the console logs its own ("hh:mm:ss:zzz ...
// first frame"), so the benchmark reads both alike.
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>

#include <cstdio>

namespace {

class MinimalWindow : public QMainWindow
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(event->rect(), palette().window());
        if (m_firstFrameLogged)
            return;
        m_firstFrameLogged = true;
        // As the console does: once the painted frame has gone to the screen.
        QTimer::singleShot(0, this, [] {
            const QByteArray time = QTime::currentTime().toString(u"hh:mm:ss:zzz").toLatin1();
            std::fprintf(stderr, "%s The minimal window shows its first frame\n", time.constData());
            std::fflush(stderr);
        });
    }

private:
    bool m_firstFrameLogged = false;
};

} // namespace

// Arguments: width and height in device-independent pixels.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int width = arguments.value(1, QStringLiteral("1024")).toInt();
    const int height = arguments.value(2, QStringLiteral("600")).toInt();
    MinimalWindow window;
    window.resize(width, height);
    window.show();
    return application.exec();
}
