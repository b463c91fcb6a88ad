/*
 * Wraps a plain QLineEdit in a grid and passes the validator's verdict to an overlay that lives
 * beside the field in the parent. An edit goes through onEditorTextChanged(), which refreshes the
 * overlay before textChanged reaches listeners. The title and the information button exist only on
 * demand, and adding or replacing one rebuilds the grid.
 */
#include "mtext_field/m_text_field.h"

#include "info_button/info_button.h"
#include "mlabel/m_label.h"
#include "mtext_field/m_line_edit.h"
#include "mtext_field/m_text_field_overlay.h"

#include "validation/abstract_input_validator.h"

#include <QGridLayout>
#include <QHBoxLayout>

MTextField::MTextField(QWidget* parent)
    : QWidget(parent)
    , m_editor(new QLineEdit(this))
{
    Q_ASSERT(parent);
    MLineEdit::applyInputDefaults(m_editor);
    setFocusProxy(m_editor);
    connect(m_editor, &QLineEdit::textChanged, this, &MTextField::onEditorTextChanged);
    connect(m_editor, &QLineEdit::returnPressed, this, &MTextField::returnPressed);
    relayout();
    // A sibling created after the field stacks above it, and the overlay's constructor already
    // needs the editor.
    m_overlay = new MTextFieldOverlay(this, parent);
}

MTextField::~MTextField()
{
    // The overlay lives in the parent and would outlive the field.
    delete m_overlay;
}

MTextFieldOverlay* MTextField::overlay() const
{
    return m_overlay;
}

InfoButton* MTextField::infoButton() const
{
    return m_infoButton;
}

MLabel* MTextField::titleLabel() const
{
    return m_title;
}

void MTextField::setTitle(const QString& text)
{
    if (!m_title) {
        m_title = new MLabel(this);
        m_title->setContrastLevel(1);
        m_title->setElided(true);
        relayout();
    }
    m_title->setText(text);
}

void MTextField::setInfoText(const QString& text)
{
    replaceInfoButton(text);
}

void MTextField::replaceInfoButton(const QString& text)
{
    delete m_infoButton;
    m_infoButton = new InfoButton(text, this);
    // The old button left the grid when it was deleted; the new one is visible to the layout only
    // after this rebuild.
    relayout();
}

void MTextField::setValidator(AbstractInputValidator* validator)
{
    // Setting the same validator again must not delete it, or the pointer passed in would dangle.
    if (m_validator != validator)
        delete m_validator;
    m_validator = validator;
    if (validator) {
        validator->setParent(this);
        replaceInfoButton(validator->hint());
    }
    updateValidationState();
}

void MTextField::setEchoMode(QLineEdit::EchoMode mode)
{
    m_editor->setEchoMode(mode);
}

void MTextField::setText(const QString& text)
{
    m_editor->setText(text);
}

QString MTextField::text() const
{
    return m_editor->text();
}

bool MTextField::isInputValid() const
{
    return !m_validator || m_validator->validate(m_editor->text()).isValid;
}

void MTextField::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // The overlay is a child of the parent, not of the field, so Qt does not hide it along with
    // the field.
    if (m_overlay)
        m_overlay->setVisible(visible);
}

void MTextField::relayout()
{
    // A widget takes a new layout only once the old one is gone. Deleting a layout leaves the
    // widgets it managed alive.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    grid->setAlignment(Qt::AlignVCenter);
    int editorRow = 0;
    if (m_title || m_infoButton) {
        if (m_title)
            grid->addWidget(m_title, 0, 0, Qt::AlignBottom);
        if (m_infoButton)
            grid->addWidget(m_infoButton, 0, 1);
        editorRow = 1;
    }
    // The editor spans both columns, in row 1 below a title or button and in row 0 without them.
    auto* editorBox = new QHBoxLayout;
    editorBox->addWidget(m_editor);
    grid->addLayout(editorBox, editorRow, 0, 1, 2);
}

void MTextField::onEditorTextChanged(const QString& text)
{
    updateValidationState();
    emit textChanged(text);
}

void MTextField::updateValidationState()
{
    const QString text = m_editor->text();
    const bool required = m_validator && m_validator->minLength() != 0 && text.isEmpty();
    if (!m_overlay)
        return;
    m_overlay->setRequiredMarkVisible(required);
    if (!m_validator) {
        // A removed validator must not leave its last verdict behind.
        m_overlay->setMessage(QString(), QColor());
        return;
    }
    const InputValidationResult result = m_validator->validate(text);
    // An empty required field shows the asterisk alone: with a minimum length of 3, "" clears the
    // message, while "ab" shows whatever message the validator returns.
    if (required || result.message.isEmpty())
        m_overlay->setMessage(QString(), QColor());
    else
        m_overlay->setMessage(result.message, QColor::fromString(result.messageColor));
}
