#pragma once

#include "emoticon_renderer.h"

#include <QHash>
#include <QImage>
#include <QString>

class QSvgRenderer;

namespace emoticons_impl {

// One QSvgRenderer per emoticon drawn so far, and every picture drawn, under
// "name#height". Nothing is evicted: there is one picture per emoticon and
// height in use, and a change of the emoticon source empties the pictures.
class EmoticonRendererImpl : public EmoticonRenderer
{
    Q_OBJECT

public:
    EmoticonRendererImpl();
    ~EmoticonRendererImpl() override;

    QImage render(const Emoticon* emoticon, int height) override;

    qsizetype cachedImageCount() const { return m_images.size(); }
    qsizetype svgRendererCount() const { return m_svgRenderers.size(); }

public slots:
    void onEmoticonsSourceChanged();

private:
    QImage draw(const Emoticon* emoticon, int height);
    QSvgRenderer* svgRenderer(const Emoticon* emoticon);

    QHash<const Emoticon*, QSvgRenderer*> m_svgRenderers;
    QHash<QString, QImage> m_images;
};

} // namespace emoticons_impl
