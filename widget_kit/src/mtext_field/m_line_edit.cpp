#include "mtext_field/m_line_edit.h"

#include "fonts/typography.h"

#include <QFontInfo>

MLineEdit::MLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    applyInputDefaults(this);
    setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}

void MLineEdit::applyInputDefaults(QLineEdit* editor)
{
    const Typography& typography = Typography::instance();
    // The family resolved, not an alias such as "Sans Serif": an alias is not
    // matched in a family list, and the emoji font's keycap digits would then
    // stand in for every digit.
    QFont input = typography.inputFont();
    input.setFamily(QFontInfo(input).family());
    editor->setFont(Typography::withFallbackFamilies(input, typography.emojiFont()));
    editor->setInputMethodHints(editor->inputMethodHints() | Qt::ImhSensitiveData |
                                Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}
