/*
 * Draws a progress bar on top of an ordinary button while uploads are running. An update of the
 * pool's list only asks for a repaint; paintEvent() then reads the count and the percentage from
 * the pool, so no progress is kept here.
 */
#include "files_transfer_button.h"

#include "files_transfer_dialog_icons.h"
#include "files_transfer_dialog_texts.h"
#include "impl/files_transfer_info_pool.h"

#include <QColor>
#include <QPainter>

namespace files_transfer_dialog_impl {

FilesTransferButton::FilesTransferButton(FilesTransferInfoPool* pool, QWidget* parent)
    : MButton(parent)
    , m_pool(pool)
{
    setIcon(FilesTransferDialogIcons::instance().filesTransferButton);
    setToolTip(FilesTransferDialogTexts::filesTransferManager());
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this,
            qOverload<>(&QWidget::update));
}

QRect FilesTransferButton::trackRect(const QSize& buttonSize)
{
    // A button of 40 by 40 gives e = 5 and a track at 8, 30 that is 24 wide and 6 high.
    const int e = buttonSize.height() / 8;
    return QRect(8, buttonSize.height() - e - 5, buttonSize.width() - 16, e + 1);
}

QRect FilesTransferButton::fillRect(const QSize& buttonSize, qint64 percent)
{
    QRect rect = trackRect(buttonSize);
    // At 50 percent, a track 24 px wide is filled for 12 px.
    rect.setWidth(int(rect.width() * percent / 100));
    return rect;
}

void FilesTransferButton::paintEvent(QPaintEvent* event)
{
    // The button is painted first, as the bar lies over it.
    MButton::paintEvent(event);
    if (!m_pool || m_pool->sendingCount() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(0.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#ffffff"));
    painter.drawRoundedRect(trackRect(size()), 2, 2);
    painter.setBrush(QColor("#3ace3a"));
    painter.drawRoundedRect(
        fillRect(size(), qBound(qint64(0), m_pool->sendingProgressPercent(), qint64(100))), 2, 2);
}

} // namespace files_transfer_dialog_impl
