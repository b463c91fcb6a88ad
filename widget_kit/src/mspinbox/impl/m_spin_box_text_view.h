#pragma once

#include "mtext_field/m_line_edit.h"

class MSpinBox;

namespace mspinbox_impl {

// The number of a spin box: read-only until the user types a number.
class MSpinBoxTextView : public MLineEdit
{
    Q_OBJECT

public:
    explicit MSpinBoxTextView(MSpinBox* spinBox);

    bool isEditing() const { return m_editing; }
    bool isEditable() const;

    void beginEdit();
    void cancelEdit();
    void commitEdit();
    void refresh();
    void applyPalette();
    void updateMinimumSize();

    // As wide as the number needs, not the dozen characters of a line edit.
    QSize sizeHint() const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MSpinBox* m_spinBox;
    QSize m_minimumSizeCache{1, 1};
    int m_savedValue = 0;
    bool m_editing = false;
};

} // namespace mspinbox_impl
