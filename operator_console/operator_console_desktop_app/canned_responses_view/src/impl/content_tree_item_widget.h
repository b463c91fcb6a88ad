#pragma once

#include "canned_response.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QWidget>

class MButton;
class ViewContext;

namespace canned_responses_view_impl {

class CannedResponsesTreeView;
class ContentTreeItem;
class ContentTreeItemWidgetText;

// The content row under a title: a two-line preview and the buttons Insert,
// Send and Copy, plus Update and Delete for the operator's own responses.
// Arrow keys and Tab move between the buttons; Up and Down go back to the tree.
class ContentTreeItemWidget : public QWidget
{
    Q_OBJECT

public:
    // The item's tree becomes the parent.
    ContentTreeItemWidget(ViewContext* viewContext, const CannedResponse& response,
                          ContentTreeItem* item);

    ContentTreeItemWidgetText* textWidget() const { return m_text; }
    MButton* insertButton() const { return m_insert; }
    MButton* sendButton() const { return m_send; }
    MButton* copyButton() const { return m_copy; }
    // Null unless the operator owns the response.
    MButton* updateButton() const { return m_update; }
    MButton* deleteButton() const { return m_delete; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onCurrentRoomChanged();

private:
    MButton* addButton(const QString& text, QWidget* row);
    CannedResponsesTreeView* tree() const;
    // Insert, Send, Copy, then Update and Delete when shown.
    QList<MButton*> buttons() const;
    void onUpdateClicked();
    void onDeleteClicked();

    ViewContext* m_viewContext;
    CannedResponse m_response;
    CannedResponsesTreeView* m_tree;
    // The tree deletes its items before their widgets (those go later), so
    // the row is found through its index, which goes invalid with the item.
    QPersistentModelIndex m_index;
    ContentTreeItemWidgetText* m_text;
    MButton* m_insert;
    MButton* m_send;
    MButton* m_copy;
    MButton* m_update = nullptr;
    MButton* m_delete = nullptr;
};

} // namespace canned_responses_view_impl
