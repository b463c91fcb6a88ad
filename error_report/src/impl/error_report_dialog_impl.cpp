/*
 * Shows the operator an editable report, a comment field and the recent log files, then posts them
 * as a web form and replaces the form with a result page. The log text shown in the pane is kept
 * in m_logFilesAppendix, and the same member is what gets posted, so display and content stay
 * together. Submitting refreshes that text, covers the window with a notice and starts the post;
 * the reply's finished signal then leads to onSendFinished(). The reply and its network manager do
 * not belong to the dialog, so closing it early does not cut off the post.
 */
#include "impl/error_report_dialog_impl.h"

#include "error_report_texts.h"
#include "impl/error_report_edit_widget.h"
#include "impl/error_report_text.h"
#include "impl/heading_html_template.h"

#include "application_logger.h"
#include "built_in_hosts.h"
#include "ca_ready_network_access_manager.h"
#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mscroll/m_scroll_bar.h"
#include "overlay/overlay_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "test_case/test_case_config.h"
#include "url_query_builder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace error_report_impl {

namespace {

// Upper bound for report and log files together, counted in characters before form encoding. A
// report of 485760 characters leaves 10000000 for the logs.
constexpr qsizetype MaxLogFieldLength = 10485760;

// Title and line go in as markup, so callers escape plain text first; the support line is passed
// with its link tag intact. The four values are filled in by one arg() call, so a "%1" that
// happens to stand in a title is not replaced in turn.
QString heading(const QString& level, const QString& title, const QString& line,
                const QColor& colour)
{
    return headingHtmlTemplate().arg(level, title, line, colour.name());
}

} // namespace

HeaderWidget::HeaderWidget(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setText(heading(QStringLiteral("2"), ErrorReportTexts::helpUsImprove().toHtmlEscaped(),
                    ErrorReportTexts::confidentialityNote().toHtmlEscaped(),
                    MPalette::forObject(this)->red()));
}

UserFeedbackWidget::UserFeedbackWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setText(heading(QStringLiteral("3"),
                           ErrorReportTexts::enterCommentsPrompt().toHtmlEscaped(),
                           ErrorReportTexts::reproduceInstructionsHint().toHtmlEscaped(),
                           MPalette::forObject(this)->red()));
    m_textEdit = new QTextEdit(this);
    // Pasted formatted text is reduced to plain text, which is all that text() returns.
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_textEdit));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaled(12));
    layout->addWidget(label);
    layout->addWidget(m_textEdit);
}

QString UserFeedbackWidget::text() const
{
    return m_textEdit->toPlainText();
}

// The result page. It reads the reply only while being built and keeps no pointer to it, since the
// reply is deleted soon after. The error code chooses the title; the support chat line appears on
// success and failure alike.
ErrorReportDialogSendResultWidget::ErrorReportDialogSendResultWidget(QNetworkReply* reply,
                                                                     const QUrl& supportChatUrl,
                                                                     QWidget* parent)
    : QWidget(parent)
{
    const MPalette* palette = MPalette::forObject(parent);
    const QString title = reply->error() == QNetworkReply::NoError
                              ? ErrorReportTexts::errorReportSent()
                              : ErrorReportTexts::errorOccurredWhileSending();
    // The address carries the account's names: escaped, so it stays one link.
    const QString supportLine = ErrorReportTexts::contactSupportChat().arg(
        palette->link().name(),
        HtmlUtil::escape(QString::fromLatin1(supportChatUrl.toEncoded(QUrl::FullyEncoded))));
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setText(
        heading(QStringLiteral("3"), title.toHtmlEscaped(), supportLine, palette->text(0)));
    // Through the one opener, which opens only web and mail links.
    connect(m_label, &QLabel::linkActivated, this,
            [](const QString& link) { LinkOpener::open(QUrl(link)); });

    m_okButton = new MButton(ErrorReportTexts::ok(), this);
    connect(m_okButton, &MButton::clicked, this, &QObject::deleteLater);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaled(12));
    layout->addWidget(m_label);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addStretch();
    layout->addLayout(buttons);
}

ErrorReportDialogImpl::ErrorReportDialogImpl(const QUrl& postUrl, const QUrl& supportChatUrl,
                                             const QString& userInfo, QWidget* parent)
    : ErrorReportDialog(parent)
    , m_postUrl(postUrl)
    , m_supportChatUrl(supportChatUrl)
    , m_userInfo(userInfo)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ErrorReportTexts::errorReport());
    new MPaletteWatcher(MPalette::forObject(parent), this);

    m_headerWidget = new HeaderWidget(this);
    m_userFeedbackWidget = new UserFeedbackWidget(this);
    m_editWidget = new ErrorReportEditWidget(userInfo + errorReportText(), this);
    m_logFilesCheckBox = new MCheckBox(ErrorReportTexts::sendLogFilesContent(), this);
    // Set before toggled is connected, so this does not yet call refreshLogFilesPane(); the call
    // further down fills the pane the first time.
    m_logFilesCheckBox->setChecked(true);
    // The log files exactly as they will go, so the operator sees them first.
    m_logFilesPane = new QPlainTextEdit(this);
    m_logFilesPane->setReadOnly(true);
    m_logFilesPane->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_logFilesPane->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_logFilesPane));
    m_logFilesPane->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_logFilesPane));
    m_submitButton = new MButton(ErrorReportTexts::submitInformation(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(DpiInfo(this).scaled(12));
    layout->addWidget(m_headerWidget, 0);
    // The stretch factors share out the spare height: comments 1, report 4, logs 2. With the log
    // pane hidden, the first two split it 1 to 4.
    layout->addWidget(m_userFeedbackWidget, 1);
    layout->addWidget(m_editWidget, 4);
    layout->addWidget(m_logFilesCheckBox, 0);
    layout->addWidget(m_logFilesPane, 2);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_submitButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    // Needs the edit widget, check box and pane to exist, because it reads the report's length and
    // the box and writes to the pane.
    refreshLogFilesPane();
    connect(m_logFilesCheckBox, &MCheckBox::toggled, this,
            &ErrorReportDialogImpl::refreshLogFilesPane);
    connect(m_submitButton, &MButton::clicked, this, &ErrorReportDialogImpl::onSubmitButtonClicked);
    resize(sizeHint());
}

QSize ErrorReportDialogImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(550, 640));
}

QSize ErrorReportDialogImpl::minimumSizeHint() const
{
    return sizeHint();
}

void ErrorReportDialogImpl::refreshLogFilesPane()
{
    const bool checked = m_logFilesCheckBox->isChecked();
    // Unchecking empties the member as well as hiding the pane, so windowsConsoleLog() then yields
    // the report alone.
    m_logFilesAppendix = checked ? logFilesAppendix(m_editWidget->text().size()) : QString();
    m_logFilesPane->setPlainText(m_logFilesAppendix);
    m_logFilesPane->setVisible(checked);
}

QString ErrorReportDialogImpl::windowsConsoleLog() const
{
    return m_editWidget->text() + m_logFilesAppendix;
}

void ErrorReportDialogImpl::onSubmitButtonClicked()
{
    // With an invalid address, such as an empty QUrl, the click does nothing.
    if (!m_postUrl.isValid())
        return;
    // The report holds the settings and the log: never over plain HTTP.
    if (m_postUrl.scheme() != QLatin1String("https")) {
        qWarning() << "Error report not sent: the address is not https:" << m_postUrl;
        // Leaves before the notice is shown, so the form stays usable.
        return;
    }
    auto* label =
        new QLabel(QLatin1String("<h2>") + ErrorReportTexts::sendingErrorReport().toHtmlEscaped() +
                   QLatin1String("</h2>"));
    // On the window's colour, so the form under the dimming does not show through.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(DpiInfo(this).margins(24));
    OverlayWidget::showWidget(label, window());
    if (auto* overlay = qobject_cast<OverlayWidget*>(label->parentWidget())) {
        // The notice has to stay until the reply finishes; if it could be dismissed, the operator
        // would be back at the form and could submit it a second time.
        overlay->setCloseButtonVisible(false);
        overlay->setCloseOnEscape(false);
    }

    // Gathered again for the text that goes now: lines written since the
    // dialog opened are in, and the bound counts the operator's edits.
    refreshLogFilesPane();

    // Outlives the dialog: a post under way finishes in the background and
    // then frees itself; what is left goes with the application.
    auto* manager = new CaReadyNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(m_postUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    UrlQueryBuilder form;
    form.add(QStringLiteral("additional-info"), m_userFeedbackWidget->text());
    // Relies on the refresh above, as windowsConsoleLog() only joins the edited report and the
    // stored log text.
    form.add(QStringLiteral("windows-console-log"), windowsConsoleLog());
    QNetworkReply* reply = manager->post(request, form.toEncoded());
    // Only the status counts: the answer's body is dropped as it comes, so a
    // long or endless one does not pile up in memory.
    connect(reply, &QIODevice::readyRead, reply, [reply] { reply->skip(reply->bytesAvailable()); });
    // With the dialog as receiver, this connection vanishes if the dialog is closed first, while
    // the two below still free the reply and the manager. finished also comes after a failed post.
    // deleteLater() waits for the event loop, so the reply is still alive inside onSendFinished().
    connect(reply, &QNetworkReply::finished, this, &ErrorReportDialogImpl::onSendFinished);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, manager, &QObject::deleteLater);
}

void ErrorReportDialogImpl::onSendFinished()
{
    // sender() is set only during a call made through a signal; called directly, this method
    // returns without touching the form.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Runs before the result page is created, which would otherwise be hidden too. The hidden
    // widgets remain children and are deleted with the dialog.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    auto* result = new ErrorReportDialogSendResultWidget(reply, m_supportChatUrl, this);
    // "Ok" closes the dialog itself: tied to the page's destroyed signal,
    // accept() would also run while the dialog deletes its children.
    connect(result->okButton(), &MButton::clicked, this, &QDialog::accept);
    // A widget accepts no second layout while it has one. Deleting the layout does not delete the
    // widgets it arranged.
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(result);
    // A child added to a window that is already visible stays hidden until it is shown.
    result->show();
}

// Collects whole files, newest first, until one is too old or would pass the bound. Without log
// files the result is empty; if files exist but none qualifies, the section's title and end are
// still written.
QString logFilesAppendix(qsizetype reportLength)
{
    QList<QFileInfo> files = ApplicationLogger::instance()->logFilePaths();
    if (files.isEmpty())
        return QString();
    // The list comes oldest first; the newest files are the ones that matter.
    std::reverse(files.begin(), files.end());
    QString text;
    appendSectionTitle(text, QStringLiteral("Log Files"));
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& info : files) {
        // Stopping here relies on the newest-first order: with files changed 2, 20 and 30 hours
        // ago, the first two are taken and the third ends the loop.
        if (info.lastModified() < cutOff)
            break;
        // With a report of 20000 characters, a first file of 10000000 bytes fits; a second of
        // 500000 would bring the sum above 10520000, so the loop ends. It does not go on to
        // smaller, older files, which would leave a gap in the log.
        if (info.size() + reportLength + text.size() > MaxLogFieldLength)
            break;
        QFile file(info.absoluteFilePath());
        // A file that cannot be opened is passed over, and older ones are still tried.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        appendField(text, QStringLiteral("----------Log file"), info.fileName());
        // Latin-1 turns each byte into one character, so the file size in bytes can be added to
        // text lengths in the check above.
        appendField(text, QString(), QString::fromLatin1(file.readAll()));
    }
    appendSectionEnd(text);
    return text;
}

} // namespace error_report_impl

ErrorReportDialog::ErrorReportDialog(QWidget* parent)
    : QDialog(parent)
{}

ErrorReportDialog* ErrorReportDialog::create(const QUrl& postUrl, const QUrl& supportChatUrl,
                                             const QString& userInfo, QWidget* parent)
{
    return new error_report_impl::ErrorReportDialogImpl(postUrl, supportChatUrl, userInfo, parent);
}

QUrl ErrorReportDialog::defaultPostUrl()
{
    QString host =
        TestCaseConfig::instance()->value(QStringLiteral("error_report/host"), QString());
    // The override replaces only the host; scheme and path are fixed, so an address built here
    // meets the https condition on submit.
    if (host.isEmpty())
        host = BuiltInHosts::errorReportHost;
    return QUrl(QLatin1String("https://") + host +
                QLatin1String("/cgi-bin/console-error-report.cgi"));
}
