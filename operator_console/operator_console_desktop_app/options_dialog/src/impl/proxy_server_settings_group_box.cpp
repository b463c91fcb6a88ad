/*
 * Edits a custom proxy's address, port, user name and password inside one group box. The owner
 * passes a config section to load() and save(); the box works on that section only and leaves
 * storing it to the owner. A change in one of the four fields is forwarded as changed(). The port
 * is the one value that is converted, to text on loading and back to a number on saving.
 */
#include "impl/proxy_server_settings_group_box.h"

#include "impl/option_group.h"
#include "impl/options_dialog_texts.h"

#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"
#include "network_proxy_config.h"
#include "prime/string_util.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>

namespace options_dialog_impl {

namespace {

// Field widths in average characters of the box's font.
const int kProxyAddressCharacters = 26;
// One more than the five digits of 65535, the largest port save() can store.
const int kProxyPortCharacters = 6;
const int kProxyGridSpacing = 10;
const Qt::Alignment kProxyLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

// OptionGroup::create() would make a plain MGroupBox, so this class takes the shared title form
// and margins from OptionGroup separately.
ProxyServerSettingsGroupBox::ProxyServerSettingsGroupBox(QWidget* parent)
    : MGroupBox(OptionGroup::title(OptionsDialogTexts::customProxyServerSettings()), parent)
    , m_address(new QLineEdit(this))
    , m_port(new QLineEdit(this))
    , m_userName(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_showPassword(new MCheckBox(OptionsDialogTexts::showPassword(), this))
{
    const int characterWidth = fontMetrics().averageCharWidth();
    m_address->setFixedWidth(kProxyAddressCharacters * characterWidth);
    m_port->setFixedWidth(kProxyPortCharacters * characterWidth);
    // m_password gets no fixed width: it fills its grid column, which is at least as wide as the
    // address and user name fields.
    m_userName->setFixedWidth(kProxyAddressCharacters * characterWidth);

    auto* grid = new QGridLayout;
    OptionGroup::setLayout(this, grid, DpiInfo(this));
    grid->setSpacing(kProxyGridSpacing);
    grid->addWidget(new MLabel(OptionsDialogTexts::proxyAddress()), 0, 0, kProxyLabelAlignment);
    grid->addWidget(m_address, 0, 1);
    grid->addWidget(new MLabel(QLatin1String("     ") + OptionsDialogTexts::proxyPort()), 0, 2,
                    kProxyLabelAlignment);
    grid->addWidget(m_port, 0, 3);
    grid->addWidget(new MLabel(OptionsDialogTexts::proxyUsername()), 1, 0, kProxyLabelAlignment);
    grid->addWidget(m_userName, 1, 1);
    grid->addWidget(new MLabel(OptionsDialogTexts::proxyPassword()), 2, 0, kProxyLabelAlignment);
    grid->addWidget(m_password, 2, 1);
    grid->addWidget(m_showPassword, 3, 1);
    // The fields keep their widths; the free space stays on the right.
    grid->setColumnStretch(4, 1);

    // textChanged is emitted for setText() as well as for typing, so load() also raises changed()
    // for each text that differs.
    for (QLineEdit* field : {m_address, m_port, m_userName, m_password})
        connect(field, &QLineEdit::textChanged, this, &ProxyServerSettingsGroupBox::changed);
    connect(m_showPassword, &MCheckBox::toggled, this,
            &ProxyServerSettingsGroupBox::adjustControls);
    adjustControls();
}

ProxyServerSettingsGroupBox::~ProxyServerSettingsGroupBox() = default;

void ProxyServerSettingsGroupBox::load(const NetworkProxyConfig& config)
{
    m_address->setText(config.m_proxyServerAddress);
    // A stored port of 0 is shown as "0", not as an empty field.
    m_port->setText(QString::number(config.m_proxyServerPort));
    m_userName->setText(config.m_proxyUserName);
    m_password->setText(config.m_proxyUserPasswd);
}

// Writes these four members and no others, so the access type that the page has already set in the
// same section stays.
void ProxyServerSettingsGroupBox::save(NetworkProxyConfig& config) const
{
    config.m_proxyServerAddress = m_address->text();
    quint16 port = 0;
    // "8080" is stored as 8080, while "70000" does not fit into 16 bits and is stored as 0.
    config.m_proxyServerPort = StringUtil::parseUInt16(m_port->text(), port) ? port : 0;
    config.m_proxyUserName = m_userName->text();
    config.m_proxyUserPasswd = m_password->text();
}

void ProxyServerSettingsGroupBox::adjustControls()
{
    m_password->setEchoMode(m_showPassword->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

} // namespace options_dialog_impl
