#pragma once

#include "child_test_run.h"
#include "palette/m_palette.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QTextDocument>

#include <algorithm>
#include <functional>

// Pictures to look at: what a test draws in the light and the dark palette
// side by side, at device pixel ratios 1 and 2 one above the other. Include
// it only where the test links the palette's library.

// An image drawn pixel for pixel, whatever its device pixel ratio.
inline QImage inDevicePixels(QImage image)
{
    image.setDevicePixelRatio(1.0);
    return image;
}

// On white, in device pixels.
inline QImage sideBySide(const QImage& left, const QImage& right)
{
    QImage result(left.width() + right.width(), std::max(left.height(), right.height()),
                  QImage::Format_ARGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, inDevicePixels(left));
    painter.drawImage(left.width(), 0, inDevicePixels(right));
    return result;
}

inline QImage oneAboveTheOther(const QImage& top, const QImage& bottom)
{
    QImage result(std::max(top.width(), bottom.width()), top.height() + bottom.height(),
                  QImage::Format_ARGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, inDevicePixels(top));
    painter.drawImage(0, top.height(), inDevicePixels(bottom));
    return result;
}

// render() in a light and in a dark palette; null when either picture is.
inline QImage lightAndDarkSheet(const std::function<QImage(MPalette*)>& render)
{
    MPalette light;
    light.setLightPalette(QColor(0x808080));
    MPalette dark;
    dark.setDarkPalette(QColor(0x808080));
    const QImage left = render(&light);
    const QImage right = render(&dark);
    if (left.isNull() || right.isNull())
        return QImage();
    return sideBySide(left, right);
}

// Saves fileName (".png") with sheet() at ratio 1 above sheet() at ratio 2.
// Widgets take their ratio from their screen, so the same test function runs
// again in a child process at QT_SCALE_FACTOR 2 and calls this the same way,
// which there draws the ratio-2 sheet for the parent. Returns what went
// wrong, or an empty text.
inline QString savePicturesAtRatiosOneAndTwo(const QString& testFunction, const QString& fileName,
                                             const std::function<QImage()>& sheet)
{
    const QString ratioTwoFile =
        QString(fileName).replace(QLatin1String(".png"), QLatin1String("_ratio2.png"));
    if (isChildTestRun()) {
        if (qGuiApp->devicePixelRatio() != 2.0)
            return QStringLiteral("the child does not draw at ratio 2");
        const QImage ratioTwo = sheet();
        if (ratioTwo.isNull() || !ratioTwo.save(ratioTwoFile))
            return QStringLiteral("no picture at ratio 2");
        return QString();
    }
    if (qGuiApp->devicePixelRatio() != 1.0)
        return QStringLiteral("the test does not draw at ratio 1");
    const QImage ratioOne = sheet();
    if (ratioOne.isNull())
        return QStringLiteral("no picture at ratio 1");
    QFile::remove(ratioTwoFile);
    const ChildTestRun run = runTestFunctionInChild(
        testFunction, {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
    if (run.exitCode != 0)
        return run.output;
    const QImage ratioTwo(ratioTwoFile);
    QFile::remove(ratioTwoFile);
    if (ratioTwo.isNull())
        return QStringLiteral("no picture at ratio 2");
    if (ratioTwo.width() <= ratioOne.width() * 3 / 2)
        return QStringLiteral("the picture at ratio 2 is not larger");
    if (!oneAboveTheOther(ratioOne, ratioTwo).save(fileName))
        return QStringLiteral("cannot save ") + fileName;
    return QString();
}

// Rich text as a text browser shows it: `width` logical pixels wide, on the
// palette's background, at the application's device pixel ratio.
inline QImage richTextImage(const QString& html, int width, const MPalette* palette)
{
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(width);
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage image(QSize(width, int(document.size().height()) + 8) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette->bg(0));
    QPainter painter(&image);
    // The browser's widget palette gives the plain text its colour.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, palette->text(0));
    document.documentLayout()->draw(&painter, context);
    return image;
}

// Markup with its inline PNG data cut to "base64,PNG": the encoder's bytes
// vary, the markup around them must not.
inline QString withoutPictureData(QString html)
{
    static const QRegularExpression data(QStringLiteral("base64,[A-Za-z0-9+/=]+"));
    return html.replace(data, QStringLiteral("base64,PNG"));
}
