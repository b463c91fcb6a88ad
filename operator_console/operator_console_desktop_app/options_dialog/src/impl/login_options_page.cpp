/*
 * Copies an operator's login settings between a profile and a page of three text fields and two
 * check boxes. The constructor lays the controls out and has the stored ones watched for edits;
 * load() fills them from the profile's login section and save() writes a new section back. Both
 * return without touching anything when there is no profile. After construction the password
 * field's echo mode is set in adjustControls() alone, from the state of the show-password box.
 */
#include "impl/login_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "graphics/dpi_info.h"
#include "login_config.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "options_widget/options_widget_texts.h"
#include "profile.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace options_dialog_impl {

namespace {

// Unscaled, as the fields' minimum width by characters covers large fonts.
const int kFieldWidth = 160;
// The fields grow past kFieldWidth once the average character is wider than 160 / 32 = 5 pixels.
const int kFieldMinimumCharacters = 32;
// Level with the text in the field beside it.
const Qt::Alignment kLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

LoginOptionsPage::LoginOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
    , m_accountName(new QLineEdit(this))
    , m_operatorLogin(new QLineEdit(this))
    , m_operatorPassword(new QLineEdit(this))
    , m_showPassword(new MCheckBox(OptionsDialogTexts::showPassword(), this))
    , m_rememberPassword(new MCheckBox(OptionsDialogTexts::rememberOperatorPassword(), this))
{
    // The first call to instance() also registers the library's icon resources, so a page need not
    // do it.
    setIcon(OptionsDialogIcons::instance().login);
    setTitle(OptionsDialogTexts::login());
    setConfigSectionClassName(LoginConfig::staticConfigSectionClassName());
    setSaveMode(DeferredSaveMode);

    m_operatorPassword->setEchoMode(QLineEdit::Password);
    const QList<QLineEdit*> fields{m_accountName, m_operatorLogin, m_operatorPassword};
    // setFixedWidth() sets the minimum and the maximum width alike, so the maximumWidth() read
    // further down gives back this value. Without this pass it would be Qt's very large default,
    // and std::max would pick that.
    for (QLineEdit* field : fields)
        field->setFixedWidth(kFieldWidth);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);

    MGroupBox* fieldsGroup = OptionGroup::create(OptionsDialogTexts::loginFields(), this);
    auto* grid = new QGridLayout;
    OptionGroup::setLayout(fieldsGroup, grid, dpi);
    // The grid already belongs to the group, so addWidget() makes the group the parent and owner
    // of these parentless labels.
    grid->addWidget(new MLabel(OptionsDialogTexts::accountName()), 0, 0, kLabelAlignment);
    grid->addWidget(m_accountName, 0, 1);
    grid->addWidget(new MLabel(OptionsDialogTexts::operatorLogin()), 1, 0, kLabelAlignment);
    grid->addWidget(m_operatorLogin, 1, 1);
    grid->addWidget(new MLabel(OptionsDialogTexts::operatorPassword()), 2, 0, kLabelAlignment);
    grid->addWidget(m_operatorPassword, 2, 1);
    grid->addWidget(m_showPassword, 3, 1);
    // The free space stays to the right of the fields.
    grid->setColumnStretch(2, 1);
    // Wide enough for a full-length login name in the page's font.
    const int minimumWidth = kFieldMinimumCharacters * fontMetrics().averageCharWidth();
    // With an average character of 8 pixels max(160, 256) gives 256; with 4 pixels max(160, 128)
    // keeps 160.
    for (QLineEdit* field : fields)
        field->setFixedWidth(std::max(field->maximumWidth(), minimumWidth));
    layout->addWidget(fieldsGroup);

    layout->addWidget(
        OptionGroup::createHolding(OptionsWidgetTexts::options(), {m_rememberPassword}, this));
    layout->addStretch();

    watchControls({m_accountName, m_operatorLogin, m_operatorPassword, m_rememberPassword});
    // Showing the password changes nothing that is stored.
    QObject::connect(m_showPassword, &MCheckBox::toggled, this, &OptionsPage::adjustControls);
    adjustControls();
}

LoginOptionsPage::~LoginOptionsPage() = default;

// Runs at the end of the constructor, from load() and on each toggle of the show-password box. It
// changes the display only: text() returns the real password in either mode, which save() depends
// on.
void LoginOptionsPage::adjustControls()
{
    m_operatorPassword->setEchoMode(m_showPassword->isChecked() ? QLineEdit::Normal
                                                                : QLineEdit::Password);
}

void LoginOptionsPage::load()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    const LoginConfig& config = LoginConfig::getFrom(editedProfile);
    m_accountName->setText(config.m_szCompanyLogin);
    m_operatorLogin->setText(config.m_szOperatorLogin);
    m_operatorPassword->setText(config.m_szOperatorPassword);
    m_rememberPassword->setChecked(config.m_bRememberPassword);
    // The show-password box has no stored key, so it keeps its state across a load.
    adjustControls();
}

void LoginOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // A fresh section: the page edits every key of it.
    LoginConfig config;
    // The texts are passed on as typed; empty fields are not rejected here.
    config.setCompanyLogin(m_accountName->text());
    config.setOperatorLogin(m_operatorLogin->text());
    config.setOperatorPassword(m_operatorPassword->text());
    config.m_bRememberPassword = m_rememberPassword->isChecked();
    // Up to here only the local section has changed, so the profile gets the four values in one
    // step.
    config.saveTo(editedProfile);
}

} // namespace options_dialog_impl
