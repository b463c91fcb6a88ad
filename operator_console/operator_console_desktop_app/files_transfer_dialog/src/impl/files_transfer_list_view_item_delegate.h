#pragma once

#include <QAbstractItemDelegate>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QSize>

class DpiInfo;

namespace files_transfer_dialog_impl {

// Paints one transfer per row: a progress ring, the file's icon, name and
// status, the room, and the buttons of the actions the status allows.
class FilesTransferListViewItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    enum ActionButtonKey
    {
        RemoveButton = 0,
        TerminateButton = 1,
        RepeatButton = 2,
    };

    // Where the parts of a row go, in view coordinates.
    struct RowGeometry
    {
        QRect frame;
        QRect ring;
        QRect icon;
        QRect name;
        QRect status;
        QRect room;
        // The buttons lie from here to the row's right edge.
        int buttonZoneLeft;
    };

    FilesTransferListViewItemDelegate(const DpiInfo& dpiInfo, QObject* parent);

    RowGeometry rowGeometry(const QRect& optionRect) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The buttons of the row, in view coordinates; none at 100 %.
    QMap<int, QRect> actionButtonRects(const QModelIndex& index,
                                       const QStyleOptionViewItem& option) const;
    // Transparent for a percent outside 0 to 100.
    static QImage progressImage(const QSize& size, int percent);

    static constexpr const char* sendingColor = "#7ea4b3";
    static constexpr const char* completeColor = "#218321";

signals:
    void clickOnRemoveAction(QModelIndex index);
    void clickOnTerminateAction(QModelIndex index);
    void clickOnRepeatAction(QModelIndex index);

private:
    // The first button under the point, or -1.
    int buttonAt(const QModelIndex& index, const QStyleOptionViewItem& option,
                 const QPoint& point) const;

    QSize m_buttonSize;
};

} // namespace files_transfer_dialog_impl
