/*
 * Lets the user type a profile name and turns a click into creating or renaming a profile. The
 * base class ties the field's check to the button; a subclass lays the two out and carries out the
 * change in apply(). Each text change sets the button anew, and a click checks once more, applies
 * the name and then has the widget delete itself.
 */
#include "impl/profile_name_entry_widget.h"

#include "impl/profile_manager_texts.h"
#include "impl/profile_name_field.h"

#include "application_config.h"
#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "widget_util/widget_util.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace profile_manager_impl {

ProfileNameEntryWidget::ProfileNameEntryWidget(int mode, const QString& buttonText,
                                               ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_field(new ProfileNameField(mode, needs, this))
    , m_button(new MButton(buttonText, this))
{
    const auto updateButton = [this] { m_button->setEnabled(m_field->isInputValid()); };
    // Nothing has changed in the field yet, so no textChanged has set the button's first state.
    updateButton();
    connect(m_field, &MTextField::textChanged, this, updateButton);
    connect(m_button, &MButton::clicked, this, &ProfileNameEntryWidget::onClicked);
    // Waits for the event loop, by which time the subclass has laid the field out. With the field
    // as context, the call is dropped if the field is deleted first.
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

ProfileNameEntryWidget::~ProfileNameEntryWidget()
{
    // A click delivered during destruction must not reach a half-destroyed widget.
    disconnect(m_button, nullptr, this, nullptr);
}

QSize ProfileNameEntryWidget::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(295, 130));
}

bool ProfileNameEntryWidget::focusNextPrevChild(bool next)
{
    if (QWidget* widget = WidgetUtil::nextFocusWidget(this, focusWidget(), next, true))
        widget->setFocus(Qt::TabFocusReason);
    // True even when no target was found: Qt then takes the key as handled and does not go on to
    // the parent's widgets.
    return true;
}

void ProfileNameEntryWidget::onClicked()
{
    // Another profile may have taken the name since the last keystroke.
    if (!m_field->isInputValid()) {
        m_button->setEnabled(false);
        return;
    }
    apply(m_field->text());
    // The button is a child and is still emitting clicked here, so deletion has to wait until the
    // signal has returned.
    deleteLater();
}

CreateProfileWidget::CreateProfileWidget(ProfileManagerNeeds* needs, QWidget* parent)
    : ProfileNameEntryWidget(ProfileNameField::Create, ProfileManagerTexts::createProfile(), needs,
                             parent)
{
    setWindowTitle(ProfileManagerTexts::createANewProfile());
    auto* layout = new QGridLayout(this);
    layout->setAlignment(Qt::AlignVCenter);
    layout->addWidget(field(), 0, 0, 1, 2);
    layout->setRowMinimumHeight(1, DpiInfo(this).scaled(16));
    layout->addWidget(button(), 2, 0, 1, 2, Qt::AlignHCenter);
}

void CreateProfileWidget::apply(const QString& name)
{
    ApplicationConfig::instance()->getOrCreateProfile(name);
}

RenameProfileWidget::RenameProfileWidget(const QString& profileName, ProfileManagerNeeds* needs,
                                         QWidget* parent)
    : ProfileNameEntryWidget(ProfileNameField::Rename, ProfileManagerTexts::rename(), needs, parent)
    , m_profileName(profileName)
{
    setWindowTitle(ProfileManagerTexts::renameProfilePrefix() + QLatin1Char(' ') + profileName);
    // The base constructor has already connected textChanged, so this runs the check. The
    // profile's own name counts as taken, and the button stays disabled until another valid name
    // is typed.
    field()->setText(profileName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(field());
    layout->addWidget(button(), 0, Qt::AlignHCenter);
}

void RenameProfileWidget::apply(const QString& name)
{
    ApplicationConfig::instance()->renameProfile(m_profileName, name);
}

} // namespace profile_manager_impl
