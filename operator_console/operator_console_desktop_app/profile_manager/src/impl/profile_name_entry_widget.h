#pragma once

#include <QString>
#include <QWidget>

class MButton;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileNameField;

// One name field and one button, enabled while the name passes its check.
// Tab and Backtab stay inside the widget.
class ProfileNameEntryWidget : public QWidget
{
    Q_OBJECT

public:
    ~ProfileNameEntryWidget() override;

    ProfileNameField* field() const { return m_field; }
    MButton* button() const { return m_button; }

    QSize sizeHint() const override;

protected:
    ProfileNameEntryWidget(int mode, const QString& buttonText, ProfileManagerNeeds* needs,
                           QWidget* parent);

    bool focusNextPrevChild(bool next) override;
    // The button was clicked with a name that passes the check.
    virtual void apply(const QString& name) = 0;

private:
    void onClicked();

    ProfileNameField* m_field;
    MButton* m_button;
};

// Creates a profile of the name entered.
class CreateProfileWidget : public ProfileNameEntryWidget
{
    Q_OBJECT

public:
    CreateProfileWidget(ProfileManagerNeeds* needs, QWidget* parent);

protected:
    void apply(const QString& name) override;
};

// Gives a profile the name entered.
class RenameProfileWidget : public ProfileNameEntryWidget
{
    Q_OBJECT

public:
    RenameProfileWidget(const QString& profileName, ProfileManagerNeeds* needs,
                        QWidget* parent = nullptr);

protected:
    void apply(const QString& name) override;

private:
    QString m_profileName;
};

} // namespace profile_manager_impl
