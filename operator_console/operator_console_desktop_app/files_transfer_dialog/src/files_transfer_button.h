#pragma once

#include "mbutton/m_button.h"

#include <QPointer>
#include <QRect>

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

// Opens the files transfer window; a bar along its bottom shows how far the
// running uploads are.
class FilesTransferButton : public MButton
{
    Q_OBJECT

public:
    FilesTransferButton(FilesTransferInfoPool* pool, QWidget* parent);

    // In the button's pixels, not scaled.
    static QRect trackRect(const QSize& buttonSize);
    static QRect fillRect(const QSize& buttonSize, qint64 percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The pool belongs to the window, which may go before the button.
    QPointer<FilesTransferInfoPool> m_pool;
};

} // namespace files_transfer_dialog_impl
