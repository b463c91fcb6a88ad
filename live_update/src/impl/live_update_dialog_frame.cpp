/*
 * Builds the layout of a dialog and paints its picture into the left margin. setLayout() sizes
 * that margin from the picture, so paintPicture() must get the same picture to fit it.
 */
#include "impl/live_update_dialog_frame.h"

#include "graphics/dpi_info.h"
#include "graphics/image_resource.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPainter>

namespace live_update_impl {

QVBoxLayout* LiveUpdateDialogFrame::newContentColumn()
{
    // Has no parent yet; it gets an owner when setLayout() adds it to the dialog's layout.
    auto* column = new QVBoxLayout();
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(2);
    return column;
}

QBoxLayout* LiveUpdateDialogFrame::newButtonRow(int buttonsTop)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->setContentsMargins(12, buttonsTop, 12, 12);
    return row;
}

void LiveUpdateDialogFrame::setLayout(QDialog* dialog, ImageResource* picture,
                                      QBoxLayout* contentColumn, QBoxLayout* buttonRow)
{
    const DpiInfo dpiInfo(dialog);
    auto* layout = new QVBoxLayout(dialog);
    const QImage* image = picture->image(dpiInfo);
    // A picture 64 wide at 96 DPI gives a margin of 64 + 16 = 80; painted at x = 10 it ends at 74.
    layout->setContentsMargins(int(image->deviceIndependentSize().width()) + dpiInfo.scaled(16), 8,
                               8, 0);
    layout->setSpacing(0);
    layout->addLayout(contentColumn);
    layout->addStretch(1);
    layout->addLayout(buttonRow);
}

void LiveUpdateDialogFrame::paintPicture(QDialog* dialog, ImageResource* picture,
                                         const QPoint& topLeft)
{
    const DpiInfo dpiInfo(dialog);
    // Painting on a widget works just during its paint event, so call this from paintEvent().
    QPainter painter(dialog);
    painter.drawImage(QPoint(dpiInfo.scaled(topLeft.x()), dpiInfo.scaled(topLeft.y())),
                      *picture->image(dpiInfo));
}

} // namespace live_update_impl
