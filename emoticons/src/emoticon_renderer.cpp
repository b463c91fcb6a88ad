/*
 * Creates the shared renderer on first use and returns it through its interface.
 */
#include "emoticon_renderer.h"

#include "emoticon_config.h"
#include "impl/emoticon_renderer_impl.h"

EmoticonRenderer* EmoticonRenderer::instance()
{
    static emoticons_impl::EmoticonRendererImpl renderer;
    return &renderer;
}
