#pragma once

#include "html_util/href_token.h"

#include <QObject>

class QAction;
class QPoint;
class QSignalMapper;
class QWidget;

namespace text_message_editor_gui_impl {

class TextEdit;

// The entries of the editor's right-click menu: the six editing actions, then,
// over a misspelled word, "Add word to user dictionary" and the suggestions.
// A child of the menu widget, and gone with it.
class ContextMenu : public QObject
{
public:
    ContextMenu(const HrefToken& token, TextEdit* textEdit, QWidget* menuWidget);
    ~ContextMenu() override;

    // A fresh menu for the token under the click: the in-window menu or the
    // plain pop-up menu, as the view configuration says.
    static void showEditorContextMenu(const HrefToken& token, TextEdit* textEdit,
                                      const QPoint& globalPos);

private:
    void addAction(QAction* action);
    void addSeparator();
    void addSpellCheckEntries();
    void onAddWordTriggered();
    void onSuggestionChosen(const QString& suggestion);

    TextEdit* m_textEdit;
    QWidget* m_menuWidget;
    HrefToken m_wordToken;
    QSignalMapper* m_suggestionMapper;
};

} // namespace text_message_editor_gui_impl
