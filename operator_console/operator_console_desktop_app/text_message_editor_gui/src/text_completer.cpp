/*
 * Gives the abstract completer its constructor and its out-of-line destructor.
 */
#include "text_completer.h"

TextCompleter::TextCompleter(QObject* parent)
    : QObject(parent)
{}

TextCompleter::~TextCompleter() = default;
