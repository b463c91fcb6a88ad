/*
 * Counts the texts of a room that have waited too long for the server and shows the number, or
 * hides when there are none. adjust() does the whole work: it runs at construction, on changes of
 * the room's waiting texts, on palette changes and on the timer. The timer is needed because a
 * text comes of age without any event to tell of it.
 */
#include "impl/waiting_for_server_line.h"

#include "text_message_pane_texts.h"

#include "view_context.h"
#include "waiting_texts.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "mlabel/m_label.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"
#include "time/clock.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

namespace text_message_pane_impl {

WaitingForServerLine::WaitingForServerLine(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_label(new MLabel(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &WaitingForServerLine::onTimeout);
    // Whole in a narrow pane: the count is what the operator needs to read.
    m_label->setWordWrap(true);
    QFont labelFont = m_label->font();
    Typography::scaleFont(0.9, labelFont);
    m_label->setFont(labelFont);
    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.scaled(8), dpi.scaled(3), dpi.scaled(8), dpi.scaled(3));
    layout->addWidget(m_label, 1);
    new MPaletteFollower(this, [this] { adjust(); });
    connect(viewContext->waitingTexts(), &WaitingTexts::changed, this, [this](qlonglong roomId) {
        if (roomId == m_roomId)
            adjust();
    });
    adjust();
}

void WaitingForServerLine::onTimeout()
{
    adjust();
}

// Counts the overdue texts and arms the timer for the next one. The first text still too young
// sets the delay, which is the shortest one as long as the texts come oldest first.
void WaitingForServerLine::adjust()
{
    const qint64 now = Clock::monotonicMillis();
    int count = 0;
    qint64 nextDueMillis = -1;
    for (const WaitingTexts::Text& text : m_viewContext->waitingTexts()->texts(m_roomId)) {
        const qint64 waited = now - text.sentAtMillis;
        if (waited >= showAfterMillis) {
            ++count;
        } else if (nextDueMillis == -1) {
            // With now at 10000 and texts sent at 7000, 9000 and 9500, the first counts, the
            // second is due in 2000 - 1000 = 1000 ms, and the third is left to a later run.
            nextDueMillis = showAfterMillis - waited;
        }
    }
    // Done before the early return below, since a line with nothing to show yet must still wake up
    // when a text comes of age.
    if (nextDueMillis == -1)
        m_timer->stop();
    else
        m_timer->start(int(nextDueMillis));
    if (count == 0) {
        hide();
        return;
    }
    m_label->setTextColor(MPalette::forObject(this)->orange());
    m_label->setText(TextMessagePaneTexts::waitingForTheServer().arg(count));
    show();
    update();
}

void WaitingForServerLine::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->isDark() ? palette->bg(1) : palette->bg(0));
}

} // namespace text_message_pane_impl
