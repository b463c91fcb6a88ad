/*
 * Draws emoticons from their SVG pictures and caches at two levels. render() looks among the
 * finished images first; on a miss draw() derives the width from the picture's aspect ratio and
 * paints with the parsed renderer, which svgRenderer() loads once and keeps. A change of the
 * emoticon source drops the images but not the parsed renderers. Both hashes are used without a
 * lock, so calls must not overlap between threads.
 */
#include "impl/emoticon_renderer_impl.h"

#include "emoticon.h"
#include "emoticon_config.h"
#include "impl/emoticon_list_impl.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <limits>

namespace emoticons_impl {

EmoticonRendererImpl::EmoticonRendererImpl()
{
    EmoticonListImpl::registerResources();
    connect(EmoticonConfig::instance(), &EmoticonConfig::emoticonsSourceChanged, this,
            &EmoticonRendererImpl::onEmoticonsSourceChanged);
}

EmoticonRendererImpl::~EmoticonRendererImpl()
{
    qDeleteAll(m_svgRenderers);
}

QImage EmoticonRendererImpl::render(const Emoticon* emoticon, int height)
{
    if (!emoticon || height <= 0)
        return {};
    const QString key = emoticon->name + QLatin1Char('#') + QString::number(height);
    const auto cached = m_images.constFind(key);
    if (cached != m_images.constEnd())
        return *cached;
    const QImage image = draw(emoticon, height);
    // A failed draw is not cached, so the next call tries again.
    if (!image.isNull())
        m_images.insert(key, image);
    return image;
}

void EmoticonRendererImpl::onEmoticonsSourceChanged()
{
    m_images.clear();
}

QImage EmoticonRendererImpl::draw(const Emoticon* emoticon, int height)
{
    QSvgRenderer* renderer = svgRenderer(emoticon);
    if (!renderer)
        return {};
    const QSize size = renderer->defaultSize();
    // Widened to 64 bits before multiplying, as the product could overflow an int. A 72 by 36
    // picture at height 20 becomes 40 wide.
    const qint64 width = qint64(height) * size.width() / size.height();
    if (width <= 0 || width > std::numeric_limits<int>::max())
        return {};
    QImage image(int(width), height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage has uninitialised pixels; zero is fully transparent in this format.
    image.fill(0);
    QPainter painter(&image);
    renderer->render(&painter);
    painter.end();
    return image;
}

QSvgRenderer* EmoticonRendererImpl::svgRenderer(const Emoticon* emoticon)
{
    if (QSvgRenderer* renderer = m_svgRenderers.value(emoticon))
        return renderer;
    const QString path = QStringLiteral(":/svg_emoticons_impl/%1").arg(emoticon->svgPath);
    QSvgRenderer* renderer = nullptr;
    if (QFile::exists(path)) {
        renderer = new QSvgRenderer(path);
        // A picture without width or height has no aspect to draw it at.
        if (!renderer->isValid() || renderer->defaultSize().isEmpty()) {
            delete renderer;
            renderer = nullptr;
        }
    }
    if (!renderer) {
        qCritical() << "Failed to create valid SVG renderer from file:" << path;
        return nullptr;
    }
    m_svgRenderers.insert(emoticon, renderer);
    return renderer;
}

} // namespace emoticons_impl
