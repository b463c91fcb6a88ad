#pragma once

#include <QString>

// Tool tips take text that looks like markup as markup; text from outside
// must show as it is, never load a picture or change the tip. Line breaks stay.
QString plainToolTip(const QString& text);
