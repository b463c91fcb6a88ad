#pragma once

#include <QLineEdit>

namespace access_restrictions_view_impl {

// The search field above the addresses, with a magnifier before the text.
class AccessRestrictionsSearch : public QLineEdit
{
public:
    explicit AccessRestrictionsSearch(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace access_restrictions_view_impl
