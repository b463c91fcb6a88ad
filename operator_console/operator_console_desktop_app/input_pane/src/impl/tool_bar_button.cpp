#include "impl/tool_bar_button.h"

#include "impl/input_pane_icons.h"
#include "impl/input_pane_room.h"
#include "impl/select_emoticon_dialog.h"
#include "input_pane_texts.h"

#include "text_message_editor.h"

#include "main_window_actions.h"
#include "room_actions.h"
#include "room_to_image_preview_relations.h"
#include "view_context.h"

#include "graphics/color_util.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QAction>
#include <QEvent>
#include <QRegularExpression>

namespace input_pane_impl {

ToolBarButtonStyle* ToolBarButtonStyle::instance()
{
    static ToolBarButtonStyle style;
    return &style;
}

QColor ToolBarButtonStyle::backgroundColor(const MButton* button) const
{
    if (!button->testAttribute(Qt::WA_UnderMouse) || !button->isEnabled())
        return QColor(0, 0, 0, 0);
    const MPalette* palette = MPalette::forObject(button);
    const QColor overlay = palette->isDark() ? QColor(255, 255, 255, 0x10) : QColor(0, 0, 0, 0x10);
    QList<QColor> layers = {palette->isDark() ? palette->bg(3) : palette->bg(2), overlay};
    if (button->isDown())
        layers.append(overlay);
    return ColorUtil::blend(layers);
}

QSize ToolBarButtonStyle::iconSize() const
{
    return QSize(20, 20);
}

QMargins ToolBarButtonStyle::contentsMargins() const
{
    return QMargins(12, 4, 12, 4);
}

ToolBarButton::ToolBarButton(const SvgIcon& icon, QAction* action, QWidget* parent)
    : MButton(parent)
{
    setButtonStyle(ToolBarButtonStyle::instance());
    setAction(action, false);
    setIcon(icon);
}

ToolBarButton::ToolBarButton(QWidget* parent)
    : MButton(parent)
{
    setButtonStyle(ToolBarButtonStyle::instance());
}

SnippingToolButton::SnippingToolButton(QAction* action, QWidget* parent)
    : ToolBarButton(Glyphs::snippingTool(), action, parent)
{
    new MPaletteFollower(this, [this] { updateIcon(); });
    updateIcon();
}

void SnippingToolButton::changeEvent(QEvent* event)
{
    ToolBarButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateIcon();
}

void SnippingToolButton::updateIcon()
{
    const MPalette* palette = MPalette::forObject(this);
    const bool enabled = isEnabled();
    if (enabled && !palette->isDark()) {
        setIcon(Glyphs::snippingTool());
        return;
    }
    // Disabled: all black, which the button greys like its neighbours. Dark:
    // the dark strokes take the text colour, the red stays.
    static const QRegularExpression colourPattern(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    const QString svg = QString::fromUtf8(Glyphs::snippingTool().data());
    QString recoloured;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : colourPattern.globalMatch(svg)) {
        recoloured += QStringView(svg).mid(done, match.capturedStart() - done);
        const QColor colour(match.captured());
        if (!enabled)
            recoloured += QStringLiteral("#000000");
        else if (colour.lightness() < 128)
            recoloured += palette->text(0).name();
        else
            recoloured += match.captured();
        done = match.capturedEnd();
    }
    recoloured += QStringView(svg).mid(done);
    setIcon(SvgIcon::fromData(recoloured.toUtf8()));
}

ShowCannedResponsesButton::ShowCannedResponsesButton(ViewContext* viewContext, QWidget* parent)
    : ToolBarButton(parent)
    , m_viewContext(viewContext)
{
    setIcon(Icons::cannedResponses());
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The window's actions may be gone while the window closes.
        if (MainWindowActions* actions = m_viewContext->mainWindowActions())
            actions->showCannedResponsesAction()->trigger();
    });
}

SelectSmileyButton::SelectSmileyButton(TextMessageEditor* editor, QWidget* parent)
    : ToolBarButton(parent)
    , m_editor(editor)
{
    setIcon(Icons::selectSmiley());
    setToolTip(InputPaneTexts::selectSmiley());
    connect(this, &QAbstractButton::clicked, this, &SelectSmileyButton::openDialog);
}

void SelectSmileyButton::openDialog()
{
    const QPoint position = mapToGlobal(QPoint(0, height() - 1)) + QPoint(0, 1);
    auto* dialog = new SelectEmoticonDialog(position, this);
    connect(dialog, &SelectEmoticonDialog::emoticonSelected, m_editor,
            &TextMessageEditor::insertEmoticon);
}

ToggleImagePreviewButton::ToggleImagePreviewButton(qint64 roomId, ViewContext* viewContext,
                                                   QWidget* parent)
    : ToolBarButton(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    if (RoomActions* actions = viewContext->roomActions(roomId))
        setAction(actions->toggleRoomImagePreviewAction(), false);
    connect(viewContext, &ViewContext::roomToImagePreviewRelationsChanged, this,
            &ToggleImagePreviewButton::onRoomToImagePreviewRelationsChanged);
    updateIcon();
}

void ToggleImagePreviewButton::onRoomToImagePreviewRelationsChanged(qlonglong roomId)
{
    if (roomId == m_roomId)
        updateIcon();
}

void ToggleImagePreviewButton::updateIcon()
{
    if (!findRoomOrLog(m_viewContext, m_roomId))
        return;
    setIcon(m_viewContext->roomToImagePreviewRelations()->isImagePreviewShown(m_roomId)
                ? Icons::showImagePreviews()
                : Icons::hideImagePreviews());
}

} // namespace input_pane_impl
