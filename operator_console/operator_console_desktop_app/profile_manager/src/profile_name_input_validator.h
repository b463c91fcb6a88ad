#pragma once

#include "validation/abstract_input_validator.h"

// The rules of a profile name: 1 to 32 characters of codes 32 to 126 without
// "/" and "\", single blanks between words only, and no other profile of the
// same name in any letter case. The first fault found is reported: the
// length, then the characters, then the blanks, then the name taken.
class ProfileNameInputValidator : public AbstractInputValidator
{
public:
    explicit ProfileNameInputValidator(QObject* parent);

    QString hint() override;
    InputValidationResult validate(const QString& input) override;
};
