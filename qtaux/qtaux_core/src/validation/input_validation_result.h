#pragma once

#include <QString>

struct InputValidationResult
{
    InputValidationResult(bool isValid, const QString& input, const QString& message,
                          const QString& messageColor)
        : isValid(isValid)
        , input(input)
        , message(message)
        , messageColor(messageColor)
    {}

    // Not valid, all texts empty: what a text field without a validator shows.
    static InputValidationResult makeEmpty() { return {false, {}, {}, {}}; }

    bool isValid;
    QString input;
    QString message;
    QString messageColor;
};
