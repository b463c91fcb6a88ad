/*
 * Asks whether to install a downloaded version and reports the answer as the dialog's result code.
 * The constructor fills the label and buttons, then createLayout() hands them to the shared dialog
 * frame, which also paints the picture. Both buttons end in done(), so whoever opened the dialog
 * learns the choice from its finished() signal or result().
 */
#include "impl/update_is_ready_to_install_dialog.h"

#include "impl/live_update_dialog_frame.h"
#include "impl/live_update_icons.h"
#include "live_update_texts.h"
#include "mbutton/m_button.h"
#include "widget_util/widget_util.h"

#include <QBoxLayout>
#include <QLabel>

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
    // descriptionHtml() reads the name and the update info, which the initializer list has already
    // set.
    m_descriptionLabel->setText(descriptionHtml());
    createLayout();
    connect(m_continueButton, &QPushButton::clicked, this,
            &UpdateIsReadyToInstallDialog::onContinueButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this,
            &UpdateIsReadyToInstallDialog::onCancelButtonClicked);
    setWindowTitle(LiveUpdateTexts::newIsReadyToInstall().arg(m_applicationName));
}

// The label shows rich text, so the name is escaped: "A & B" becomes "A &amp; B". One arg() call
// fills both places at once, so a "%2" inside the name stays as it is.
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
    QVBoxLayout* contentColumn = LiveUpdateDialogFrame::newContentColumn();
    contentColumn->addWidget(m_descriptionLabel);

    QBoxLayout* buttonRow = LiveUpdateDialogFrame::newButtonRow(24);
    // No stretch: the two buttons share the row.
    for (QPushButton* button : {m_continueButton, m_cancelButton}) {
        // Expanding lets both buttons grow with the row, while each keeps its own vertical policy.
        button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
        buttonRow->addWidget(button);
    }

    // The same icon goes to the layout here and to paintPicture() in paintEvent(); change them
    // together.
    LiveUpdateDialogFrame::setLayout(this,
                                     &LiveUpdateIcons::instance().updateIsReadyToInstallDialogIcon,
                                     contentColumn, buttonRow);
}

void UpdateIsReadyToInstallDialog::paintEvent(QPaintEvent*)
{
    LiveUpdateDialogFrame::paintPicture(
        this, &LiveUpdateIcons::instance().updateIsReadyToInstallDialogIcon, QPoint(12, 12));
}

void UpdateIsReadyToInstallDialog::onContinueButtonClicked()
{
    // 1 equals QDialog::Accepted, so accepted() is emitted as well.
    done(1);
}

void UpdateIsReadyToInstallDialog::onCancelButtonClicked()
{
    // 0 equals QDialog::Rejected, the same result that Escape gives.
    done(0);
}

} // namespace live_update_impl

#include "moc_update_is_ready_to_install_dialog.cpp"
