#pragma once

#include "mbutton/m_button.h"

// A small round button with the information glyph; a click opens a bubble
// with its text above and to the left of it, closed by the next press.
class InfoButton : public MButton
{
    Q_OBJECT

public:
    InfoButton(const QString& infoText, QWidget* parent);
    explicit InfoButton(QWidget* parent);
    ~InfoButton() override;

    const QString& infoText() const { return m_infoText; }
    // A bubble already open keeps the text it was opened with.
    void setInfoText(const QString& text);

private slots:
    void onClicked();

private:
    QString m_infoText;
};
