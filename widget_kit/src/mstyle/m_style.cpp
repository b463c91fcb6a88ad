/*
 * Keeps the implementing class out of the public header: create() returns it as MStyle.
 */
#include "mstyle/m_style.h"

#include "mstyle/impl/m_style_impl.h"

MStyle::MStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
{}

MStyle::~MStyle() = default;

MStyle* MStyle::create(QStyle* baseStyle)
{
    return new mstyle_impl::MStyleImpl(baseStyle);
}
