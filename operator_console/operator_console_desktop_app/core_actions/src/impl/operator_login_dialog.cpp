/*
 * Builds the login form, keeps its login button in step with the fields and turns an accepted form
 * into a connection. The constructor fills the fields before connectSignals(), then calls
 * updateControls() itself for the first state. From then on an edit goes through readLoginConfig()
 * into a temporary LoginConfig, whose isValid() decides both whether the button is enabled and
 * whether tryLogin() goes on. An accepted login is saved to the profile first; the connection
 * starts one event-loop turn later and the dialog closes. A stored login changed elsewhere refills
 * the fields.
 */
#include "impl/operator_login_dialog.h"

#include "core_actions_texts.h"
#include "impl/login_names_input_validator.h"
#include "impl/maker_web_pages.h"

#include "login_config.h"
#include "main_window.h"
#include "network.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "view_commons_texts.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "misc/distribution_channel.h"
#include "mtext_field/m_text_field.h"
#include "palette/m_palette.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QUrl>

namespace core_actions_impl {

OperatorLoginDialog::OperatorLoginDialog(ViewContext* viewContext)
    : QWidget(viewContext->mainWindow())
    , m_viewContext(viewContext)
    , m_accountNameField(new MTextField(this))
    , m_operatorLoginField(new MTextField(this))
    , m_passwordField(new MTextField(this))
    , m_showPasswordBox(new MCheckBox(CoreActionsTexts::showPassword(), this))
    , m_rememberPasswordBox(new MCheckBox(CoreActionsTexts::rememberPassword(), this))
    , m_signUpLabel(new QLabel(this))
    , m_passwordRecoveryLabel(new QLabel(this))
    , m_loginButton(new MButton(ViewCommonsTexts::login(), this))
    , m_cancelButton(new MButton(ViewCommonsTexts::cancel(), this))
{
    // Closing deletes the dialog, after a login as well as through Cancel, so a pointer to it must
    // not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(CoreActionsTexts::loginToChatServer());

    m_accountNameField->setTitle(CoreActionsTexts::accountName());
    m_operatorLoginField->setTitle(CoreActionsTexts::operatorLogin());
    m_passwordField->setTitle(CoreActionsTexts::operatorPassword());
    m_accountNameField->setValidator(new LoginNamesInputValidator(this));
    m_operatorLoginField->setValidator(new LoginNamesInputValidator(this));
    m_showPasswordBox->setWordWrap(true);
    m_rememberPasswordBox->setWordWrap(true);
    // The texts of these labels are set in applyPalette(), because the colours are part of their
    // HTML.
    for (QLabel* label : {m_signUpLabel, m_passwordRecoveryLabel})
        label->setTextFormat(Qt::RichText);

    fillFields(LoginConfig::getFrom(viewContext->profile()));

    createLayout();
    connectSignals();
    updateControls();
    resize(sizeHint());

    applyPalette();
    connect(MPalette::forObject(this), &MPalette::changed, this,
            &OperatorLoginDialog::applyPalette);

    // Stored credentials that are complete: Enter logs in at once. The host
    // moves the focus when it shows the dialog, so a turn later.
    if (m_loginButton->isEnabled())
        QTimer::singleShot(0, this, [this] { m_loginButton->setFocus(Qt::OtherFocusReason); });

    if (DistributionChannel::isAppStore())
        m_signUpLabel->hide();
}

// Once the signals are connected, a setText() can run updateControls() while the later fields
// still hold old values; the caller's own updateControls() afterwards gives the final state.
void OperatorLoginDialog::fillFields(const LoginConfig& config)
{
    m_accountNameField->setText(config.m_szCompanyLogin);
    m_operatorLoginField->setText(config.m_szOperatorLogin);
    m_passwordField->setText(config.m_szOperatorPassword);
    m_rememberPasswordBox->setChecked(config.m_bRememberPassword);
}

void OperatorLoginDialog::readLoginConfig(LoginConfig& config) const
{
    config.setCompanyLogin(m_accountNameField->text());
    config.setOperatorLogin(m_operatorLoginField->text());
    config.setOperatorPassword(m_passwordField->text());
    config.m_bRememberPassword = m_rememberPasswordBox->isChecked();
}

void OperatorLoginDialog::updateControls()
{
    LoginConfig config;
    readLoginConfig(config);
    m_loginButton->setEnabled(config.isValid());
    m_passwordField->setEchoMode(m_showPasswordBox->isChecked() ? QLineEdit::Normal
                                                                : QLineEdit::Password);
}

void OperatorLoginDialog::connectSignals()
{
    connect(m_viewContext->profile(), &Profile::profileUpdated, this,
            &OperatorLoginDialog::onProfileUpdated);
    for (MTextField* field : {m_accountNameField, m_operatorLoginField, m_passwordField})
        connect(field, &MTextField::textChanged, this, &OperatorLoginDialog::updateControls);
    connect(m_showPasswordBox, &MCheckBox::toggled, this, &OperatorLoginDialog::updateControls);
    for (MTextField* field : {m_accountNameField, m_operatorLoginField, m_passwordField})
        connect(field, &MTextField::returnPressed, this, &OperatorLoginDialog::tryLogin);
    for (QLabel* label : {m_signUpLabel, m_passwordRecoveryLabel}) {
        // QLabel emits linkActivated only while it does not open external links itself, which is
        // its default.
        connect(label, &QLabel::linkActivated, this,
                [](const QString& link) { LinkOpener::open(QUrl(link)); });
    }
    connect(m_loginButton, &MButton::clicked, this, &OperatorLoginDialog::tryLogin);
    connect(m_cancelButton, &MButton::clicked, this, &QWidget::close);
}

void OperatorLoginDialog::createLayout()
{
    // Distances are multiples of this scaled unit: if scaled(8) gives 12, the margins are 24 at
    // the left, top and right and 12 at the bottom.
    const int a = DpiInfo(this).scaled(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2 * a, 2 * a, 2 * a, a);
    layout->setSpacing(a);
    layout->addWidget(m_accountNameField);
    layout->addWidget(m_operatorLoginField);
    layout->addWidget(m_passwordField);
    layout->addWidget(m_showPasswordBox);
    layout->addSpacing(a);
    layout->addWidget(m_rememberPasswordBox);
    layout->addSpacing(a);
    layout->addWidget(m_signUpLabel);
    layout->addWidget(m_passwordRecoveryLabel);
    layout->addSpacing(2 * a);
    // Takes the spare height, so the buttons stay at the bottom; the two stretches in their row
    // centre them.
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(a);
    buttons->addStretch(1);
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void OperatorLoginDialog::tryLogin()
{
    // A second Return or click can arrive before the queued close; the flag keeps it from saving
    // and connecting again.
    if (m_loginStarted)
        return;
    LoginConfig config;
    readLoginConfig(config);
    // Return in a field calls this method even while the login button is disabled, so validity is
    // tested here too.
    if (!config.isValid())
        return;
    m_loginStarted = true;
    config.saveTo(m_viewContext->profile());
    // After the saved section has been announced to everybody.
    QTimer::singleShot(0, this, [this] {
        // The timer is tied to the dialog: if the dialog is destroyed within that turn, no
        // connection is started from here.
        m_viewContext->network()->connectToChatServer();
        close();
    });
}

void OperatorLoginDialog::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const LoginConfig& newConfig = LoginConfig::getFrom(event.newConfigSections());
    // The signal also comes for changes to other sections; without this comparison they would
    // overwrite text the user is still typing.
    if (LoginConfig::getFrom(event.oldConfigSections()) == newConfig)
        return;
    fillFields(newConfig);
    updateControls();
}

// Runs again on each palette change, since the accent and link colours are written into the label
// texts and would otherwise stay as they were.
void OperatorLoginDialog::applyPalette()
{
    const MPalette* palette = MPalette::forObject(this);
    for (MTextField* field : {m_accountNameField, m_operatorLoginField, m_passwordField})
        field->setPalette(palette->palette());
    const QString bullet = QStringLiteral("<b style=\"color: ") + palette->accent().name() +
                           QStringLiteral(";\">&#8226;</b> ");
    const QString link = QStringLiteral("<a style=\"text-decoration: none; color: ") +
                         palette->link().name() + QStringLiteral(";\" href=\"%1\">%2</a>");
    // The two-argument arg() fills both places in one pass, so a percent sequence inside the
    // address is not taken for a place marker. Both values are escaped because the label reads the
    // result as HTML.
    m_signUpLabel->setText(bullet + link.arg(HtmlUtil::escape(MakerWebPages::homePage().toString()),
                                             HtmlUtil::escape(CoreActionsTexts::noAccountYet())));
    m_passwordRecoveryLabel->setText(
        bullet + link.arg(HtmlUtil::escape(MakerWebPages::passwordRecoveryPage().toString()),
                          HtmlUtil::escape(CoreActionsTexts::forgotPassword())));
}

} // namespace core_actions_impl
