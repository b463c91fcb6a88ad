#pragma once

#include <QWidget>

class MLabel;

namespace mmenu_impl {

// The centred, elided title row of a menu.
class MMenuTitleWidget : public QWidget
{
public:
    MMenuTitleWidget(const QString& text, QWidget* parent = nullptr);
    ~MMenuTitleWidget() override;

    MLabel* label() const { return m_label; }

private:
    MLabel* m_label;
};

} // namespace mmenu_impl
