/*
 * Keeps room at the left of a line edit and paints an icon into it. The constructor's text margin
 * and the position used in paintEvent come from the same two constants and must change together.
 */
#include "impl/canned_responses_search.h"

#include "canned_responses_view_icons.h"
#include "canned_responses_view_texts.h"
#include "graphics/dpi_info.h"
#include "impl/canned_responses_images.h"
#include "palette/m_palette.h"

#include <QPainter>

namespace canned_responses_view_impl {

namespace {

constexpr int searchIconLeft = 5;
constexpr int searchIconSize = 14;

} // namespace

CannedResponsesSearch::CannedResponsesSearch(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(CannedResponsesViewTexts::search());
    const DpiInfo dpiInfo(this);
    QMargins margins = textMargins();
    // 5 before the icon, 14 for it and 5 after it: the text starts 24 units in, at 96 DPI.
    margins.setLeft(dpiInfo.scaled(2 * searchIconLeft + searchIconSize));
    margins.setRight(dpiInfo.scaled(searchIconLeft));
    setTextMargins(margins);
}

void CannedResponsesSearch::paintEvent(QPaintEvent* event)
{
    // The base paints first; its background would otherwise cover the icon.
    QLineEdit::paintEvent(event);
    const DpiInfo dpiInfo(this);
    const QImage image = CannedResponsesImages::imageForPalette(
        CannedResponsesViewIcons::instance().search, QSize(searchIconSize, searchIconSize), dpiInfo,
        MPalette::forObject(this));
    // The painter works in device-independent units, so centring needs the size without the pixel
    // ratio: a height of 30 and an icon of 14 give y = 8.
    const QSize size = image.deviceIndependentSize().toSize();
    QPainter painter(this);
    painter.drawImage(QPoint(dpiInfo.scaled(searchIconLeft), (height() - size.height()) / 2),
                      image);
}

} // namespace canned_responses_view_impl
