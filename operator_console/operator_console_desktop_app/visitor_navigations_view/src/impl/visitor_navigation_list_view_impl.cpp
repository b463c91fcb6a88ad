/*
 * Shows one visitor's page visits as rich text: time of entry, time spent, current page and the
 * list of pages. The widget keeps only the visitor's id. Choosing a visitor, a pool event about
 * that visitor or a palette change leads to rebuild(), which looks the visitor up again, has
 * html() compose the whole text and then spaces its blocks. Id 0 stands for no visitor.
 */
#include "impl/visitor_navigation_list_view_impl.h"

#include "visitor_navigations_view_texts.h"

#include "model.h"
#include "visitor.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "links/link_opener.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"
#include "time/clock.h"

#include <QDateTime>
#include <QLocale>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace visitor_navigations_view_impl {

namespace {

QString bold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}

QString timeText(qint64 utcMillis)
{
    // UTC milliseconds become the operator's local time of day, in the short format of the default
    // locale; the date is dropped.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(utcMillis).toLocalTime().time(),
                              QLocale::ShortFormat);
}

// Total hours: a visit of more than a day keeps counting.
QString durationText(qint64 millis)
{
    // A negative span, as when the clocks disagree, counts as 0, and leftover seconds are cut off.
    // 93784000 ms are 1563 minutes, shown as "26 h 03 min".
    const qint64 minutes = qMax<qint64>(millis, 0) / 60000;
    return QStringLiteral("%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

VisitorNavigationListViewImpl::VisitorNavigationListViewImpl(Model* model, QWidget* parent)
    : VisitorNavigationsView(parent)
    , m_model(model)
    , m_textBrowser(new QTextBrowser(this))
{
    m_textBrowser->setFrameStyle(0);
    // Page addresses come from the visitor's browser: only the shared opener opens them.
    m_textBrowser->setOpenLinks(false);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { LinkOpener::open(url); });
    m_textBrowser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_textBrowser));
    m_textBrowser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_textBrowser));
    m_textBrowser->viewport()->setAutoFillBackground(false);
    QFont font = m_textBrowser->font();
    font.setPointSizeF(9.75);
    m_textBrowser->setFont(font);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.scaled(6), dpi.scaled(4), dpi.scaled(6), dpi.scaled(4));
    layout->addWidget(m_textBrowser);

    // No text is built here; the browser stays empty until the first rebuild.
    connect(model, &Model::modelEvent, this, &VisitorNavigationListViewImpl::onModelEvent);
    // The colours are written into the HTML itself, so a palette change needs new text, not just a
    // repaint.
    connect(MPalette::forObject(this), &MPalette::changed, this,
            &VisitorNavigationListViewImpl::rebuild);
}

void VisitorNavigationListViewImpl::setVisitorId(qint64 visitorId)
{
    m_visitorId = visitorId;
    rebuild();
}

void VisitorNavigationListViewImpl::onModelEvent(const ModelEvent& event)
{
    // The type check must precede the cast below, which is valid only for this event type.
    if (m_visitorId == 0 || event.type() != ModelEventType::VisitorPoolUpdated)
        return;
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    // Deletions are looked at first, so an id in both lists clears the view. After setVisitorId(0)
    // further pool events are ignored until another visitor is set.
    for (const Visitor& deleted : poolEvent.deletedVisitors()) {
        if (deleted.visitorId() == m_visitorId) {
            setVisitorId(0);
            return;
        }
    }
    for (const Visitor& updated : poolEvent.oldUpdatedVisitors()) {
        // The entry serves only to match the id; rebuild() reads the current data from the pool,
        // hence the check that the visitor is still there.
        if (updated.visitorId() == m_visitorId &&
            m_model->visitorPool()->containsVisitor(m_visitorId)) {
            rebuild();
            return;
        }
    }
}

QString VisitorNavigationListViewImpl::html(const Visitor* visitor, qint64 nowUtcMillis) const
{
    const MPalette* palette = MPalette::forObject(this);
    const QString textColour = palette->text(2).name(QColor::HexArgb);
    const QString linkColour = palette->link().name(QColor::HexRgb);
    const auto colored = [&textColour](const QString& text) -> QString {
        return QStringLiteral("<font color=") + textColour + QStringLiteral(">") + text +
               QStringLiteral("</font>");
    };
    // The address is the visitor's browser's: markup in it stays text.
    const auto pageLink = [&linkColour](const QString& url) -> QString {
        const QString escaped = HtmlUtil::escape(url);
        return QStringLiteral("<a style=\"color:") + linkColour + QStringLiteral("\" href=\"") +
               escaped + QStringLiteral("\">") + escaped + QStringLiteral("</a>");
    };

    // A null visitor is treated like one without pages: "00:00", 0 pages, "0 h 00 min" and an
    // empty link.
    const QList<WebPage> pages = visitor ? visitor->navigations().pages() : QList<WebPage>();
    const QString entered =
        pages.isEmpty() ? QStringLiteral("00:00") : timeText(pages.first().openedUtcMillis());
    // Counted from the opening of the first page up to now, so it is right at the time of a
    // rebuild and does not tick in between.
    const qint64 spent = pages.isEmpty() ? 0 : nowUtcMillis - pages.first().openedUtcMillis();

    QString html =
        QStringLiteral("<div><div>") + colored(VisitorNavigationsViewTexts::enteredAt()) +
        bold(entered) + QStringLiteral("</div><div>") +
        colored(VisitorNavigationsViewTexts::visited() + QLatin1Char(' ')) +
        bold(QString::number(pages.size())) +
        colored(QLatin1Char(' ') + VisitorNavigationsViewTexts::pagesIn() + QLatin1Char(' ')) +
        bold(durationText(spent)) + QStringLiteral("</div><div>") +
        colored(VisitorNavigationsViewTexts::currentPage() + QLatin1Char(' ')) +
        pageLink(pages.isEmpty() ? QString() : pages.last().url()) + QStringLiteral("</div><div>") +
        colored(VisitorNavigationsViewTexts::visitedPages());
    // Newest page first. The index is signed, so an empty list starts at -1 and adds nothing. The
    // label is the page's own number plus one, not its place in the list.
    for (qsizetype i = pages.size() - 1; i >= 0; --i)
        html += QStringLiteral("<div>") + bold(QString::number(pages[i].pageNumber() + 1)) +
                QStringLiteral("&nbsp;&nbsp;") + pageLink(pages[i].url()) +
                QStringLiteral("</div>");
    html += QStringLiteral("</div></div>");
    return html;
}

void VisitorNavigationListViewImpl::rebuild()
{
    const Visitor* visitor = m_model->visitorPool()->findVisitorById(m_visitorId);
    // setHtml replaces the whole document and its block formats, so the margins below must be set
    // again after each call.
    m_textBrowser->setHtml(html(visitor, Clock::currentMSecsSinceEpoch()));
    // The lines stand apart by a margin under every block.
    const int margin = DpiInfo(this).scaled(4);
    QTextCursor cursor(m_textBrowser->document());
    for (QTextBlock block = m_textBrowser->document()->begin(); block.isValid();
         block = block.next()) {
        cursor.setPosition(block.position());
        // Starts from the block's present format and changes only the margin, which keeps what the
        // HTML set.
        QTextBlockFormat format = block.blockFormat();
        format.setBottomMargin(margin);
        cursor.setBlockFormat(format);
    }
}

} // namespace visitor_navigations_view_impl
