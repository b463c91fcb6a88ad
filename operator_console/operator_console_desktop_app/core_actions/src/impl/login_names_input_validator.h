#pragma once

#include "validation/abstract_input_validator.h"

namespace core_actions_impl {

// The rules of the account name and the operator login as the login dialog
// shows them: 1 to 20 characters, only Latin letters, digits, '_' and '-'.
// It only shows messages; what is saved is checked by the login settings.
class LoginNamesInputValidator : public AbstractInputValidator
{
public:
    explicit LoginNamesInputValidator(QObject* parent);

    // The input of the result is the text in lower case, without the
    // characters that break the rules (cut to 20 when too long).
    InputValidationResult validate(const QString& text) override;
    // English in every display language.
    QString hint() override;
};

} // namespace core_actions_impl
