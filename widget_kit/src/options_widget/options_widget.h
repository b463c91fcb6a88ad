#pragma once

#include <QPointer>
#include <QWidget>

class MPaletteWatcher;
class OptionsPage;
class Profile;

namespace options_widget_impl {
class OptionsWidgetImpl;
} // namespace options_widget_impl

// The options pages of one profile: a tab list beside the current page with
// Ok, Cancel, Revert and Apply, or, below 480 px wide, a carousel of the list
// and the page. It decides when the pages save, marks itself modified while
// changes wait and asks before they would be lost. Closing it ends it.
class OptionsWidget : public QWidget
{
    Q_OBJECT

public:
    OptionsWidget(Profile* profile, QWidget* parent = nullptr);
    ~OptionsWidget() override;

    // In tab order; a page without title or section name, or a second page
    // for one section, ends the process.
    void addOptionsPage(OptionsPage* page);
    // Null once the profile is deleted.
    Profile* profile() const;
    // A name no page has leaves every tab unchecked.
    void showOptionsPage(const QString& configSectionClassName);

    options_widget_impl::OptionsWidgetImpl* impl() const;

    QSize minimumSizeHint() const override;

protected:
    // Refused while pages have unsaved changes: the question is put up instead.
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<options_widget_impl::OptionsWidgetImpl> m_impl;
    MPaletteWatcher* m_paletteWatcher;
};
