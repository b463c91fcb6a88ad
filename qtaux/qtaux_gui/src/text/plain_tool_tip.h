#pragma once

#include <QString>

// Tool tips take text that looks like markup as markup; text from outside
// (names from the server) must show as it is, never load a picture or change
// the tip. Plain-looking text stays unchanged.
QString plainToolTip(const QString& text);
