/*
 * Shows a spin box's number in a line edit and runs the typing of a new one. A digit, Backspace,
 * Delete or a double click can start an edit through beginEdit(), which saves the value, clears
 * the text and sets m_editing. commitEdit() hands the parsed number to the spin box, while
 * cancelEdit() puts the saved one back. The spin box calls back into this class from setValue(),
 * so the order of steps at the end of an edit matters.
 */
#include "mspinbox/impl/m_spin_box_text_view.h"
#include "palette_watcher/m_palette_follower.h"

#include "mspinbox/m_spin_box.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>

namespace mspinbox_impl {

MSpinBoxTextView::MSpinBoxTextView(MSpinBox* spinBox)
    : MLineEdit(spinBox)
    , m_spinBox(spinBox)
{
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignCenter);
    new MPaletteFollower(this, [this] { applyPalette(); });
    connect(this, &QLineEdit::textChanged, this, &MSpinBoxTextView::updateMinimumSize);
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
    setText(spinBox->textFromValue(spinBox->value()));
    applyPalette();
    updateMinimumSize();
}

bool MSpinBoxTextView::isEditable() const
{
    return m_spinBox->isTextEditable() && !m_spinBox->isTextKeysDisabled();
}

void MSpinBoxTextView::beginEdit()
{
    if (m_editing)
        return;
    m_editing = true;
    m_savedValue = m_spinBox->value();
    setReadOnly(false);
    clear();
}

void MSpinBoxTextView::cancelEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    setReadOnly(true);
    setText(m_spinBox->textFromValue(m_savedValue));
}

// A text that doesn't parse, such as an empty one, falls back to the saved value, and a number out
// of range goes to the nearer bound: in 0 to 50, a typed 75 becomes 50.
void MSpinBoxTextView::commitEdit()
{
    if (!m_editing)
        return;
    // Cleared before setValue() below, whose call to cancelEdit() would otherwise put the saved
    // value's text back.
    m_editing = false;
    setReadOnly(true);
    bool ok = false;
    int value = text().toInt(&ok, 10);
    if (!ok)
        value = m_savedValue;
    value = qBound(m_spinBox->minimum(), value, m_spinBox->maximum());
    // Written here because setValue() returns early, without a refresh, when the number is already
    // the current one.
    setText(m_spinBox->textFromValue(value));
    m_spinBox->setValue(value);
}

void MSpinBoxTextView::refresh()
{
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
    m_editing = false;
    setText(m_spinBox->textFromValue(m_spinBox->value()));
    applyPalette();
    updateMinimumSize();
}

void MSpinBoxTextView::applyPalette()
{
    // Starts from the kit's palette each time, so the accent colours set for focus go when focus
    // is lost.
    const MPalette* mpalette = MPalette::forObject(this);
    QPalette palette = mpalette->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Highlight, Qt::transparent);
    if (hasFocus()) {
        palette.setColor(QPalette::Text, mpalette->accent());
        palette.setColor(QPalette::HighlightedText, mpalette->accent());
    }
    setPalette(palette);
}

// The minimum only grows, so the field doesn't change width as numbers get shorter: a text 40 wide
// asks for 44, and one 18 wide after it asks for 29 and changes nothing.
void MSpinBoxTextView::updateMinimumSize()
{
    const QSize text = fontMetrics().size(0, this->text());
    const QSize wanted(qMax(text.width(), 25) + 4, qMax(text.height(), DpiInfo(this).scaled(16)));
    const QSize grown = m_minimumSizeCache.expandedTo(wanted);
    if (grown == m_minimumSizeCache)
        return;
    m_minimumSizeCache = grown;
    setMinimumSize(grown);
}

QSize MSpinBoxTextView::sizeHint() const
{
    return m_minimumSizeCache;
}

void MSpinBoxTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (isEditable())
        beginEdit();
}

void MSpinBoxTextView::keyPressEvent(QKeyEvent* event)
{
    // Stays ignored unless a branch below accepts it. An ignored key goes on to the parent, which
    // is how Up and Down reach the spin box.
    event->ignore();
    if (m_spinBox->isTextKeysDisabled())
        return;
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (!isEditable())
            return;
        event->accept();
        if (!m_editing) {
            beginEdit();
            setText(event->text());
            return;
        }
        // The longer bound sets the number of characters: for -5 to 100 it is 3, and a further
        // digit is swallowed without being inserted.
        const int limit = qMax(QString::number(m_spinBox->minimum()).size(),
                               QString::number(m_spinBox->maximum()).size());
        QString edited = text();
        const int cursor = cursorPosition();
        edited.insert(cursor, event->text());
        if (edited.size() <= limit) {
            setText(edited);
            // setText() leaves the cursor at the end, so its place has to be restored.
            setCursorPosition(cursor + int(event->text().size()));
        }
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        // Escape ends an edit; otherwise it is for the window or panel around
        // (a date picker closes on it).
        if (!m_editing)
            return;
        event->accept();
        cancelEdit();
        return;
    case Qt::Key_Backspace:
        if (!isEditable())
            return;
        event->accept();
        if (!m_editing) {
            beginEdit();
        } else if (cursorPosition() > 0) {
            const int cursor = cursorPosition();
            setText(text().remove(cursor - 1, 1));
            setCursorPosition(cursor - 1);
        }
        return;
    case Qt::Key_Delete:
        if (!isEditable())
            return;
        event->accept();
        if (!m_editing) {
            beginEdit();
        } else if (cursorPosition() < text().size()) {
            const int cursor = cursorPosition();
            setText(text().remove(cursor, 1));
            setCursorPosition(cursor);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        commitEdit();
        // If focus moves on, focusOutEvent() calls commitEdit() again, which finds no edit and
        // returns.
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (isEditable() && m_editing) {
            MLineEdit::keyPressEvent(event);
            event->accept();
        }
        return;
    default:
        return;
    }
}

void MSpinBoxTextView::focusInEvent(QFocusEvent* event)
{
    MLineEdit::focusInEvent(event);
    applyPalette();
}

void MSpinBoxTextView::focusOutEvent(QFocusEvent* event)
{
    commitEdit();
    MLineEdit::focusOutEvent(event);
    applyPalette();
}

void MSpinBoxTextView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void MSpinBoxTextView::changeEvent(QEvent* event)
{
    MLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateMinimumSize();
}

} // namespace mspinbox_impl
