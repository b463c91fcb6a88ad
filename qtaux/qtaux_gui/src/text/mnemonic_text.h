#pragma once

#include <QString>

// Button and action texts mark their shortcut letter with "&", and "&&" stands
// for a literal "&".

// Text from outside (a name, a device description) for such a text: every "&"
// shows as it is and none makes a shortcut.
QString mnemonicEscaped(const QString& text);

// What such a text shows: the marks gone, "&&" as "&".
QString mnemonicShown(const QString& text);
