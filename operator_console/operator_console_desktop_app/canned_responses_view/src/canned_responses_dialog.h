#pragma once

#include <QDialog>

class SplitterWidget;
class ViewContext;

// The canned responses window of one main window: the view of the responses
// above, the editing panel below, with a strip between them that hides and
// shows the panel. Closing only hides it; an insert, send or copy closes it
// after telling the main window. It keeps its geometry under the profile's
// UI preferences "CannedResponsesDialog", notes there at Exit whether it is
// open, and opens again after its creation when it was.
class CannedResponsesDialog : public QDialog
{
    Q_OBJECT

public:
    // A top-level window; `paletteSource` (the main window) only decides the
    // palette it follows.
    CannedResponsesDialog(ViewContext* viewContext, QObject* paletteSource);
    ~CannedResponsesDialog() override;

    SplitterWidget* splitter() const { return m_splitter; }

signals:
    void insertCannedResponseTextRequested(QString text);
    void cannedResponseItemActionPerformed();

private slots:
    void saveState();
    void loadState();

private:
    ViewContext* m_viewContext;
    SplitterWidget* m_splitter;
};
