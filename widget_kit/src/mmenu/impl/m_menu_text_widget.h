#pragma once

#include <QWidget>

class QLabel;

namespace mmenu_impl {

// A wrapped, centred text row: in plain text markup shows as written; rich
// text follows no link.
class MMenuTextWidget : public QWidget
{
    Q_OBJECT

public:
    MMenuTextWidget(const QString& text, QWidget* parent = nullptr,
                    Qt::TextFormat format = Qt::PlainText);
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
