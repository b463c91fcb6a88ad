/*
 * Shows who is typing in a room as a small overlay on its parent. Changes of the nick names, of
 * the current room and of the palette lead to adjust(), which throws the dots and the label away
 * and builds them again if there is something to show. Resizes of the parent or of the widget
 * itself lead to updateGeometry(), which only measures and places what is there. The two child
 * pointers clear themselves on deletion, so null means that nothing is shown.
 */
#include "impl/typing_indicator_widget.h"

#include "text_message_pane_texts.h"

#include "model.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "view_context.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "mlabel/m_label.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"
#include "small_widgets/typing_indicator.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace text_message_pane_impl {

TypingIndicatorWidget::TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext,
                                             QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    if (parent)
        parent->installEventFilter(this);
    new MPaletteFollower(this, [this] { adjust(); });
    // The line shows only in the current room: turning to a room where
    // somebody already types must show it without waiting for a change.
    connect(viewContext, &ViewContext::currentRoomChanged, this,
            [this](qlonglong currentRoomId, qlonglong oldCurrentRoomId) {
                if (currentRoomId == m_roomId || oldCurrentRoomId == m_roomId)
                    adjust();
            });
    connect(viewContext->model(), &Model::modelEvent, this, &TypingIndicatorWidget::onModelEvent);
    adjust();
}

// Starts from nothing each time, so that names, colour and font are taken anew. On the early
// returns both children stay deleted and the widget is hidden.
void TypingIndicatorWidget::adjust()
{
    delete m_dots;
    delete m_label;
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        hide();
        return;
    }
    const QString& nickNames = room->typingNickNames();
    if (room->roomId() != m_viewContext->currentRoomId() || nickNames.isEmpty()) {
        hide();
        return;
    }
    const QColor colour = MPalette::forObject(this)->link();
    m_dots = new TypingIndicator(this);
    m_dots->setColor(colour);
    m_label = new MLabel(this);
    m_label->setTextColor(colour);
    QFont labelFont = m_label->font();
    Typography::scaleFont(0.9, labelFont);
    m_label->setFont(labelFont);
    // The names come as one string, and a comma in it chooses the plural form: "Ann" gives "Ann is
    // typing...", "Ann, Ben" gives "Ann, Ben are typing...".
    const QString& form = nickNames.contains(u',') ? TextMessagePaneTexts::areTyping()
                                                   : TextMessagePaneTexts::isTyping();
    m_label->setText(form.arg(nickNames));
    // Children made while their parent is already visible stay hidden until they are shown
    // explicitly.
    m_dots->show();
    m_label->show();
    show();
    updateGeometry();
}

TypingIndicator* TypingIndicatorWidget::dots() const
{
    return m_dots;
}

MLabel* TypingIndicatorWidget::label() const
{
    return m_label;
}

// Sizes the widget to its text and puts it at the bottom-left of the parent. It hides the QWidget
// function of the same name, so calls in this class come here.
void TypingIndicatorWidget::updateGeometry()
{
    if (m_dots && m_label) {
        const DpiInfo dpi(this);
        const QFontMetrics metrics(m_label->font());
        m_dots->setFixedSize(dpi.scaled(QSize(20, 6)));
        m_label->setFixedSize(metrics.boundingRect(m_label->text()).size());
        const int gap = dpi.scaled(4);
        // At a scale of one, a label of 100 by 16 gives 100 + 20 + 2 * 4 = 128 by 16. With a
        // descent of 3 the dots stand at (4, 7), their lower edge on the text's baseline, and the
        // label starts at x = 28.
        setFixedSize(m_label->width() + m_dots->width() + 2 * gap,
                     std::max(m_dots->height(), m_label->height()));
        m_dots->move(gap, height() - m_dots->height() - metrics.descent());
        m_label->move(2 * gap + m_dots->width(), 0);
    }
    const QWidget* parent = parentWidget();
    if (!parent) {
        qCritical("No parent widget");
        return;
    }
    move(0, parent->height() - height());
}

bool TypingIndicatorWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The widget is in no layout here, so it must follow the parent's lower edge itself.
    if (watched == parent() && event->type() == QEvent::Resize)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

bool TypingIndicatorWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Setting a fixed size can cause another resize, but the next pass computes the same size and
    // the chain ends.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        updateGeometry();
    return handled;
}

void TypingIndicatorWidget::paintEvent(QPaintEvent*)
{
    // Partly transparent, so the messages under the line still show through.
    QColor base = palette().color(QPalette::Base);
    base.setAlphaF(0.4);
    QPainter(this).fillRect(rect(), base);
}

void TypingIndicatorWidget::onModelEvent(const ModelEvent& event)
{
    // The type is tested first, as the cast is valid for this kind of event only.
    if (event.type() == ModelEventType::TypingNickNamesUpdated &&
        static_cast<const TypingNickNamesUpdatedModelEvent&>(event).roomId() == m_roomId)
        adjust();
}

} // namespace text_message_pane_impl
