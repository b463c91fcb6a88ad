/*
 * Declares one style object that callers use like any other MStyle while its drawing is spread
 * over a list of drawers. Three lookups, one for each kind of element, return the drawer for a
 * given value. The overrides and lookups are const, so they cannot add, remove or reorder entries
 * in the list while a widget is being painted.
 */
#pragma once

#include "mstyle/m_style.h"

#include <QList>

namespace mstyle_impl {

// Named only through pointers here, so the declaration is enough; code that calls a drawer must
// include its header.
class StyleDrawer;

// Hands each element to the first drawer that registered it, answers a few
// metrics, sizes, hints, icons and the slider geometry itself, and leaves the
// rest to the base style.
class MStyleImpl : public MStyle
{
    Q_OBJECT

public:
    explicit MStyleImpl(QStyle* baseStyle);
    ~MStyleImpl() override;

    void polish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& pos,
                                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Each enum needs its own lookup because Qt's values overlap: CC_SpinBox, CE_PushButton and
    // PE_Frame are all 0, so a bare number could not tell them apart.
    StyleDrawer* findComplexControlDrawer(ComplexControl control) const;
    StyleDrawer* findControlDrawer(ControlElement element) const;
    StyleDrawer* findPrimitiveDrawer(PrimitiveElement element) const;

private:
    // Static, so it can run before the object is complete; the base style has to come in as an
    // argument.
    static QList<StyleDrawer*> createDrawers(QStyle* baseStyle);

    void drawIndicatorArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const;
    QIcon glyphIcon(StandardPixmap standardIcon, const QStyleOption* option,
                    const QWidget* widget) const;
    QRect sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                               const QWidget* widget) const;

    // Plain pointers, so destroying the list does not delete the drawers. Order matters: for an
    // element registered twice, the earlier drawer wins.
    QList<StyleDrawer*> m_drawers;
};

} // namespace mstyle_impl
