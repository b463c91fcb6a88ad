#pragma once

#include "emoticon_legacy_info.h"

#include <QMetaType>
#include <QString>

// One emoticon of the catalogue. The catalogue owns every Emoticon for the whole
// run; everybody else holds const Emoticon* and may compare them for identity.
struct Emoticon
{
    QString unicode;      // the emoji, exactly one code point
    QString categoryName; // the category folder, e.g. "01-smiles"
    QString name;         // unique, e.g. "grinning-face"
    QString svgPath;      // relative to ":/svg_emoticons_impl/"
    EmoticonLegacyInfo legacy;
};

Q_DECLARE_METATYPE(const Emoticon*)
