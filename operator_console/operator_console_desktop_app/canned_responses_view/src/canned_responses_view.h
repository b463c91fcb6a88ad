#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// The account's canned responses as a searchable tree under a heading, kept in
// step with the model. A chosen response is inserted into the current chat's
// input field, sent to the current chat or copied to the clipboard; after each
// the view says so, so that a dialog holding it can close.
class CannedResponsesView : public QWidget
{
    Q_OBJECT

public:
    // Owned by the parent.
    static CannedResponsesView* create(ViewContext* viewContext, QWidget* parent);

    // Expands the response's title and makes it current; an unknown id does nothing.
    virtual void selectCannedResponse(const QString& cannedResponseId) = 0;
    // Of the first selected row: a folder's path ("Company/Sales"), or a title's
    // group text and path ("Operator/" without a path); "" otherwise.
    virtual QString currentPath() const = 0;

signals:
    void insertCannedResponseTextRequested(QString text);
    void cannedResponseItemActionPerformed();
    void currentPathChanged();

protected:
    explicit CannedResponsesView(QWidget* parent);
};
