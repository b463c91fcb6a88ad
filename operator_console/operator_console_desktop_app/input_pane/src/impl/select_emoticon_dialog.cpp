/*
 * Shows a popup grid of emoticons and reports the one the operator clicks. The constructor draws
 * the grid once into an image, which paintEvent() copies and overlays with a highlight for the
 * hovered cell. Mouse moves store that cell's row and column, and hoveredEmoticon() turns them
 * into a list index for both the tool tip and the click. Drawing and hit testing share cellSize()
 * and the same row-by-row order, so they must change together.
 */
#include "impl/select_emoticon_dialog.h"

#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_renderer.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace input_pane_impl {

SelectEmoticonDialog::SelectEmoticonDialog(const QPoint& globalPosition, QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    // A grid dismissed without a choice is of no further use.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, move events arrive only while a button is pressed, and hovering would show
    // nothing.
    setMouseTracking(true);
    // The size must be fixed before renderGrid(), which takes the image and cell sizes from it.
    setFixedSize(DpiInfo(this).scaled(QSize(305, 205)));
    renderGrid();
    move(globalPosition);
    show();
}

void SelectEmoticonDialog::renderGrid()
{
    const qreal ratio = devicePixelRatioF();
    m_gridImage = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_gridImage.setDevicePixelRatio(ratio);
    m_gridImage.fill(Qt::transparent);
    const QSizeF cell = cellSize();
    const int emoticonHeight = int(std::lround(cell.height() * 0.75));
    QPainter painter(&m_gridImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QList<const Emoticon*>& emoticons = EmoticonList::instance()->legacyEmoticons();
    // Emoticons beyond the last cell are not drawn.
    const int count = std::min(int(emoticons.size()), columnCount * rowCount);
    for (int i = 0; i < count; ++i) {
        // Drawn at the device's pixels, placed in logical ones.
        QImage image = EmoticonRenderer::instance()->render(
            emoticons[i], int(std::lround(emoticonHeight * ratio)));
        if (image.isNull())
            continue;
        // Set before the size is read, so that the size comes out in logical units: an image 36
        // pixels high at ratio 1.5 measures 24.
        image.setDevicePixelRatio(ratio);
        const QSizeF imageSize = image.deviceIndependentSize();
        // Cells fill row by row: index columnCount + 2 lands in row 1, column 2.
        const int row = i / columnCount;
        const int column = i % columnCount;
        const QPointF topLeft((cell.width() - imageSize.width()) / 2 + column * cell.width(),
                              (cell.height() - imageSize.height()) / 2 + row * cell.height());
        painter.drawImage(topLeft, image);
    }
}

QSizeF SelectEmoticonDialog::cellSize() const
{
    // The casts keep fractions, so the cells together span the full width and height.
    return QSizeF(width() / double(columnCount), height() / double(rowCount));
}

const Emoticon* SelectEmoticonDialog::hoveredEmoticon() const
{
    if (m_hoveredRow == -1 || m_hoveredColumn == -1)
        return nullptr;
    const int index = m_hoveredRow * columnCount + m_hoveredColumn;
    const QList<const Emoticon*>& emoticons = EmoticonList::instance()->legacyEmoticons();
    // With fewer emoticons than cells, the cells after the last one end up here and give null.
    if (index < 0 || index >= emoticons.size()) {
        qCritical() << "Emoticon index is invalid.";
        return nullptr;
    }
    return emoticons[index];
}

void SelectEmoticonDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    if (position.x() < 0 || position.y() < 0 || position.x() > width() || position.y() > height())
        return;
    const QSizeF cell = cellSize();
    // A position right on the bottom edge divides to rowCount, one row too far; the minimum holds
    // it at rowCount - 1. The column is limited likewise.
    m_hoveredRow = int(std::floor(std::min(position.y() / cell.height(), rowCount - 1.0)));
    m_hoveredColumn = int(std::floor(std::min(position.x() / cell.width(), columnCount - 1.0)));
    if (const Emoticon* emoticon = hoveredEmoticon())
        QToolTip::showText(event->globalPosition().toPoint(), emoticon->name, this);
    update();
}

void SelectEmoticonDialog::mouseReleaseEvent(QMouseEvent*)
{
    const Emoticon* emoticon = hoveredEmoticon();
    // A click on an empty cell leaves the grid open.
    if (!emoticon)
        return;
    // Emitted before close(), which also schedules this widget's deletion.
    emit emoticonSelected(emoticon);
    close();
}

void SelectEmoticonDialog::leaveEvent(QEvent*)
{
    // With no cell hovered, hoveredEmoticon() returns null and a release selects nothing.
    m_hoveredRow = -1;
    m_hoveredColumn = -1;
}

void SelectEmoticonDialog::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->isDark() ? palette->bg(2) : palette->bg(3));
    painter.drawImage(QPointF(0, 0), m_gridImage);
    if (m_hoveredRow == -1 || m_hoveredColumn == -1)
        return;
    const QSizeF cell = cellSize();
    // Translucent white over the cell: alpha 0x20 is about 13 percent on dark palettes, 0x40 about
    // 25 percent on light ones.
    painter.fillRect(QRectF(m_hoveredColumn * cell.width(), m_hoveredRow * cell.height(),
                            cell.width(), cell.height()),
                     QColor(255, 255, 255, palette->isDark() ? 0x20 : 0x40));
}

} // namespace input_pane_impl
