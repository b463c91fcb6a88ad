#pragma once

#include <QImage>
#include <QPainter>

#include <algorithm>

// Pictures that tests write for people to look at: renderings put together
// on white, in device pixels.
inline QImage sideBySide(const QImage& left, const QImage& right)
{
    QImage result(left.width() + right.width(), std::max(left.height(), right.height()),
                  QImage::Format_ARGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width(), 0, right);
    return result;
}

inline QImage oneAboveTheOther(const QImage& top, const QImage& bottom)
{
    QImage result(std::max(top.width(), bottom.width()), top.height() + bottom.height(),
                  QImage::Format_ARGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), bottom);
    return result;
}
