#pragma once

#include <QDialog>

class ModelEvent;
class ViewContext;

namespace access_restrictions_view_impl {
class AccessRestrictionsViewImpl;
}

// The window of the account's blocked IP addresses, one per main window and
// its child. Closing only hides it. It keeps its geometry under the profile's
// UI preferences "AccessRestrictionsDialog", notes there at Exit whether it is
// open, and opens again after its creation when it was. Disabled while the
// operator may not block visitors.
class AccessRestrictionsDialog : public QDialog
{
    Q_OBJECT

public:
    AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent);
    ~AccessRestrictionsDialog() override;

    // Whether the window of the profile was open at the last Exit: a main
    // window that makes the dialog only on demand asks this at its start.
    static bool wasVisibleAtExit(const QString& profileName);

    access_restrictions_view_impl::AccessRestrictionsViewImpl* view() const { return m_view; }

public slots:
    // Opens the window when it was open at the last Exit: through the main
    // window's action while that is allowed, else by itself.
    void loadState();
    void saveState();

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void updateEnabled();

    ViewContext* m_viewContext;
    access_restrictions_view_impl::AccessRestrictionsViewImpl* m_view;
};
