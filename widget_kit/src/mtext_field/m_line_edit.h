#pragma once

#include <QLineEdit>

// The kit's plain line edit: the input font with the emoji fallback, and no
// input-method learning or auto-capitals.
class MLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MLineEdit(QWidget* parent = nullptr);

    // The font and input-method hints every kit text input starts with.
    static void applyInputDefaults(QLineEdit* editor);
};
