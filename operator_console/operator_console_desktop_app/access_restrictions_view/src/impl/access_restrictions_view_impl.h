#pragma once

#include <QList>
#include <QWidget>

class ModelEvent;
class QLabel;
class QVBoxLayout;
class ViewContext;

namespace access_restrictions_view_impl {

class AccessRestrictionIpAddressView;
class AccessRestrictionsSearch;

// The blocked addresses of the account: a title, a search field and one row
// per address that matches the search, or a centred note while there are
// none. Follows the model's pool of blocked addresses.
class AccessRestrictionsViewImpl : public QWidget
{
    Q_OBJECT

public:
    AccessRestrictionsViewImpl(ViewContext* viewContext, QWidget* parent);

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* placeholderLabel() const { return m_placeholderLabel; }
    AccessRestrictionsSearch* searchField() const { return m_search; }
    // In display order.
    const QList<AccessRestrictionIpAddressView*>& rows() const { return m_rows; }

private slots:
    void onModelEvent(const ModelEvent& event);
    void rebuild();

private:
    ViewContext* m_viewContext;
    QLabel* m_titleLabel;
    QLabel* m_placeholderLabel;
    AccessRestrictionsSearch* m_search;
    QVBoxLayout* m_listLayout;
    QList<AccessRestrictionIpAddressView*> m_rows;
};

} // namespace access_restrictions_view_impl
