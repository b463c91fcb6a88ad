#pragma once

#include <QWidget>

class QLabel;

namespace mmenu_impl {

// A wrapped, centred plain text row: markup in the text shows as written.
class MMenuTextWidget : public QWidget
{
    Q_OBJECT

public:
    MMenuTextWidget(const QString& text, QWidget* parent = nullptr);
    ~MMenuTextWidget() override;

    QLabel* label() const { return m_label; }

    // Wrapped text asks for no more than its least room.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    void updateStyleSheet();

    QLabel* m_label;
};

} // namespace mmenu_impl
