#pragma once

#include "side_bar.h"

class CannedResponsesView;
class SplitterWidget;
class UiPrefs;

namespace side_bar_impl {

class TopWidget;

// The side bar: the top part over the canned responses, with a fixed boundary
// whose height the profile keeps.
class SideBarImpl : public SideBar
{
public:
    SideBarImpl(ViewContext* context, QWidget* parent);
    ~SideBarImpl() override;

    SplitterWidget* splitter() const { return m_splitter; }
    TopWidget* topWidget() const { return m_topWidget; }
    CannedResponsesView* cannedResponsesView() const { return m_cannedResponsesView; }

    static QString uiPrefsName();
    static QString topExtentKey();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UiPrefs uiPrefs() const;
    void restoreState();
    void saveState();

    // Kept: the context may go before the side bar, which saves on its way out.
    QString m_profileName;
    SplitterWidget* m_splitter;
    CannedResponsesView* m_cannedResponsesView;
    TopWidget* m_topWidget;
};

} // namespace side_bar_impl
