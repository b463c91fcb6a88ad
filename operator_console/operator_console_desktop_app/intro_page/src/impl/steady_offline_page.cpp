/*
 * Draws the hero picture above a text and a login button laid out by Qt. The constructor reads
 * palette, screen and icon data on the GUI thread, then lets the thread pool render the picture
 * from those copies. The first paint takes the result if it is finished and fits, otherwise it
 * renders the picture itself. From then on the picture is cached and rendered again only when its
 * key changes.
 */
#include "impl/steady_offline_page.h"

#include "impl/intro_page_icons.h"
#include "impl/login_button.h"
#include "impl/text_browser.h"
#include "intro_page_texts.h"

#include "graphics/dpi_info.h"
#include "misc/distribution_channel.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace intro_page_impl {

SteadyOfflinePage::SteadyOfflinePage(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(context)
{
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.margins(10));
    layout->setSpacing(dpi.scaled(10));
    // The text starts below the painted hero.
    layout->addSpacing(dpi.scaled(m_heroSize.height() + 30));

    auto* browser = new TextBrowser(context, this);
    const QString signUp = DistributionChannel::isAppStore()
                               ? IntroPageTexts::noAccountYet()
                               : IntroPageTexts::noAccountYetWithLink();
    browser->setBodyHtml(QStringLiteral("<ul><li>") + IntroPageTexts::liveChatDescription() +
                         QStringLiteral("</li><li>") + IntroPageTexts::alreadyRegistered() +
                         QStringLiteral("</li><li>") + signUp + QStringLiteral("</li></ul>"));
    layout->addWidget(browser);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new LoginButton(context, this));
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(dpi.scaled(20));
    setMinimumHeight(dpi.scaled(300));

    // Its words are drawn from the picture's text: about 2 ms of the first frame.
    m_preparedKey = heroKey();
    // The picture's source is read here: the icons belong to the GUI thread.
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [source = Icons::instance().hero.data(), key = m_preparedKey] {
            // Uses the captured values and not the page, so the page may be destroyed while this
            // still runs.
            return drawHero(source, key);
        });
    m_prepared = task->get_future().share();
    // A std::function must be copyable and a packaged_task can only be moved, hence the
    // shared_ptr.
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

// The hero's size comes from m_heroSize and the scale, not from the page's size, so the
// constructor can form the key before any layout.
SteadyOfflinePage::HeroKey SteadyOfflinePage::heroKey() const
{
    return {heroRect().size(), DpiInfo(this).devicePixelRatio(),
            MPalette::forObject(this)->isDark()};
}

QImage SteadyOfflinePage::drawHero(const QByteArray& svg, const HeroKey& key)
{
    QString source = QString::fromUtf8(svg);
    if (key.dark)
        source.replace(QLatin1String("#202020"), QLatin1String("#f0f0f0"));
    // The rectangle is already scaled: only the device pixel ratio remains.
    return SvgIcon::fromData(source.toUtf8())
        .toImage(QSizeF(key.size), DpiInfo(96, 96, key.devicePixelRatio), Qt::IgnoreAspectRatio);
}

QRect SteadyOfflinePage::heroRect() const
{
    const DpiInfo dpi(this);
    // The layout doesn't know this rectangle. At scale 1 it spans 20 to 97 from the top, and the
    // constructor's margin and spacing put the text at 10 + 107 = 117 or lower.
    return QRect(QPoint(dpi.scaled(20), dpi.scaled(20)), dpi.scaled(m_heroSize));
}

void SteadyOfflinePage::paintEvent(QPaintEvent*)
{
    const HeroKey key = heroKey();
    if (m_hero.isNull() || !(m_heroKey == key)) {
        // Never a wait: behind other tasks on the pool it is drawn here.
        if (m_prepared.valid() && m_preparedKey == key &&
            m_prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            m_hero = m_prepared.get();
        else
            m_hero = drawHero(Icons::instance().hero.data(), key);
        m_heroKey = key;
        // Dropped after the first draw either way, so a result that comes too late is not used.
        m_prepared = {};
    }
    QPainter painter(this);
    painter.setOpacity(0.8);
    painter.drawImage(heroRect().topLeft(), m_hero);
}

} // namespace intro_page_impl
