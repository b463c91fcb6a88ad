#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QWidget>

#include <future>

class ViewContext;

namespace intro_page_impl {

// While offline: the wordmark, what the service is, how to log in or sign up,
// and the login button.
class SteadyOfflinePage : public QWidget
{
    Q_OBJECT

public:
    SteadyOfflinePage(ViewContext* context, QWidget* parent);

    // Where the hero is drawn, in this page's logical pixels.
    QRect heroRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the hero's picture was drawn for.
    struct HeroKey
    {
        QSize size;
        qreal devicePixelRatio = 1;
        bool dark = false;
        bool operator==(const HeroKey&) const = default;
    };
    HeroKey heroKey() const;
    static QImage drawHero(const QByteArray& svg, const HeroKey& key);

    ViewContext* m_viewContext;
    QSize m_heroSize{353, 77};
    // Drawn on the thread pool while the window is built; a page painted with
    // other terms (another screen, the other palette) draws its own.
    HeroKey m_preparedKey;
    std::shared_future<QImage> m_prepared;
    HeroKey m_heroKey;
    QImage m_hero;
};

} // namespace intro_page_impl
