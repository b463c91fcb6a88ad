/*
 * Builds and shows the editor's right-click menu. The static entry point creates the kind of menu
 * widget the configuration asks for, hangs a ContextMenu on it, whose constructor adds the
 * entries, and only then pops it up. The spelling entries work on the word token kept from the
 * click. Because the text or the spell checker may change while the menu is open, their handlers
 * look both up again before acting.
 */
#include "impl/context_menu.h"

#include "context_menu/context_menu_base.h"
#include "icons/glyphs.h"
#include "impl/abstract_action.h"
#include "impl/spell_check_highlighter.h"
#include "impl/text_edit.h"
#include "mmenu/m_menu.h"
#include "text_message_editor_spell_checker.h"
#include "text_message_editor_texts.h"
#include "text_message_editor_view_config.h"

#include <QDebug>
#include <QMenu>
#include <QSignalMapper>
#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

ContextMenu::ContextMenu(const HrefToken& token, TextEdit* textEdit, QWidget* menuWidget)
    : QObject(menuWidget)
    , m_textEdit(textEdit)
    , m_menuWidget(menuWidget)
    , m_wordToken(token)
    , m_suggestionMapper(new QSignalMapper(this))
{
    addAction(new UndoAction(textEdit, this));
    addAction(new RedoAction(textEdit, this));
    addSeparator();
    addAction(new CutAction(textEdit, this));
    addAction(new CopyAction(textEdit, this));
    addAction(new PasteAction(textEdit, this));
    addSeparator();
    addAction(new SelectAllAction(textEdit, this));
    addSpellCheckEntries();
}

ContextMenu::~ContextMenu() = default;

void ContextMenu::showEditorContextMenu(const HrefToken& token, TextEdit* textEdit,
                                        const QPoint& globalPos)
{
    if (textEdit->viewConfig()->isPopupBoxMenuUsed()) {
        auto* menu = new MMenu(textEdit);
        // The pointer is not kept: the menu widget is the parent and deletes the object. The
        // constructor has added the entries by the time the menu pops up.
        new ContextMenu(token, textEdit, menu);
        menu->popup();
        return;
    }
    auto* menu = new ContextMenuBase(textEdit);
    new ContextMenu(token, textEdit, menu);
    menu->popup(globalPos);
}

void ContextMenu::addSpellCheckEntries()
{
    TextMessageEditorSpellChecker* checker = m_textEdit->spellCheckHighlighter()->spellChecker();
    // The order matters: the word is looked up only once the checker is known to exist and be
    // enabled and the token to be a non-empty plain word.
    if (!checker || !checker->isEnabled() || m_wordToken.isNull() ||
        m_wordToken.type() != HrefTokenType::None || m_wordToken.text().isEmpty() ||
        checker->isWordCorrect(m_wordToken.text()))
        return;
    addSeparator();
    auto* addWord = new MAction(Glyphs::plus(), TextMessageEditorTexts::addWordToUserDictionary(),
                                m_menuWidget);
    connect(addWord, &QAction::triggered, this, &ContextMenu::onAddWordTriggered);
    addAction(addWord);
    const QStringList suggestions = checker->suggestions(m_wordToken.text());
    for (const QString& suggestion : suggestions) {
        auto* action = new MAction(suggestion, m_menuWidget);
        // The mapper ties the suggestion's text to its action, so one slot serves them all and
        // receives the chosen word.
        m_suggestionMapper->setMapping(action, suggestion);
        // The overload without arguments finds the action through sender(), so the signal must be
        // connected directly to the mapper.
        connect(action, &QAction::triggered, m_suggestionMapper, qOverload<>(&QSignalMapper::map));
        addAction(action);
    }
    // Connected once, after the loop: a connection per suggestion would call the slot several
    // times for one click.
    connect(m_suggestionMapper, &QSignalMapper::mappedString, this,
            &ContextMenu::onSuggestionChosen);
}

void ContextMenu::addAction(QAction* action)
{
    if (auto* menu = qobject_cast<MMenu*>(m_menuWidget)) {
        menu->addAction(action);
    } else if (auto* menu = qobject_cast<QMenu*>(m_menuWidget)) {
        menu->addAction(action);
    } else {
        qCritical() << "Unknown context menu type:" << m_menuWidget->metaObject()->className();
        action->setParent(m_menuWidget);
    }
}

void ContextMenu::addSeparator()
{
    if (auto* menu = qobject_cast<MMenu*>(m_menuWidget))
        menu->addSection();
    else if (auto* menu = qobject_cast<QMenu*>(m_menuWidget))
        menu->addSeparator();
    else
        qCritical() << "Unknown context menu type:" << m_menuWidget->metaObject()->className();
}

void ContextMenu::onAddWordTriggered()
{
    SpellCheckHighlighter* highlighter = m_textEdit->spellCheckHighlighter();
    TextMessageEditorSpellChecker* checker = highlighter->spellChecker();
    // The checker can have been unset through setSpellChecker since the menu was built.
    if (!checker)
        return;
    checker->addWordToUserDictionary(m_wordToken.text());
    // The whole document is checked again, since the added word may be underlined in other
    // paragraphs too.
    highlighter->recheck();
}

void ContextMenu::onSuggestionChosen(const QString& suggestion)
{
    // The character count includes the final paragraph break: ten typed characters count as 11 and
    // the last cursor position is 10, so a word ending at 10 still passes and one ending at 11
    // does not.
    QTextDocument* document = m_textEdit->document();
    // The word must still be where the menu found it.
    if (m_wordToken.endPosition() >= document->characterCount())
        return;
    QTextCursor cursor(document);
    cursor.setPosition(m_wordToken.position());
    cursor.setPosition(m_wordToken.endPosition(), QTextCursor::KeepAnchor);
    // Catches edits that left the document long enough but moved or changed the word; replacing by
    // position alone would overwrite other text.
    if (cursor.selectedText() != m_wordToken.text())
        return;
    // The edit block holds the document's change signals back until the text edit's cursor stands
    // behind the inserted suggestion, so their receivers see the final cursor position.
    cursor.beginEditBlock();
    cursor.insertText(suggestion);
    m_textEdit->setTextCursor(cursor);
    cursor.endEditBlock();
}

} // namespace text_message_editor_gui_impl
