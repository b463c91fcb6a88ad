/*
 * Shows the general-information page in a text browser and rebuilds it when the visitor id, the
 * visitor pool or the palette changes. All three lead to refresh(), which builds the page at once
 * if the pane is visible. If it is hidden, refresh() blanks the page and sets m_stale, and
 * showEvent() does the building later.
 */
#include "impl/visitor_general_info_pane.h"

#include "visitor_details_view.h"

#include "links/link_opener.h"
#include "model.h"
#include "model_event.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"
#include "visitor_pool.h"

#include <QByteArray>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace visitor_details_view_impl {

VisitorGeneralInfoPane::VisitorGeneralInfoPane(Model* model, QWidget* parent)
    : QTextBrowser(parent)
    , m_model(model)
{
    setFrameShape(QFrame::NoFrame);
    // Links go to the shared opener, which refuses schemes other than the web's and mail's.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { LinkOpener::open(url); });
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    connect(model, &Model::modelEvent, this, &VisitorGeneralInfoPane::onModelEvent);
    connect(MPalette::forObject(this), &MPalette::changed, this, &VisitorGeneralInfoPane::refresh);
}

void VisitorGeneralInfoPane::setVisitorId(qint64 visitorId)
{
    // Stored before refresh(), which reads it through generateHtml().
    m_visitorId = visitorId;
    refresh();
}

QString VisitorGeneralInfoPane::generateHtml() const
{
    const Visitor* visitor = m_model->visitorPool()->findVisitorById(m_visitorId);
    if (!visitor)
        return QString();
    return VisitorDetailsView::generalInfoHtml(visitor, MPalette::forObject(this));
}

void VisitorGeneralInfoPane::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::VisitorPoolUpdated)
        refresh();
}

void VisitorGeneralInfoPane::refresh()
{
    if (isVisible()) {
        const QString html = generateHtml();
        // The same text again would lose the scroll position and the selection.
        if (html == m_lastHtml)
            return;
        setHtml(html);
        m_lastHtml = html;
        return;
    }
    // Already blanked and marked: further updates while hidden cost nothing.
    if (m_stale)
        return;
    m_stale = true;
    setHtml(QString());
    // Cleared along with the page, so that m_lastHtml keeps matching what the browser holds.
    m_lastHtml.clear();
}

void VisitorGeneralInfoPane::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    if (!m_stale)
        return;
    // Built directly and without the comparison in refresh(), since the page was blanked when it
    // went stale.
    m_stale = false;
    m_lastHtml = generateHtml();
    setHtml(m_lastHtml);
}

QVariant VisitorGeneralInfoPane::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource || name.scheme() != QLatin1String("data"))
        return QVariant();
    const QString data = name.toString(QUrl::FullyEncoded);
    const qsizetype comma = data.indexOf(QLatin1Char(','));
    // The part before the comma must end in ";base64", as in "data:image/png;base64,"; a data URL
    // without a comma or in another encoding yields no image.
    if (comma < 0 || !data.left(comma).endsWith(QLatin1String(";base64")))
        return QVariant();
    const QImage image =
        QImage::fromData(QByteArray::fromBase64(data.mid(comma + 1).toLatin1()), "PNG");
    return image.isNull() ? QVariant() : QVariant(image);
}

} // namespace visitor_details_view_impl
