#pragma once

#include "validation/input_validation_result.h"

#include <QObject>

// The base of the text-field validators: checks the length in UTF-16 units.
class AbstractInputValidator : public QObject
{
public:
    AbstractInputValidator(int minLength, int maxLength, QObject* parent);

    virtual InputValidationResult validate(const QString& input);
    virtual QString hint();

    int minLength() const { return m_minLength; }
    int maxLength() const { return m_maxLength; }

    static const QString& rangeText();
    static const QString& tooLongText();
    static const QString& tooShortText();

private:
    int m_minLength;
    int m_maxLength;
};
