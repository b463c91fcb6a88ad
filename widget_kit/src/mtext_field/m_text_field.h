#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class AbstractInputValidator;
class InfoButton;
class MLabel;
class MTextFieldOverlay;

// The kit's single-line text input: an optional title with an information
// button above the editor, and a validator whose verdict an overlay in the
// parent draws over the editor while typing. The parent must not be null.
class MTextField : public QWidget
{
    Q_OBJECT

public:
    explicit MTextField(QWidget* parent);
    ~MTextField() override;

    void setTitle(const QString& text);
    // Replaces the information button, also one showing a validator's hint.
    void setInfoText(const QString& text);
    // The field owns the validator; null removes the current one.
    void setValidator(AbstractInputValidator* validator);
    void setEchoMode(QLineEdit::EchoMode mode);
    void setText(const QString& text);
    QString text() const;
    // True without a validator; changes nothing that is shown.
    bool isInputValid() const;

    void setVisible(bool visible) override;

    QLineEdit* editor() const { return m_editor; }
    MTextFieldOverlay* overlay() const;
    InfoButton* infoButton() const;
    MLabel* titleLabel() const;

signals:
    void textChanged(QString text);
    void returnPressed();

private:
    void relayout();
    void onEditorTextChanged(const QString& text);
    void updateValidationState();
    void replaceInfoButton(const QString& text);

    QPointer<MLabel> m_title;
    QPointer<InfoButton> m_infoButton;
    QLineEdit* m_editor;
    QPointer<AbstractInputValidator> m_validator;
    QPointer<MTextFieldOverlay> m_overlay;
};
