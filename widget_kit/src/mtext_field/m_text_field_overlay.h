#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class MTextField;
class MTextFieldSupportBar;

// Lies over a text field's editor in the field's parent and draws the
// validation state: the required asterisk, a tinted frame and the message
// strip below the editor, which floats over whatever lies there.
class MTextFieldOverlay : public QWidget
{
public:
    MTextFieldOverlay(MTextField* field, QWidget* parent);

    void setRequiredMarkVisible(bool visible);
    bool isRequiredMarkVisible() const { return m_requiredMarkVisible; }
    void setMessage(const QString& message, const QColor& colour);
    // Invalid while no frame is drawn; follows the palette.
    QColor frameColor() const;
    MTextFieldSupportBar* supportBar() const { return m_supportBar; }
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect editorRect() const;
    QImage requiredMarkImage() const;

    QPointer<MTextField> m_field;
    MTextFieldSupportBar* m_supportBar;
    QColor m_messageColor;
    bool m_requiredMarkVisible = false;
};
