#pragma once

#include "enter_key_behavior.h"

#include <QFont>
#include <QObject>

// What the message editor reads of its settings.
class TextMessageEditorViewConfig : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageEditorViewConfig(QObject* parent);
    ~TextMessageEditorViewConfig() override;

    // Read at every key press.
    virtual EnterKeyBehavior enterKeyBehavior() const = 0;
    virtual QFont font() const = 0;
    // The font shown while the editor is asked to use its default font.
    virtual QFont defaultFont() const = 0;
    virtual Qt::LayoutDirection layoutDirection() const = 0;
    virtual void setLayoutDirection(Qt::LayoutDirection direction) = 0;
    // Emoticons are inserted and exported as their typed codes.
    virtual bool isSymbolicEmoticonsUsed() const = 0;
    // Pasted or dropped files and images are sent.
    virtual bool isFilesAndImagesAccepted() const = 0;
    // The context menu is the in-window menu rather than the plain one.
    virtual bool isPopupBoxMenuUsed() const;

signals:
    // Any value above may have changed.
    void updated();
};
