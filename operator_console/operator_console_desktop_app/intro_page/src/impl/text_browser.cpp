/*
 * Shows the HTML given by the pages and turns link clicks into actions. setBodyHtml() wraps a body
 * in a document that carries the palette's link colour. A click arrives at onAnchorClicked(),
 * which compares the address with the known commands before it hands it to the opener.
 */
#include "impl/text_browser.h"

#include "core_actions.h"
#include "profile.h"
#include "view_context.h"

#include "links/link_opener.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"

#include <QAction>
#include <QPalette>
#include <QUrl>

namespace intro_page_impl {

TextBrowser::TextBrowser(ViewContext* context, QWidget* parent)
    : QTextBrowser(parent)
    , m_viewContext(context)
{
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setFrameShape(QFrame::NoFrame);

    const MPalette* mpalette = MPalette::forObject(parent);
    QPalette palette = mpalette->palette();
    palette.setColor(QPalette::All, QPalette::Base, mpalette->bg(1));
    palette.setColor(QPalette::All, QPalette::Text, mpalette->text(1));
    palette.setColor(QPalette::All, QPalette::Highlight, mpalette->accent());
    setPalette(palette);

    // Without this QTextBrowser would try to load a clicked address as its next document;
    // anchorClicked is emitted all the same.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TextBrowser::onAnchorClicked);
}

// The body goes in as markup, and the link colour is fixed at this call.
void TextBrowser::setBodyHtml(const QString& body)
{
    const QString link = MPalette::forObject(this)->link().name(QColor::HexArgb);
    setHtml(QStringLiteral("<html><head><style>* {font-size: 10pt;}a {color: ") + link +
            QStringLiteral(";}</style></head><body>") + body + QStringLiteral("</body></html>"));
}

void TextBrowser::onAnchorClicked(const QUrl& url)
{
    // QUrl lowers only scheme and host: "http://cmd/LOGIN" is no command.
    const QString address = url.toString();
    // A command matched while there are no core actions does nothing; it does not fall through to
    // the opener.
    CoreActions* coreActions = m_viewContext->coreActions();
    if (address == QLatin1String("http://cmd/login")) {
        if (coreActions)
            coreActions->loginLogoutAction()->trigger();
    } else if (address == QLatin1String("http://cmd/live-update")) {
        if (coreActions)
            coreActions->checkForNewVersionAction()->trigger();
    } else if (address == QLatin1String("http://cmd/check-proxy-settings")) {
        m_viewContext->profile()->showOptionsWidget(QStringLiteral("NetworkProxyConfig"));
    } else {
        LinkOpener::open(url);
    }
}

} // namespace intro_page_impl
