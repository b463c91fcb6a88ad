/*
 * Checks a typed profile name for its length, characters, blanks and clashes with the profiles in
 * the configuration. validate() stops at the first rule broken and returns that rule's message; an
 * empty message is what marks the name as valid.
 */
#include "profile_name_input_validator.h"

#include "impl/profile_manager_texts.h"

#include "application_config.h"
#include "profile.h"

#include <algorithm>

using profile_manager_impl::ProfileManagerTexts;

namespace {

constexpr int MinProfileNameLength = 1;
constexpr int MaxProfileNameLength = 32;

// The settings store reads "/" and "\" as group separators: such a name would
// nest inside another profile's group and be lost with it.
bool isProfileNameCharacter(QChar c)
{
    return c.unicode() >= 32 && c.unicode() < 127 && c != QLatin1Char('/') &&
           c != QLatin1Char('\\');
}

// The profile being renamed is not left out: with "Alpha" present, both "Alpha" and "ALPHA" are
// taken.
bool isNameTaken(const QString& name)
{
    for (const Profile* profile : ApplicationConfig::instance()->profiles()) {
        if (profile->profileName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ProfileNameInputValidator::ProfileNameInputValidator(QObject* parent)
    : AbstractInputValidator(MinProfileNameLength, MaxProfileNameLength, parent)
{}

QString ProfileNameInputValidator::hint()
{
    return ProfileManagerTexts::profileNameHint().arg(QString::number(minLength()),
                                                      QString::number(maxLength()));
}

InputValidationResult ProfileNameInputValidator::validate(const QString& input)
{
    const InputValidationResult lengthResult = AbstractInputValidator::validate(input);
    if (!lengthResult.isValid)
        return lengthResult;

    // The order matters: a tab, being below 32, already fails the character test, so simplified()
    // only has plain blanks to find. It drops them at the ends and turns a double blank into one,
    // and any difference from the input is a fault.
    QString message;
    if (!std::all_of(input.begin(), input.end(), isProfileNameCharacter))
        message = ProfileManagerTexts::useEnglishLettersNumbersAndPunctuation();
    else if (input.simplified() != input)
        message = ProfileManagerTexts::removeExtraSpaces();
    else if (isNameTaken(input))
        message = ProfileManagerTexts::profileNameIsAlreadyTaken();
    // The length check passed, but its message colour is used for the later faults too.
    return {message.isEmpty(), input, message, lengthResult.messageColor};
}
