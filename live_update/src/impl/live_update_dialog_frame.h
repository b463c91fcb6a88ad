#pragma once

class ImageResource;
class QBoxLayout;
class QDialog;
class QPoint;
class QVBoxLayout;

namespace live_update_impl {

// The frame both live-update dialogs share: a column of content beside a
// picture painted in the left margin, a row of buttons at the bottom. Margins
// and spacings are plain layout values; only the picture's room is scaled.
class LiveUpdateDialogFrame
{
public:
    // Margins 10, 6, 10, 6; spacing 2.
    static QVBoxLayout* newContentColumn();
    // Spacing 12; margins 12, `buttonsTop`, 12, 12.
    static QBoxLayout* newButtonRow(int buttonsTop);
    // The column, a stretch and the row, left of them the picture's room.
    static void setLayout(QDialog* dialog, ImageResource* picture, QBoxLayout* contentColumn,
                          QBoxLayout* buttonRow);
    // The picture with its top-left corner at `topLeft` (96 DPI).
    static void paintPicture(QDialog* dialog, ImageResource* picture, const QPoint& topLeft);
};

} // namespace live_update_impl
