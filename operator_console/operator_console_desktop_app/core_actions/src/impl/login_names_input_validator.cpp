/*
 * Checks and tidies login names. The inherited length check runs first; a text that passes it goes
 * through character by character, where allowed characters are lower-cased and the others dropped.
 * The limits handed to the base class come back through minLength() and maxLength(), so the cut
 * and the hint follow the same two numbers.
 */
#include "impl/login_names_input_validator.h"

namespace core_actions_impl {

namespace {

constexpr int MinLoginNameLength = 1;
constexpr int MaxLoginNameLength = 20;

// Only ASCII: a character whose lower case merely looks Latin (the Kelvin
// sign, a dotted capital I) is refused by the login settings all the same.
bool isLoginNameCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
           c == QLatin1Char('-');
}

} // namespace

LoginNamesInputValidator::LoginNamesInputValidator(QObject* parent)
    : AbstractInputValidator(MinLoginNameLength, MaxLoginNameLength, parent)
{}

InputValidationResult LoginNamesInputValidator::validate(const QString& text)
{
    const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
    if (!lengthResult.isValid)
        return {false, text.left(maxLength()), lengthResult.message, lengthResult.messageColor};

    QString accepted;
    accepted.reserve(text.size());
    bool leftOut = false;
    for (const QChar c : text) {
        if (isLoginNameCharacter(c))
            accepted.append(c.toLower());
        else
            leftOut = true;
    }
    // One refused character makes the text invalid, yet the rest is still offered: "Ab c!" gives
    // "abc" with the message. A change of case alone is no mistake, so "Abc" is valid and gives
    // "abc".
    return {!leftOut, accepted,
            leftOut ? QStringLiteral("Use only Latin letters and numbers, '_' or '-'.") : QString(),
            lengthResult.messageColor};
}

QString LoginNamesInputValidator::hint()
{
    return QStringLiteral("Names in login credentials must be unique, from %1 to %2 characters "
                          "long, contain only Latin letters and numbers, '_' or '-'.")
        .arg(minLength())
        .arg(maxLength());
}

} // namespace core_actions_impl
