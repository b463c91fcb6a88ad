#pragma once

#include "mlabel/m_label.h"
#include "mmenu/m_menu.h"

#include <QString>
#include <QWidget>

class MCheckBox;
class Profile;
class ProfileManagerNeeds;

namespace profile_manager_impl {

// The last open profile can be neither closed nor deleted here: the program
// would be left without a window.
bool isLastOpenProfile(const Profile* profile);

class LoginInfoLabel;

// One profile in the list: its name (" - Closed" when closed), a line on its
// login and a switch that opens or closes it. A click shows its menu. The row
// keeps the name and looks the profile up each time; a profile gone meanwhile
// is left alone.
class ProfileItemWidget : public QWidget
{
    Q_OBJECT

public:
    ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

    const QString& profileName() const { return m_profileName; }
    MCheckBox* activeSwitch() const { return m_switch; }
    MLabel* nameLabel() const { return m_nameLabel; }
    LoginInfoLabel* loginInfoLabel() const { return m_loginInfo; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void showContextMenu();
    void adjust();
    void updateToolTips();
    void toggleActive();
    void onClicked();

private:
    ProfileManagerNeeds* m_needs;
    QString m_profileName;
    MCheckBox* m_switch;
    MLabel* m_nameLabel;
    LoginInfoLabel* m_loginInfo;
};

// The row's second line, as the program describes the profile's login.
class LoginInfoLabel : public MLabel
{
    Q_OBJECT

public:
    LoginInfoLabel(ProfileManagerNeeds* needs, const QString& profileName,
                   ProfileItemWidget* parent);

private:
    void refresh();

    ProfileManagerNeeds* m_needs;
    QString m_profileName;
};

// Options, Open or Close, Show profile window, Rename and Delete of one row.
// Built afresh for every showing.
class ProfileItemContextMenu : public MMenu
{
    Q_OBJECT

public:
    ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName,
                           ProfileItemWidget* parent);

private:
    ProfileManagerNeeds* m_needs;
    QString m_profileName;
};

// The question before a profile is deleted, as a submenu of the row's menu.
class ProfileDeleteConfirmationBox : public MMenu
{
    Q_OBJECT

public:
    ProfileDeleteConfirmationBox(const QString& profileName, QWidget* parent);

    // The question's markup; the profile name in it is text, never markup.
    static QString confirmationText(const QString& profileName);
};

} // namespace profile_manager_impl
