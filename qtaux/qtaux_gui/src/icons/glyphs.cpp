#include "icons/glyphs.h"

#include "icons/svg_icon.h"

#include <QString>

#include <mutex>

// Q_INIT_RESOURCE cannot stand inside a namespace or a class member.
static void initGlyphResources()
{
    Q_INIT_RESOURCE(qtaux_gui);
}

namespace {
// A static library's resources are not registered unless something calls the
// initialiser; doing it at start-up keeps the paths valid for direct readers.
[[maybe_unused]] const bool resourcesRegisteredAtStart = [] {
    initGlyphResources();
    return true;
}();
} // namespace

SvgIcon Glyphs::load(const QString& name)
{
    static std::once_flag registered;
    std::call_once(registered, initGlyphResources);
    return SvgIcon::fromFile(QStringLiteral(":/qtaux_glyphs_impl/") + name +
                             QStringLiteral(".svg"));
}

// Each glyph is made on its first use and shared from then on.
#define QM_GLYPH(name)                                                                             \
    const SvgIcon& Glyphs::name()                                                                  \
    {                                                                                              \
        static const SvgIcon icon = load(QStringLiteral(#name));                                   \
        return icon;                                                                               \
    }

QM_GLYPH(arrowDown)
QM_GLYPH(arrowLeft)
QM_GLYPH(arrowRight)
QM_GLYPH(arrowUp)
QM_GLYPH(asterisk)
QM_GLYPH(browseFiles)
QM_GLYPH(circleCheckMark)
QM_GLYPH(copyHyperlink)
QM_GLYPH(copyImage)
QM_GLYPH(copySelection)
QM_GLYPH(copyText)
QM_GLYPH(crescent)
QM_GLYPH(cut)
QM_GLYPH(information)
QM_GLYPH(openHyperlink)
QM_GLYPH(paperClip)
QM_GLYPH(paste)
QM_GLYPH(plus)
QM_GLYPH(redo)
QM_GLYPH(saveFile)
QM_GLYPH(search)
QM_GLYPH(selectAll)
QM_GLYPH(settings)
QM_GLYPH(snippingTool)
QM_GLYPH(squareMinus)
QM_GLYPH(squarePlus)
QM_GLYPH(sun)
QM_GLYPH(textEdit)
QM_GLYPH(threeBarMenu)
QM_GLYPH(trashCan)
QM_GLYPH(undo)
QM_GLYPH(windowClose)
QM_GLYPH(windowUndock)
