/*
 * Shows the network replies in progress, one to a line, in a text browser stripped of frame,
 * scroll bars and background. Each update sets the whole text anew and then limits the height to
 * that of the text.
 */
#include "impl/in_progress_network_replies_view.h"

#include "network_diagnostics.h"

#include "html_util/html_util.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace network_gui_impl {

InProgressNetworkRepliesView::InProgressNetworkRepliesView(NetworkDiagnostics* diagnostics,
                                                           QWidget* parent)
    : DiagnosticsView(QStringLiteral(" In Progress Network Replies "), diagnostics,
                      new QTextBrowser, parent)
    , m_browser(static_cast<QTextBrowser*>(content()))
{
    m_browser->setWordWrapMode(QTextOption::NoWrap);
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->viewport()->setAutoFillBackground(false);
    updateContent();
}

void InProgressNetworkRepliesView::updateContent()
{
    QStringList lines;
    // Escaped because the lines are set as HTML, where a "<" or "&" in a reply's text would be
    // read as markup.
    for (const QString& text : diagnostics()->networkReplies())
        lines.append(HtmlUtil::escape(text));
    m_browser->setHtml(lines.join(QStringLiteral("<br/>")));
    // A browser never shown has laid nothing out, and its document would
    // measure 0 high.
    if (m_browser->document()->textWidth() <= 0)
        m_browser->document()->setTextWidth(m_browser->viewport()->width());
    // Only the height is limited; QWIDGETSIZE_MAX leaves the width free. A document 50.6 high
    // gives a limit of 51.
    m_browser->setMaximumSize(QWIDGETSIZE_MAX,
                              int(std::lround(m_browser->document()->size().height())));
}

} // namespace network_gui_impl
