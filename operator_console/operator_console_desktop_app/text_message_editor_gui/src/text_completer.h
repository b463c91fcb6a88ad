#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QTextDocument;
class QWidget;

// A word completer for the message editor: the editor reports every cursor
// move and hands over the list keys while the completer's list is shown; the
// completer answers a chosen completion with complete(). Owned by whoever
// made it.
class TextCompleter : public QObject
{
    Q_OBJECT

public:
    explicit TextCompleter(QObject* parent = nullptr);
    ~TextCompleter() override;

    // The cursor moved; the completer may show, move or hide its list near
    // cursorRect (in the text edit's viewport coordinates).
    virtual void updateForCursor(QWidget* textEdit, const QRect& cursorRect,
                                 QTextDocument* document, int cursorPosition) = 0;
    // The list is shown and takes Escape, Tab, Return, Enter, Up and Down.
    virtual bool isPopupShown() const = 0;
    virtual void acceptSelection() = 0;
    virtual void selectNext() = 0;
    virtual void selectPrevious() = 0;
    // Hides the list, taking nothing.
    virtual void cancel() = 0;

signals:
    // Replace the text from startPos to the cursor by completedText.
    void complete(int startPos, QString completedText);
};
