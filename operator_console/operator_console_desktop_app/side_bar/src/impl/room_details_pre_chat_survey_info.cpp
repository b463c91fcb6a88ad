/*
 * Builds and refreshes the visitor's section of the room details as three stacked blocks: pre-chat
 * lines, custom lines and two links. The field setters drop a block's old lines and make new ones,
 * while the link setters refill labels that live as long as the widget. Every setter, like
 * clear(), ends in updateVisibility(), which hides what is empty and, when nothing is left, the
 * widget itself. Pre-chat fields must be set before custom ones, which are compared with them
 * once, on arrival.
 */
#include "room_details_pre_chat_survey_info.h"

#include "room_details_metrics.h"
#include "room_details_text_label.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"

#include <QVBoxLayout>

#include <algorithm>

namespace side_bar_impl {

namespace {

// The top margin stays 0 so that the gap between two blocks comes from the upper one's bottom
// margin alone. outer takes ownership of the block.
QVBoxLayout* createBlock(QVBoxLayout* outer, int bottomMargin)
{
    const RoomDetailsMetrics& metrics = roomDetailsMetrics();
    auto* block = new QVBoxLayout;
    block->setContentsMargins(metrics.margins.left(), 0, metrics.margins.right(), bottomMargin);
    block->setSpacing(metrics.spacing);
    outer->addLayout(block);
    return block;
}

} // namespace

RoomDetailsPreChatSurveyInfo::RoomDetailsPreChatSurveyInfo(QWidget* parent)
    : QWidget(parent)
    , m_calledFromLabel(new RoomDetailsTextLabel(this))
    , m_currentPageLabel(new RoomDetailsTextLabel(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    const int bottom = roomDetailsMetrics().margins.bottom();
    m_preChatLayout = createBlock(outer, roomDetailsMetrics().spacing);
    m_customLayout = createBlock(outer, bottom);
    QVBoxLayout* links = createBlock(outer, bottom);
    links->addWidget(m_calledFromLabel);
    links->addWidget(m_currentPageLabel);
    updateVisibility();
}

// The key goes in as markup and the value escaped, so an angle bracket in a value reads as text.
// The caller must place the line in a layout and show it, or delete it.
RoomDetailsTextLabel* RoomDetailsPreChatSurveyInfo::createLine(const QPair<QString, QString>& field)
{
    auto* line = new RoomDetailsTextLabel(this);
    line->setHtml(QStringLiteral("<p>") + field.first + QLatin1Char(' ') +
                  HtmlUtil::escape(field.second) + QStringLiteral("</p>"));
    return line;
}

void RoomDetailsPreChatSurveyInfo::dropLines(QList<RoomDetailsTextLabel*>& lines)
{
    for (RoomDetailsTextLabel* line : lines) {
        // Hiding takes the line out of the layout's reckoning at once; deleteLater() waits for the
        // event loop.
        line->hide();
        line->deleteLater();
    }
    lines.clear();
}

void RoomDetailsPreChatSurveyInfo::setPreChatFields(const Fields& fields)
{
    dropLines(m_preChatLines);
    for (const auto& field : fields) {
        RoomDetailsTextLabel* line = createLine(field);
        m_preChatLayout->addWidget(line);
        line->show();
        m_preChatLines.append(line);
    }
    updateVisibility();
}

// Compares plain text, so a custom "City: Rome" is dropped when a pre-chat line reads "City:
// Rome", even if the key's markup differs. Custom fields are not compared with one another.
void RoomDetailsPreChatSurveyInfo::setCustomFields(const Fields& fields)
{
    dropLines(m_customLines);
    for (const auto& field : fields) {
        RoomDetailsTextLabel* line = createLine(field);
        const bool shownAlready = std::any_of(
            m_preChatLines.cbegin(), m_preChatLines.cend(),
            [line](const RoomDetailsTextLabel* other) { return line->hasSameText(other); });
        if (shownAlready) {
            // Never shown, so no menu can be open over it.
            delete line;
            continue;
        }
        m_customLayout->addWidget(line);
        line->show();
        m_customLines.append(line);
    }
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::setCalledFrom(const QString& html)
{
    m_calledFromLabel->setHtml(html);
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::setCurrentPage(const QString& html)
{
    m_currentPageLabel->setHtml(html);
    updateVisibility();
}

void RoomDetailsPreChatSurveyInfo::clear()
{
    dropLines(m_preChatLines);
    dropLines(m_customLines);
    m_calledFromLabel->clear();
    m_currentPageLabel->clear();
    updateVisibility();
}

QString RoomDetailsPreChatSurveyInfo::text() const
{
    QString text;
    for (const RoomDetailsTextLabel* line : m_preChatLines)
        text += line->toPlainText() + QLatin1Char('\n');
    for (const RoomDetailsTextLabel* label : {m_calledFromLabel, m_currentPageLabel}) {
        if (!label->toPlainText().isEmpty())
            text += label->toPlainText() + QLatin1Char('\n');
    }
    return text;
}

void RoomDetailsPreChatSurveyInfo::updateVisibility()
{
    QMargins margins = m_customLayout->contentsMargins();
    // Without custom lines the block must take no height, or an empty gap would stand above the
    // links.
    margins.setBottom(m_customLines.isEmpty() ? 0 : DpiInfo(this).scaled(4));
    m_customLayout->setContentsMargins(margins);
    bool anyShown = !m_preChatLines.isEmpty() || !m_customLines.isEmpty();
    for (RoomDetailsTextLabel* label : {m_calledFromLabel, m_currentPageLabel}) {
        // Judged by the text and not by isVisible(), which is false for a child while its parent
        // is hidden. Markup that yields no text counts as empty.
        const bool shown = !label->toPlainText().isEmpty();
        label->setVisible(shown);
        anyShown = anyShown || shown;
    }
    // Shown without a parent it would open as a window of its own.
    if (anyShown && !parentWidget())
        return;
    setVisible(anyShown);
}

} // namespace side_bar_impl
