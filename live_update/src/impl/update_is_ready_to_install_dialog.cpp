#include "impl/update_is_ready_to_install_dialog.h"

#include "graphics/dpi_info.h"
#include "impl/live_update_icons.h"
#include "live_update_texts.h"
#include "mbutton/m_button.h"
#include "widget_util/widget_util.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace live_update_impl {

UpdateIsReadyToInstallDialog::UpdateIsReadyToInstallDialog(const QString& applicationName,
                                                           const LiveUpdateInfo& liveUpdateInfo,
                                                           QWidget* parent)
    : QDialog(parent, WidgetUtil::dialogWindowFlags())
    , m_applicationName(applicationName)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_descriptionLabel(new QLabel(this))
    , m_continueButton(new MButton(LiveUpdateTexts::continueButtonText(), this))
    , m_cancelButton(new MButton(LiveUpdateTexts::cancel(), this))
{
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setTextFormat(Qt::RichText);
    m_descriptionLabel->setText(descriptionHtml());
    createLayout();
    connect(m_continueButton, &QPushButton::clicked, this,
            &UpdateIsReadyToInstallDialog::onContinueButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this,
            &UpdateIsReadyToInstallDialog::onCancelButtonClicked);
    setWindowTitle(LiveUpdateTexts::newIsReadyToInstall().arg(m_applicationName));
}

QString UpdateIsReadyToInstallDialog::descriptionHtml() const
{
    // The name is the program's own; the version is made of numbers only.
    return QStringLiteral("<b>") +
           LiveUpdateTexts::downloadedAndReadyToInstall().arg(
               m_applicationName.toHtmlEscaped(), m_liveUpdateInfo.m_version.toShortString()) +
           QStringLiteral("</b><br><br>") + LiveUpdateTexts::whenYouClickContinue() +
           QStringLiteral("<br><br>") + LiveUpdateTexts::closeOtherConsoles();
}

void UpdateIsReadyToInstallDialog::createLayout()
{
    const DpiInfo dpiInfo(this);
    auto* contentLayout = new QVBoxLayout();
    contentLayout->setContentsMargins(10, 6, 10, 6);
    contentLayout->setSpacing(2);
    contentLayout->addWidget(m_descriptionLabel);

    auto* buttonLayout = new QHBoxLayout();
    buttonLayout->setSpacing(12);
    buttonLayout->setContentsMargins(12, 24, 12, 12);
    // No stretch: the two buttons share the row.
    for (QPushButton* button : {m_continueButton, m_cancelButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
        buttonLayout->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    const QImage* icon =
        LiveUpdateIcons::instance().updateIsReadyToInstallDialogIcon.image(dpiInfo);
    // The picture is painted in the left margin.
    layout->setContentsMargins(int(icon->deviceIndependentSize().width()) + dpiInfo.scaled(16), 8,
                               8, 0);
    layout->setSpacing(0);
    layout->addLayout(contentLayout);
    layout->addStretch(1);
    layout->addLayout(buttonLayout);
}

void UpdateIsReadyToInstallDialog::paintEvent(QPaintEvent*)
{
    const DpiInfo dpiInfo(this);
    QPainter painter(this);
    painter.drawImage(QPoint(dpiInfo.scaled(12), dpiInfo.scaled(12)),
                      *LiveUpdateIcons::instance().updateIsReadyToInstallDialogIcon.image(dpiInfo));
}

void UpdateIsReadyToInstallDialog::onContinueButtonClicked()
{
    done(1);
}

void UpdateIsReadyToInstallDialog::onCancelButtonClicked()
{
    done(0);
}

} // namespace live_update_impl

#include "moc_update_is_ready_to_install_dialog.cpp"
