#include "mtext_field/m_line_edit.h"

#include "fonts/typography.h"

MLineEdit::MLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    applyInputDefaults(this);
    setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}

void MLineEdit::applyInputDefaults(QLineEdit* editor)
{
    const Typography& typography = Typography::instance();
    editor->setFont(
        Typography::withFallbackFamilies(typography.inputFont(), typography.emojiFont()));
    editor->setInputMethodHints(editor->inputMethodHints() | Qt::ImhSensitiveData |
                                Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}
