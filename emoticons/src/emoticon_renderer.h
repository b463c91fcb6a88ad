#pragma once

#include <QObject>

class QImage;
struct Emoticon;

// Draws emoticon pictures at a pixel height and keeps every picture it drew.
// GUI thread only.
class EmoticonRenderer : public QObject
{
    Q_OBJECT

public:
    static EmoticonRenderer* instance();

    // The picture, height device pixels high and as wide as its aspect asks;
    // a null image when the emoticon's SVG cannot be drawn or height is not
    // positive.
    virtual QImage render(const Emoticon* emoticon, int height) = 0;

protected:
    EmoticonRenderer() = default;
};
