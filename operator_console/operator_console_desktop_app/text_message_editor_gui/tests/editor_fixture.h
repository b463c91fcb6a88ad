/*
 * Builds a real message editor on settings a test can change, and records the editor's signals as
 * text. A test declares an EditorFixture, whose settings object goes to the editor at creation,
 * and may attach an EditorSignalLog to compare the order of signals with expected strings. The
 * settings are public fields read at the moment of each call, so a changed field has an effect
 * only when the editor asks again. The fixture also reaches the inner text edit, for selections
 * and for its typing timer.
 */
#pragma once

#include "impl/text_edit.h"
#include "impl/text_message_editor_impl.h"
#include "text_message_editor_view_config.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>

// Settings the tests choose: the input pane's by default (symbolic
// emoticons, files and images accepted).
class FakeViewConfig : public TextMessageEditorViewConfig
{
public:
    // The two fonts differ in size, 11 against 14 points, which lets a test tell which one the
    // editor took.
    FakeViewConfig()
        : TextMessageEditorViewConfig(nullptr)
    {
        m_font.setPointSizeF(11);
        m_defaultFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        m_defaultFont.setPointSizeF(14);
    }

    EnterKeyBehavior enterKeyBehavior() const override { return m_enterKeyBehavior; }
    QFont font() const override { return m_font; }
    QFont defaultFont() const override { return m_defaultFont; }
    Qt::LayoutDirection layoutDirection() const override { return m_direction; }
    void setLayoutDirection(Qt::LayoutDirection direction) override { m_direction = direction; }
    bool isSymbolicEmoticonsUsed() const override { return m_symbolic; }
    bool isFilesAndImagesAccepted() const override { return m_filesAndImagesAccepted; }

    EnterKeyBehavior m_enterKeyBehavior{0};
    QFont m_font;
    QFont m_defaultFont;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    bool m_symbolic = true;
    bool m_filesAndImagesAccepted = true;
};

// Every signal of an editor, in order, as "name(argument)".
class EditorSignalLog
{
public:
    // The connections capture this but have the editor as their context, so they end with the
    // editor and not with the log. The log must stay alive, and in place, as long as the editor
    // can still emit.
    explicit EditorSignalLog(TextMessageEditor* editor)
    {
        QObject::connect(editor, &TextMessageEditor::sendOrUpdateMessage, editor,
                         [this](const QString& text) { add("send", text); });
        QObject::connect(editor, &TextMessageEditor::sendFiles, editor,
                         [this](const QStringList& paths) { add("files", paths.size()); });
        QObject::connect(editor, &TextMessageEditor::sendImage, editor,
                         [this](const QImage& image) { add("image", image.width()); });
        // This signal hands a result back to its emitter; the log answers false.
        QObject::connect(editor, &TextMessageEditor::editLastTextMessageRequested, editor, [this] {
            add("editLast");
            return false;
        });
        QObject::connect(editor, &TextMessageEditor::cancelTextMessageEditingRequested, editor,
                         [this] { add("cancel"); });
        QObject::connect(editor, &TextMessageEditor::typingStatusChanged, editor,
                         [this](bool on) { add("typing", on); });
        QObject::connect(editor, &TextMessageEditor::textChanged, editor,
                         [this] { add("textChanged"); });
        QObject::connect(editor, &TextMessageEditor::selectionChanged, editor,
                         [this] { add("selectionChanged"); });
        QObject::connect(editor, &TextMessageEditor::redoAvailable, editor,
                         [this](bool on) { add("redo", on); });
        QObject::connect(editor, &TextMessageEditor::undoAvailable, editor,
                         [this](bool on) { add("undo", on); });
    }

    // Those of the given names only.
    QStringList only(const QStringList& names) const
    {
        QStringList result;
        for (const QString& entry : entries) {
            // The name is the part before the first bracket: "send(a(b)" counts as "send", and an
            // entry without an argument is compared whole.
            if (names.contains(entry.section(u'(', 0, 0)))
                result.append(entry);
        }
        return result;
    }

    QStringList entries;

private:
    void add(const char* name, const QVariant& argument = QVariant())
    {
        // An empty text is still a valid QVariant, so it gives "send()", while a signal without an
        // argument gives the bare name. Both values go into one arg() call, so a "%1" inside a
        // message is not replaced again.
        entries.append(argument.isValid()
                           ? QStringLiteral("%1(%2)").arg(QLatin1String(name), argument.toString())
                           : QString::fromLatin1(name));
    }
};

// An editor on its own settings.
struct EditorFixture
{
    // The downcast relies on create() returning a TextMessageEditorImpl; a different class there
    // would make it undefined.
    EditorFixture()
        : editor(static_cast<text_message_editor_gui_impl::TextMessageEditorImpl*>(
              TextMessageEditor::create(&config, nullptr)))
        , textEdit(editor->textEdit())
    {}

    QTimer* typingTimer() const
    {
        // The timer has no name to search by, so it is known by being single-shot with the typing
        // timeout as its interval. The result is null if none matches.
        const QList<QTimer*> timers = textEdit->findChildren<QTimer*>();
        for (QTimer* timer : timers) {
            if (timer->isSingleShot() &&
                timer->interval() == text_message_editor_gui_impl::TextEdit::TypingTimeoutMs)
                return timer;
        }
        return nullptr;
    }

    void select(int from, int to)
    {
        // textCursor() returns a copy, so the selection takes effect only with setTextCursor().
        // The caret ends at to: select(3, 1) anchors at 3 and leaves the caret at 1.
        QTextCursor cursor = textEdit->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        textEdit->setTextCursor(cursor);
    }

    // The order of these members matters: config is built before the editor that receives its
    // address and destroyed after it. textEdit is borrowed from the editor and dangles once editor
    // is reset.
    FakeViewConfig config;
    std::unique_ptr<text_message_editor_gui_impl::TextMessageEditorImpl> editor;
    text_message_editor_gui_impl::TextEdit* textEdit;
};
