#pragma once

#include <QWidget>

class AccessRestrictionsIpAddress;
class MButton;
class QLineEdit;
class ViewContext;

namespace access_restrictions_view_impl {

// One blocked address: the address and its description, read-only, and a
// button that asks whether to unblock it.
class AccessRestrictionIpAddressView : public QWidget
{
    Q_OBJECT

public:
    // The entry is read here only: the row keeps its own copies.
    AccessRestrictionIpAddressView(ViewContext* viewContext,
                                   const AccessRestrictionsIpAddress* entry, QWidget* parent);

    QLineEdit* addressField() const { return m_addressField; }
    QLineEdit* descriptionField() const { return m_descriptionField; }
    MButton* unblockButton() const { return m_unblockButton; }

private:
    void onUnblockClicked();

    ViewContext* m_viewContext;
    QLineEdit* m_addressField;
    QLineEdit* m_descriptionField;
    MButton* m_unblockButton;
};

} // namespace access_restrictions_view_impl
