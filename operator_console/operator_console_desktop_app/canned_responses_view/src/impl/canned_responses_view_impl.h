#pragma once

#include "canned_responses_view.h"
#include "config_section_data.h"

class ModelEvent;
class QTreeWidgetItem;

namespace canned_responses_view_impl {

class CannedResponsesSearch;
class CannedResponsesTreeView;

class CannedResponsesViewImpl : public CannedResponsesView
{
    Q_OBJECT

public:
    CannedResponsesViewImpl(ViewContext* viewContext, QWidget* parent);

    void selectCannedResponse(const QString& cannedResponseId) override;
    QString currentPath() const override;

    CannedResponsesSearch* searchField() const { return m_search; }
    CannedResponsesTreeView* tree() const { return m_tree; }

    // Insert and send need a current room the operator talks in; the
    // keyboard actions go through these too.
    void insertText(const QString& text);
    void sendText(const QString& text);

private slots:
    void onModelEvent(const ModelEvent& event);
    void onSearchChanged();
    void onCannedResponseTextSendRequested(const QString& text);
    void onCannedResponseTextInsertRequested(const QString& text);
    void onCannedResponseTextCopyRequested(const QString& text);
    void updateWindowTitle();

private:
    void rebuildTree(bool keepTreeState);
    QList<QTreeWidgetItem*> allItems() const;
    void saveTreeState();
    void restoreTreeState();
    bool hasTalkerRoom() const;

    ViewContext* m_viewContext;
    // In memory only: the expanded rows and the selected row of the last rebuild.
    ConfigSectionData m_treeState;
    CannedResponsesSearch* m_search;
    CannedResponsesTreeView* m_tree;
};

} // namespace canned_responses_view_impl
