#pragma once

#include "message_box/m_message_box.h"

// Tells the operator that the system refused screen capture.
class ScreenSnippingDisabledMessageBox : public MMessageBox
{
    Q_OBJECT

public:
    // `text` is markup; lines break at "<br>".
    static ScreenSnippingDisabledMessageBox* show(const QString& text, QWidget* parent);

    QSize sizeHint() const override;

private:
    explicit ScreenSnippingDisabledMessageBox(QWidget* parent);

    QString m_text;
};
