#pragma once

#include "impl/live_update_info.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace live_update_impl {

// The last question of an update: the new version is downloaded and verified;
// Continue (result 1) closes the console and installs it, Cancel, Escape or
// closing the window give 0. Not modal; closing only hides it.
class UpdateIsReadyToInstallDialog : public QDialog
{
    Q_OBJECT

public:
    UpdateIsReadyToInstallDialog(const QString& applicationName,
                                 const LiveUpdateInfo& liveUpdateInfo, QWidget* parent);

    QString descriptionHtml() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onContinueButtonClicked();
    void onCancelButtonClicked();

private:
    void createLayout();

    QString m_applicationName;
    LiveUpdateInfo m_liveUpdateInfo;
    QLabel* m_descriptionLabel;
    QPushButton* m_continueButton;
    QPushButton* m_cancelButton;
};

} // namespace live_update_impl
