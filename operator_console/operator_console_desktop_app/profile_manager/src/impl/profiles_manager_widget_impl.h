#pragma once

#include "info_button/info_button.h"
#include "profile_manager_widget.h"

class MButton;
class MScrollArea;

namespace profile_manager_impl {

class ProfileListWidget;

// What profiles are for, behind the button beside "Create profile".
class ProfilesHelplet : public InfoButton
{
    Q_OBJECT

public:
    explicit ProfilesHelplet(QWidget* parent);
};

// The rows of every profile, rebuilt whenever a profile is created, deleted or
// renamed; a line under each row.
class ProfileListWidget : public QWidget
{
    Q_OBJECT

public:
    ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent);

    void rebuild();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProfileManagerNeeds* m_needs;
};

class ProfilesManagerWidgetImpl : public ProfileManagerWidget
{
    Q_OBJECT

public:
    ProfilesManagerWidgetImpl(ProfileManagerNeeds* needs, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    MButton* createButton() const { return m_createButton; }
    ProfileListWidget* list() const { return m_list; }
    MScrollArea* scrollArea() const { return m_scrollArea; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProfileManagerNeeds* m_needs;
    MButton* m_createButton;
    ProfileListWidget* m_list;
    MScrollArea* m_scrollArea;
};

// The window's and the list's background.
QColor profileManagerBackground(const QWidget* widget);

} // namespace profile_manager_impl
