/*
 * Checks a text's length against inclusive limits and words the outcome in the display language.
 * validate() returns at the first limit broken, filling that limit into a translated template,
 * while hint() fills both into the range template. The templates are static and shared by all
 * validators; only the two limits belong to an object.
 */
#include "validation/abstract_input_validator.h"

#include "internationalization/tr.h"

namespace {

const QString kMessageColor = QStringLiteral("#ff0000");

} // namespace

AbstractInputValidator::AbstractInputValidator(int minLength, int maxLength, QObject* parent)
    : QObject(parent)
    , m_minLength(minLength)
    , m_maxLength(maxLength)
{}

InputValidationResult AbstractInputValidator::validate(const QString& input)
{
    // Both comparisons are strict, so with limits 1 and 20 the lengths 1 and 20 pass, while 0 and
    // 21 fail.
    if (input.size() < m_minLength)
        return {false, input, tooShortText().arg(m_minLength), kMessageColor};
    if (input.size() > m_maxLength)
        return {false, input, tooLongText().arg(m_maxLength), kMessageColor};
    // A valid result has an empty message but carries the same colour as a failure, so isValid has
    // to be tested, not the colour.
    return {true, input, QString(), kMessageColor};
}

QString AbstractInputValidator::hint()
{
    // The first arg() replaces %1 and the second %2, so the minimum must be passed first.
    return rangeText().arg(m_minLength).arg(m_maxLength);
}

const QString& AbstractInputValidator::rangeText()
{
    // The table is built once, on the first call, but toString() is called each time, so the text
    // can follow a later change of language.
    static const Tr tr{
        {Tr::German, "Das Feld muss zwischen %1 und %2 Zeichen lang sein."},
        {Tr::English, "The field must be from %1 to %2 characters long."},
        {Tr::French, "Le champ doit contenir entre %1 et %2 \u200B\u200Bcaractères."},
        {Tr::Russian, "Поле должно иметь длину от %1 до %2 символов."},
        {Tr::Turkish, "Alan %1 ile %2 karakter uzunluğunda olmalıdır."},
        {Tr::Chinese, "该字段的长度必须为 %1 到 %2 个字符。"},
    };
    return tr.toString();
}

const QString& AbstractInputValidator::tooLongText()
{
    static const Tr tr{
        {Tr::German, "Darf maximal %1 Zeichen lang sein"},
        {Tr::English, "Must be max %1 character(s) long"},
        {Tr::French, "Doit contenir au maximum %1 caractère(s)"},
        {Tr::Russian, "Должно быть не более %1 символов"},
        {Tr::Turkish, "En fazla %1 karakter uzunluğunda olmalıdır"},
        {Tr::Chinese, "长度不得超过 %1 个字符"},
    };
    return tr.toString();
}

const QString& AbstractInputValidator::tooShortText()
{
    static const Tr tr{
        {Tr::German, "Muss mindestens %1 Zeichen lang sein"},
        {Tr::English, "Must be min %1 character(s) long"},
        {Tr::French, "Doit comporter au moins %1 caractères"},
        {Tr::Russian, "Должно быть не менее %1 символов"},
        {Tr::Turkish, "En az %1 karakter uzunluğunda olmalıdır"},
        {Tr::Chinese, "长度必须至少为 %1 个字符"},
    };
    return tr.toString();
}
