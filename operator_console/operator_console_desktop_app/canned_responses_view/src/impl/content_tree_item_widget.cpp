/*
 * Builds the row shown under a title, with the response's preview above a line of buttons, and
 * handles their clicks and keys. Insert, Send and Copy leave through the tree's signals, while
 * Update goes out through the view context and Delete opens a confirmation dialog. A change of
 * room switches Insert and Send on or off and redirects the row's focus. The widget is also the
 * event filter of its own buttons, which lets it move focus among them and hand it back to the
 * tree.
 */
#include "impl/content_tree_item_widget.h"

#include "canned_responses_view_texts.h"
#include "graphics/dpi_info.h"
#include "impl/canned_response_delete_confirm_dialog.h"
#include "impl/canned_responses_layout_metrics.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/content_tree_item_widget_button_style.h"
#include "impl/content_tree_item_widget_text.h"
#include "main_window_actions.h"
#include "mbutton/m_button.h"
#include "overlay/overlay_widget.h"
#include "room.h"
#include "view_context.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace canned_responses_view_impl {

namespace {

constexpr int buttonSpacing = 16;
constexpr double contentTextPointSize = 9.0;

} // namespace

// The item must already sit in a CannedResponsesTreeView: the tree is taken from the item, cast
// without a check and asked for the row's index.
ContentTreeItemWidget::ContentTreeItemWidget(ViewContext* viewContext,
                                             const CannedResponse& response, ContentTreeItem* item)
    : QWidget(item->treeWidget())
    , m_viewContext(viewContext)
    , m_response(response)
    , m_tree(static_cast<CannedResponsesTreeView*>(item->treeWidget()))
    , m_index(m_tree->indexFromItem(item))
{
    setFocusPolicy(Qt::NoFocus);
    const DpiInfo dpiInfo(this);
    const CannedResponsesLayoutMetrics metrics = CannedResponsesLayoutMetrics::forDpi(dpiInfo);

    m_text = new ContentTreeItemWidgetText(this);
    m_text->setFocusPolicy(Qt::NoFocus);
    QFont textFont = m_text->font();
    textFont.setPointSizeF(contentTextPointSize);
    m_text->setFont(textFont);
    m_text->setText(response.text());

    auto* buttonRow = new QWidget(this);
    buttonRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_insert = addButton(CannedResponsesViewTexts::insert(), buttonRow);
    m_send = addButton(CannedResponsesViewTexts::send(), buttonRow);
    m_copy = addButton(CannedResponsesViewTexts::copy(), buttonRow);
    // For other owner types m_update and m_delete both stay null, so testing m_update is enough
    // for the pair.
    if (response.ownerType() == CannedResponseOwnerType::Operator) {
        m_update = addButton(CannedResponsesViewTexts::update(), buttonRow);
        m_delete = addButton(CannedResponsesViewTexts::deleteLabel(), buttonRow);
    }

    auto* layout = new QVBoxLayout(this);
    // Lines the preview up with the title's text above it.
    layout->setContentsMargins(metrics.indentation(item->level()) - metrics.spacing, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(0);
    textRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textRow->addWidget(m_text);
    layout->addLayout(textRow);

    auto* buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(dpiInfo.scaled(buttonSpacing));
    // Holds the button row at its size hint, so it does not stretch with the tree.
    buttonLayout->setSizeConstraint(QLayout::SetFixedSize);
    buttonLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Adding them in the order of buttons() keeps the order on screen the same as the order the
    // keys step through.
    for (MButton* button : buttons())
        buttonLayout->addWidget(button);
    layout->addWidget(buttonRow);

    // Each lambda keeps its own copy, so a click passes on the response's text as it was when the
    // row was built, not what the preview shows.
    const QString text = response.text();
    connect(m_insert, &QAbstractButton::clicked, this,
            [this, text] { emit tree()->insertCannedResponseTextRequested(text); });
    connect(m_send, &QAbstractButton::clicked, this,
            [this, text] { emit tree()->sendCannedResponseTextRequested(text); });
    connect(m_copy, &QAbstractButton::clicked, this,
            [this, text] { emit tree()->copyCannedResponseTextRequested(text); });
    if (m_update) {
        connect(m_update, &QAbstractButton::clicked, this, &ContentTreeItemWidget::onUpdateClicked);
        connect(m_delete, &QAbstractButton::clicked, this, &ContentTreeItemWidget::onDeleteClicked);
    }

    connect(viewContext, &ViewContext::currentRoomChanged, this,
            &ContentTreeItemWidget::onCurrentRoomChanged);
    // Sets the starting state, as the signal reports only later changes.
    onCurrentRoomChanged();
}

MButton* ContentTreeItemWidget::addButton(const QString& text, QWidget* row)
{
    auto* button = new MButton(text, row);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setButtonStyle(ContentTreeItemWidgetButtonStyle::instance());
    // A mouse click does not take the focus with this policy. The filter installed next is what
    // brings the button's key and focus events to eventFilter().
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    return button;
}

CannedResponsesTreeView* ContentTreeItemWidget::tree() const
{
    return m_tree;
}

QList<MButton*> ContentTreeItemWidget::buttons() const
{
    QList<MButton*> result{m_insert, m_send, m_copy};
    if (m_update)
        result << m_update << m_delete;
    return result;
}

void ContentTreeItemWidget::onCurrentRoomChanged()
{
    const Room* room = m_viewContext->currentRoom();
    const bool canUse = room && room->relationType() == RoomRelationType::Talker;
    m_insert->setEnabled(canUse);
    m_send->setEnabled(canUse);
    // Focus given to the row lands on a button that can be used: Insert when the operator talks in
    // the room, otherwise Copy, which does not depend on the room.
    setFocusProxy(canUse ? m_insert : m_copy);
}

void ContentTreeItemWidget::onUpdateClicked()
{
    // The action is triggered before the request goes out. Without main window actions the request
    // is still emitted.
    if (MainWindowActions* actions = m_viewContext->mainWindowActions())
        actions->showCannedResponsesAction()->trigger();
    emit m_viewContext->updateCannedResponseRequested(m_response.id());
}

void ContentTreeItemWidget::onDeleteClicked()
{
    QWidget* hostWindow = window();
    // Nothing is deleted here; the dialog gets the id and title and is laid over the whole window,
    // not just the tree.
    OverlayWidget::showWidget(new CannedResponseDeleteConfirmDialog(m_viewContext, m_response.id(),
                                                                    m_response.title(), hostWindow),
                              hostWindow);
}

bool ContentTreeItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QList<MButton*> all = buttons();
    // A row whose item is gone (the tree was rebuilt) only waits to be deleted.
    if (!all.contains(qobject_cast<MButton*>(watched)) || !m_index.isValid())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            CannedResponsesTreeView* treeView = tree();
            const QModelIndex here = m_index;
            // The reason matters: the focus-out branch below reacts only to TabFocusReason, so it
            // stays out of this move. Up then leads to the title directly above this row.
            treeView->setFocus(Qt::OtherFocusReason);
            treeView->setCurrentIndex(key == Qt::Key_Up ? treeView->indexAbove(here)
                                                        : treeView->indexBelow(here));
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Right || key == Qt::Key_Left) {
            const qsizetype focused =
                all.indexOf(qobject_cast<MButton*>(QApplication::focusWidget()));
            if (focused >= 0) {
                // Left steps by size - 1 instead of -1, so the sum never goes negative and the
                // remainder is a valid index. With five enabled buttons, Left on Insert gives (0 +
                // 4) % 5 = 4, Delete, and Tab on Delete gives (4 + 1) % 5 = 0, Insert.
                const qsizetype step = key == Qt::Key_Left ? all.size() - 1 : 1;
                all[(focused + step) % all.size()]->setFocus(Qt::TabFocusReason);
            }
            // Consumes the key even when no button has the focus, so Qt's own Tab handling does
            // not also move it. Shift+Tab arrives as Key_Backtab and is not caught here.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason &&
               !all.contains(qobject_cast<MButton*>(QApplication::focusWidget()))) {
        // When FocusOut arrives, QApplication::focusWidget() already names the new holder. Steps
        // between these buttons are therefore left alone, and a move out of the row with the Tab
        // reason ends in the tree.
        tree()->setFocus(Qt::OtherFocusReason);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace canned_responses_view_impl
