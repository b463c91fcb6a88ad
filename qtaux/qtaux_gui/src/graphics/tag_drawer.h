#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// Paints a capsule badge with a border, soft shadow rings and one centred
// line of text, such as a new-message counter. Sizes are device pixels.
class TagDrawer
{
public:
    TagDrawer();

    // A negative height is refused with a warning.
    void setHeight(int height);
    // -1: no maximum.
    void setMaximumWidth(int width);
    void setMargin(int margin);
    void setBackgroundColor(const QColor& colour);
    void setBorderWidth(int width);
    void setShadowWidth(int width);
    void setText(const QString& text);
    void setTextColor(const QColor& colour);

    QImage image();

private:
    int innerInset() const;
    void renderTextLine();
    void drawRing(QPainter& painter, int inset, int width) const;

    int m_height = 64;
    int m_maximumWidth = -1;
    int m_margin = 0;
    QColor m_backgroundColor = QColor(0x41, 0x9F, 0xD9);
    int m_borderWidth = 2;
    QColor m_borderColor = Qt::white;
    int m_shadowWidth = 3;
    QColor m_shadowColor = Qt::black;
    QString m_text;
    QColor m_textColor = Qt::white;
    QFont m_font;
    QImage m_textLineImage;
};
