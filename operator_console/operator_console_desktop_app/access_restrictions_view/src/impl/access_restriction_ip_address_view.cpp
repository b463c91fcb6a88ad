/*
 * Shows one blocked address as a row with the address, its description and an unblock button. The
 * constructor copies both texts into read-only fields and keeps no pointer to the entry, so the
 * row does not follow later changes to it. A click unblocks nothing by itself; it opens a
 * confirmation dialog for the address.
 */
#include "impl/access_restriction_ip_address_view.h"

#include "access_restrictions_ip_address.h"
#include "access_restrictions_view_icons.h"
#include "access_restrictions_view_texts.h"
#include "graphics/dpi_info.h"
#include "impl/access_restrictions_button_style.h"
#include "impl/access_restrictions_delete_confirm_dialog.h"
#include "mbutton/m_button.h"
#include "tool_widget/tool_widget.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace access_restrictions_view_impl {

namespace {

constexpr int fieldHeight = 24;

// Read-only instead of disabled, so the text can still be selected and copied.
QLineEdit* readOnlyField(const QString& text, int height, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setFixedHeight(height);
    field->setReadOnly(true);
    field->setFrame(false);
    // The start of a long text, not its end.
    field->setCursorPosition(0);
    return field;
}

} // namespace

AccessRestrictionIpAddressView::AccessRestrictionIpAddressView(
    ViewContext* viewContext, const AccessRestrictionsIpAddress* entry, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    const int height = DpiInfo(this).scaled(fieldHeight);
    // The entry must not be null: it is read without a check, here and for the description.
    m_addressField = readOnlyField(entry->ipAddress(), height, this);
    // The stretch alone leaves a narrow window too little for a whole IPv4 address.
    m_addressField->setMinimumWidth(
        m_addressField->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) +
        DpiInfo(this).scaled(8));
    m_descriptionField = readOnlyField(entry->description(), height, this);
    m_descriptionField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_unblockButton = new MButton(AccessRestrictionsViewIcons::instance().remove, this);
    m_unblockButton->setButtonStyle(AccessRestrictionsButtonStyle::instance());
    m_unblockButton->setToolTip(AccessRestrictionsViewTexts::unblockThisIp());
    connect(m_unblockButton, &QAbstractButton::clicked, this,
            &AccessRestrictionIpAddressView::onUnblockClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch factors 1 and 3 split the width left beside the button: of 400 pixels the address
    // gets about 100 and the description 300, unless the address's minimum width asks for more.
    layout->addWidget(m_addressField, 1);
    layout->addWidget(m_descriptionField, 3);
    layout->addWidget(m_unblockButton, 0);
}

void AccessRestrictionIpAddressView::onUnblockClicked()
{
    // The top-level window hosts the dialog, not this small row.
    QWidget* host = window();
    // The user cannot edit the field, so it still holds the address given at construction.
    auto* dialog =
        new AccessRestrictionsDeleteConfirmDialog(m_viewContext, m_addressField->text(), host);
    ToolWidget::open(dialog, host, ToolWidgetParams());
}

} // namespace access_restrictions_view_impl
