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
#include <QVBoxLayout>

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
}

QRect SteadyOfflinePage::heroRect() const
{
    const DpiInfo dpi(this);
    return QRect(QPoint(dpi.scaled(20), dpi.scaled(20)), dpi.scaled(m_heroSize));
}

void SteadyOfflinePage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(0.8);
    QString source = QString::fromUtf8(Icons::instance().hero.data());
    if (MPalette::forObject(this)->isDark())
        source.replace(QLatin1String("#202020"), QLatin1String("#f0f0f0"));
    const QRect rect = heroRect();
    const DpiInfo dpi(this);
    // The rectangle is already scaled: only the device pixel ratio remains.
    const QImage hero = SvgIcon::fromData(source.toUtf8())
                            .toImage(QSizeF(rect.size()), DpiInfo(96, 96, dpi.devicePixelRatio()),
                                     Qt::IgnoreAspectRatio);
    painter.drawImage(rect.topLeft(), hero);
}

} // namespace intro_page_impl
