#pragma once

#include "mgroup_box/m_group_box.h"

class MCheckBox;
class NetworkProxyConfig;
class QLineEdit;

namespace options_dialog_impl {

// The custom proxy's address, port, user name and password. Fields keep what
// was typed, blanks included; a port that is no number from 0 to 65535 is
// stored as 0.
class ProxyServerSettingsGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    explicit ProxyServerSettingsGroupBox(QWidget* parent);
    ~ProxyServerSettingsGroupBox() override;

    void load(const NetworkProxyConfig& config);
    // Fills the four proxy fields of the section.
    void save(NetworkProxyConfig& config) const;

    QLineEdit* addressEdit() const { return m_address; }
    QLineEdit* portEdit() const { return m_port; }
    QLineEdit* userNameEdit() const { return m_userName; }
    QLineEdit* passwordEdit() const { return m_password; }
    MCheckBox* showPasswordCheckBox() const { return m_showPassword; }

signals:
    // A field was edited; showing the password is no change.
    void changed();

private slots:
    void adjustControls();

private:
    QLineEdit* m_address;
    QLineEdit* m_port;
    QLineEdit* m_userName;
    QLineEdit* m_password;
    MCheckBox* m_showPassword;
};

} // namespace options_dialog_impl
