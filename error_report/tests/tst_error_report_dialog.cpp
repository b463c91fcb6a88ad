/*
 * Drives the error report dialog end to end against a local HTTPS server and checks the posted
 * bytes, the result page, the log file appendix and the cases where no good answer comes. The
 * setup runs in a fixed order: configuration and logger, certificates, loading of the CA
 * certificate, server, then log files with set ages. A typical test opens a dialog on one of the
 * server's paths, submits it, and compares the recorded request or the page that appears. Server
 * and log files are shared by the tests, so a test that leaves a post open restarts the server,
 * and one that removes a log file writes it again.
 */
#include "error_report_dialog.h"
#include "error_report_texts.h"
#include "generous_wait.h"
#include "impl/error_report_dialog_impl.h"
#include "impl/error_report_edit_widget.h"

#include "application_config.h"
#include "application_logger.h"
#include "ca_certificate_loader.h"
#include "fake_https_server.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "message_recorder.h"
#include "mstyle/m_style.h"
#include "overlay/overlay_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "test_case/test_case_config.h"
#include "test_certificates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

#include <memory>

using namespace error_report_impl;

namespace {

const QByteArray FormPath = "/cgi-bin/console-error-report.cgi";

// Log files of the fixture: name, age in minutes, content.
struct LogFixture
{
    QString name;
    int ageMinutes;
    QByteArray content;
};

// Writes the file and then dates it back, so an age of 60 sets a modification time 3600 seconds
// before now. A failed check returns from this helper only, while the running test is still marked
// as failed.
void writeLogFile(const LogFixture& fixture)
{
    const QString path = ApplicationLogger::instance()->logsDirPath().filePath(fixture.name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture.content);
    // Closing flushes the buffered content first; a write after the time was set would make the
    // file new again.
    file.close();
    // ReadWrite keeps the content, where WriteOnly alone would truncate the file just written.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * fixture.ageMinutes),
                             QFileDevice::FileModificationTime));
}

// The form fields of a posted body, decoded.
QList<std::pair<QString, QString>> formFields(const QByteArray& body)
{
    QList<std::pair<QString, QString>> fields;
    for (const QByteArray& pair : body.split('&')) {
        // Splitting at '&' and at the first '=' is enough because those characters are
        // percent-encoded inside a value. A '+' is left as it is, so a space must arrive as %20 to
        // be decoded.
        const qsizetype equals = pair.indexOf('=');
        fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
                       QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1)))});
    }
    return fields;
}

// Searches all descendants with a C++ cast and returns null while no page exists, so callers can
// poll it until the answer has been handled.
ErrorReportDialogSendResultWidget* resultPage(QDialog* dialog)
{
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<ErrorReportDialogSendResultWidget*>(child))
            return page;
    }
    return nullptr;
}

} // namespace

class ErrorReportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("error_report_dialog"));
        QApplication::setStyle(MStyle::create(QApplication::style()));
        ApplicationLogger::instance();
        m_config = std::make_unique<ApplicationConfig>();
        // The files must exist before their path goes into the configuration, and the
        // configuration must name them before the loader below runs.
        QVERIFY(m_certificates.generate());
        // Trusted the way the program trusts a test service: the certificates override.
        TestCaseConfig::instance()->setData(QStringLiteral("[certificates]\n") +
                                            m_certificates.caFilePath());
        {
            SilentMessages quiet;
            CaCertificateLoader::loadExtraCaCertificates();
        }
        startServer();
        for (const LogFixture& fixture : logFixtures())
            writeLogFile(fixture);
    }

    void defaultAddress()
    {
        QCOMPARE(ErrorReportDialog::defaultPostUrl(),
                 QUrl("https://errors.quillmere.example/cgi-bin/console-error-report.cgi"));
        // The certificates section goes along with each change of the data, and the last call sets
        // it alone, so the host setting does not reach later tests.
        const QString certificates =
            QStringLiteral("[certificates]\n") + m_certificates.caFilePath();
        TestCaseConfig::instance()->setData(
            certificates + QStringLiteral("\n[error_report]\nhost = 127.0.0.1:8443"));
        QCOMPARE(ErrorReportDialog::defaultPostUrl(),
                 QUrl("https://127.0.0.1:8443/cgi-bin/console-error-report.cgi"));
        TestCaseConfig::instance()->setData(certificates);
    }

    void nothingIsSentBeforeSubmit()
    {
        // The server may already hold requests of earlier tests, so only the difference counts.
        const int before = int(m_server->requests().size());
        auto* dialog = newDialog(m_server->url(QString::fromLatin1(FormPath)));
        dialog->logFilesCheckBox()->setChecked(false);
        dialog->logFilesCheckBox()->setChecked(true);
        dialog->userFeedbackWidget()->textEdit()->setPlainText(QStringLiteral("typed"));
        // Runs the event loop for a moment, so that a request started too early would have time to
        // reach the server and be counted.
        QTest::qWait(50);
        QCOMPARE(int(m_server->requests().size()), before);
        delete dialog;
    }

    void postCarriesBothFieldsEncoded()
    {
        auto* dialog = newDialog(m_server->url(QString::fromLatin1(FormPath)));
        dialog->logFilesCheckBox()->setChecked(false);
        QVERIFY(dialog->logFilesPane()->isHidden());
        dialog->userFeedbackWidget()->textEdit()->setPlainText(QStringLiteral("a+b c"));
        // The CR LF set here comes back from the view as a single line feed, so the body below
        // holds %0A without %0D.
        dialog->editWidget()->textEdit()->setPlainText(QStringLiteral("edited\r\nGrüße & 100%"));
        const FakeHttpRequest request = submit(dialog);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, FormPath);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // In a form body a bare '+' means a space, hence %2B for the typed plus and %20 for the
        // space. Other text goes as UTF-8 bytes: ü is C3 BC and ß is C3 9F. With the box
        // unchecked, the second field ends with the edited text.
        QCOMPARE(request.body, QByteArray("additional-info=a%2Bb%20c&windows-console-log=edited%0A"
                                          "Gr%C3%BC%C3%9Fe%20%26%20100%25"));
        QTRY_VERIFY(resultPage(dialog));
        delete dialog;
    }

    void logFilesGoAsShown()
    {
        auto* dialog = newDialog(m_server->url(QString::fromLatin1(FormPath)));
        QVERIFY(dialog->logFilesCheckBox()->isChecked());
        QVERIFY(!dialog->logFilesPane()->isHidden());
        const QString appendix = dialog->logFilesAppendixText();
        // The pane shows it (with its own line ends).
        QCOMPARE(dialog->logFilesPane()->toPlainText(),
                 QString(appendix).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QVERIFY2(appendix.startsWith(QLatin1String("-------------------- Log Files\n")),
                 qPrintable(appendix.left(200)));
        QVERIFY(appendix.endsWith(QLatin1String("\n\n")));
        // Newest first; the big file ends the walk, so the file after it is not there.
        const qsizetype newer =
            appendix.indexOf(QLatin1String("\n----------Log file: newer.log\n"));
        const qsizetype named = appendix.indexOf(QLatin1String(
            "\n----------Log file: 2025-01-31-10-00-00.log\nfirst line\r\nsecond line\r\n"));
        // Greater than zero, not merely found: the appendix starts with its own heading, so an
        // entry can't be at index 0.
        QVERIFY(newer > 0);
        QVERIFY(named > newer);
        // This also matches inside "after-big.log", so it fails if either of the two files is
        // listed.
        QVERIFY(!appendix.contains(QLatin1String("big.log")));
        QVERIFY(!appendix.contains(QLatin1String("after-big.log")));
        QVERIFY(!appendix.contains(QLatin1String("old.log")));

        const FakeHttpRequest request = submit(dialog);
        const auto fields = formFields(request.body);
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].first, QStringLiteral("additional-info"));
        QCOMPARE(fields[1].first, QStringLiteral("windows-console-log"));
        // Gathered again as it went: what the pane shows now.
        const QString sent = dialog->logFilesAppendixText();
        QVERIFY(sent.contains(QLatin1String("\n----------Log file: newer.log\n")));
        // The field is the edited text directly followed by the appendix. It is compared with the
        // appendix read after submitting, since the log may have grown since the first reading.
        QCOMPARE(fields[1].second, dialog->editWidget()->text() + sent);
        QCOMPARE(dialog->logFilesPane()->toPlainText(),
                 QString(sent).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        // CR LF of the log files stays, LF of the view is LF.
        QVERIFY(request.body.contains("first%20line%0D%0Asecond%20line%0D%0A"));
        delete dialog;
    }

    // The log files go as they are when the report is sent.
    void aLineWrittenAfterOpeningIsSent()
    {
        auto* dialog = newDialog(m_server->url(QString::fromLatin1(FormPath)));
        // The time in milliseconds makes the line differ from one that an earlier run left in the
        // same log directory.
        const QString line = QStringLiteral("written while the report was open ") +
                             QString::number(QDateTime::currentMSecsSinceEpoch());
        qInfo().noquote() << line;
        const FakeHttpRequest request = submit(dialog);
        const auto fields = formFields(request.body);
        QCOMPARE(fields.size(), 2);
        QVERIFY(fields[1].second.contains(line));
        QVERIFY(dialog->logFilesPane()->toPlainText().contains(line));
        delete dialog;
    }

    // The bound counts the text that goes: a long report goes whole, without
    // log files. Seen in the field as it is built, not at the server: over
    // loopback TLS, under the sanitizers, 11 MB take longer than a test waits.
    void longReportGoesWholeWithoutLogFiles()
    {
        auto* dialog = newDialog(m_server->url(QStringLiteral("/silent")));
        QVERIFY(dialog->logFilesAppendixText().contains(QLatin1String("----------Log file")));
        // Each line is 1024 characters with its line feed, so 11 * 1024 of them make 11534336
        // characters, more than the 10485760 bytes of big.log.
        const QString line = QString(1023, QLatin1Char('x')) + QLatin1Char('\n');
        const QString pasted = line.repeated(11 * 1024);
        dialog->editWidget()->textEdit()->setPlainText(pasted);
        const QString report = dialog->editWidget()->text();
        // Allows for one character less, the line feed at the very end.
        QVERIFY(report.size() >= pasted.size() - 1);
        dialog->submitButton()->click();
        // Checked right after the click, without waiting: the overlay is there as soon as sending
        // has begun.
        QVERIFY(dialog->findChild<OverlayWidget*>());
        QVERIFY(dialog->windowsConsoleLog().startsWith(report));
        QVERIFY(!dialog->windowsConsoleLog().contains(QLatin1String("----------Log file")));
        // The pane follows what is sent, so the log files that were listed on opening are gone
        // from it too.
        QVERIFY(
            !dialog->logFilesPane()->toPlainText().contains(QLatin1String("----------Log file")));
        delete dialog;
        // Ends the post still under way.
        restartServer();
    }

    void clearedViewStartsWithTheLogFiles()
    {
        auto* dialog = newDialog(m_server->url(QString::fromLatin1(FormPath)));
        dialog->editWidget()->textEdit()->clear();
        // With no edited text, the appendix heading is the very first thing in the field, with no
        // blank line before it.
        QVERIFY(dialog->windowsConsoleLog().startsWith(
            QLatin1String("-------------------- Log Files\n\n----------Log file: ")));
        dialog->logFilesCheckBox()->setChecked(false);
        QCOMPARE(dialog->windowsConsoleLog(), QString());
        delete dialog;
    }

    void appendixEndsAtAnOldFile()
    {
        // Without the big file the walk gets as far as after-big.log, 120 minutes old, and ends at
        // old.log, which is 1500 minutes old, or 25 hours.
        QVERIFY(QFile::remove(ApplicationLogger::instance()->logsDirPath().filePath("big.log")));
        const QString appendix = logFilesAppendix(0);
        QVERIFY(appendix.contains(QLatin1String("after-big.log")));
        QVERIFY(!appendix.contains(QLatin1String("old.log")));
        // Index 2 is big.log; it is put back because the test above on the order of the files
        // relies on it, whatever order the tests are run in.
        writeLogFile(logFixtures()[2]);
    }

    void results_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // Both rows end on the same kind of page with the support link; just the title depends on
        // the status.
        QTest::newRow("200") << QString::fromLatin1(FormPath)
                             << ErrorReportTexts::errorReportSent();
        QTest::newRow("500") << "/failing" << ErrorReportTexts::errorOccurredWhileSending();
    }
    void results()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // Records the links instead of opening a browser. The backend captures this object and is
        // reset below once the link has been checked.
        LinkOpener::setBackend([this](const QUrl& url) {
            m_openedLinks.append(url);
            return true;
        });
        QUrl support(QStringLiteral("https://support.quillmere.example/chat"));
        // Quote, angle brackets and space would break out of the link's markup if they went into
        // the page as they are.
        support.setQuery(QStringLiteral("source=error_report&company=a'b<c>&operator=x y"));
        auto* dialog = newDialog(m_server->url(path), support);
        // The dialog frees itself after the OK button, so the test doesn't delete it but watches
        // the pointer become null.
        QPointer<ErrorReportDialogImpl> guard(dialog);
        dialog->show();
        submit(dialog);
        QTRY_VERIFY(resultPage(dialog));
        ErrorReportDialogSendResultWidget* page = resultPage(dialog);
        const QString html = page->label()->text();
        QVERIFY2(html.contains(QLatin1String(">") + title + QLatin1String("<")), qPrintable(html));
        QVERIFY(html.contains(QLatin1String("support chat")));
        // One link, whatever the account's names hold.
        QVERIFY2(!html.contains(QLatin1String("a'b")), qPrintable(html));
        QCOMPARE(html.count(QLatin1String("<a ")), 1);
        QVERIFY(dialog->editWidget()->isHidden());
        QVERIFY(dialog->submitButton()->isHidden());

        // The list is a member and would otherwise keep the link of the previous data row.
        m_openedLinks.clear();
        // Passes on the encoded address, as a click would; comparing with the original URL shows
        // that encoding and parsing lose nothing.
        emit page->label()->linkActivated(
            QString::fromLatin1(support.toEncoded(QUrl::FullyEncoded)));
        QCOMPARE(m_openedLinks, QList<QUrl>{support});
        LinkOpener::setBackend({});

        page->okButton()->click();
        QTRY_VERIFY(guard.isNull());
    }

    void silentServerKeepsTheOverlayUntilClosed()
    {
        auto* dialog = newDialog(m_server->url(QStringLiteral("/silent")));
        QPointer<ErrorReportDialogImpl> guard(dialog);
        dialog->show();
        submit(dialog);
        // Gives a wrongly shown result page time to appear before its absence is checked.
        QTest::qWait(settleMs);
        QVERIFY(!resultPage(dialog));
        auto* overlay = dialog->findChild<OverlayWidget*>();
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        dialog->close();
        QTRY_VERIFY(guard.isNull());
        // The server ends the post; no page comes back.
        restartServer();
        // A page that came up after the dialog was gone would have no dialog to be found in, so
        // the top-level windows are searched.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!dynamic_cast<ErrorReportDialogSendResultWidget*>(widget));
    }

    void answerBodyIsDropped()
    {
        // Only the status counts: a long or endless answer must not pile up.
        const QByteArray part(1 << 18, 'y');
        m_server->addReply("/endless",
                           FakeHttpReply()
                               .withHeader("Content-Length", "1000000000")
                               .withDelay(300)
                               // Qt reports progress at most every 100 ms:
                               // parts further apart are each seen.
                               .withBodyParts({part, part, part, part, part, part}, 150));
        auto* dialog = newDialog(m_server->url(QStringLiteral("/endless")));
        QPointer<ErrorReportDialogImpl> guard(dialog);
        dialog->show();
        submit(dialog);
        QPointer<QNetworkReply> reply;
        QTRY_VERIFY((reply = postReply("/endless")));
        // The lambda holds its own share of the counter, so a progress signal that arrives after
        // this function has returned early still writes to live memory.
        auto received = std::make_shared<qint64>(0);
        connect(reply, &QNetworkReply::downloadProgress, reply,
                [received](qint64 bytes, qint64) { *received = bytes; });
        // Three parts are 786432 bytes received. If they were kept, bytesAvailable() would show
        // them all, but the next check allows less than one part.
        QTRY_VERIFY2_WITH_TIMEOUT(*received >= 3 * part.size(),
                                  qPrintable(QString::number(*received)), generousWaitMs);
        QVERIFY2(reply->bytesAvailable() < part.size(),
                 qPrintable(QString::number(reply->bytesAvailable())));
        dialog->close();
        QTRY_VERIFY(guard.isNull());
        // Ends the unfinished answer and also drops the "/endless" path, as a new server gets just
        // the replies set in startServer().
        restartServer();
    }

    void plainHttpIsRefused()
    {
        FakeHttpServer plain;
        QVERIFY(plain.listen());
        auto* dialog = newDialog(plain.url(QString::fromLatin1(FormPath)));
        // Created after the dialog, so that the single warning expected below comes from the
        // click.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        dialog->submitButton()->click();
        QTRY_COMPARE(recorder.texts(QtWarningMsg).size(), 1);
        QVERIFY(recorder.texts(QtWarningMsg).first().startsWith("Error report not sent"));
        QCOMPARE(plain.requests().size(), 0);
        QVERIFY(!dialog->findChild<OverlayWidget*>());
        delete dialog;
    }

    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("error_report_dialog.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) { return states(palette); });
            });
        // The picture of the sending overlay left a post waiting.
        restartServer();
        QVERIFY2(failure.isEmpty(), qPrintable(failure.right(3000)));
    }

private:
    void startServer()
    {
        m_server = std::make_unique<FakeHttpsServer>(m_certificates);
        QVERIFY(m_server->listen());
        m_server->addReply(FormPath, FakeHttpReply());
        m_server->addReply("/failing", FakeHttpReply().withStatus(500));
        m_server->addReply("/silent", FakeHttpReply().withSilence());
    }

    // Ends the posts still waiting for an answer, so that they free themselves.
    void restartServer()
    {
        // Destroying the server first cuts the open connections. The wait then runs the event loop
        // so that the replies can finish, and only after that does a fresh server take over.
        m_server.reset();
        QTest::qWait(2 * settleMs);
        startServer();
    }

    static const QList<LogFixture>& logFixtures()
    {
        // Ordered from newest to oldest, the order in which the appendix lists them.
        // appendixEndsAtAnOldFile() picks big.log by its index, so a new entry belongs after it or
        // that index must change.
        static const QList<LogFixture> fixtures = {
            {QStringLiteral("newer.log"), 30, "newer\r\n"},
            {QStringLiteral("2025-01-31-10-00-00.log"), 60, "first line\r\nsecond line\r\n"},
            {QStringLiteral("big.log"), 90, QByteArray(10485760, 'x')},
            {QStringLiteral("after-big.log"), 120, "after the big one\r\n"},
            {QStringLiteral("old.log"), 25 * 60, "too old\r\n"},
        };
        return fixtures;
    }

    ErrorReportDialogImpl* newDialog(const QUrl& postUrl, const QUrl& support = QUrl(),
                                     QWidget* parent = nullptr)
    {
        // Without a parent the caller owns the dialog and must delete it or close it. The report
        // text has CR LF line ends, which the edit view turns into line feeds.
        return new ErrorReportDialogImpl(
            postUrl, support.isEmpty() ? QUrl("https://support.quillmere.example/chat") : support,
            QStringLiteral("Account Name: acme\r\nOperator Login: alex\r\n\r\n"), parent);
    }

    FakeHttpRequest submit(ErrorReportDialogImpl* dialog)
    {
        // Counted before the click, so that the wait ends with the request of this dialog and not
        // with an older one.
        const qsizetype before = m_server->requests().size();
        dialog->submitButton()->click();
        // After a timeout an empty request is returned, and the caller's comparisons of method or
        // body then fail.
        if (!QTest::qWaitFor([&] { return m_server->requests().size() > before; }, generousWaitMs))
            return FakeHttpRequest();
        return m_server->requests().last();
    }

    // The reply of a post to that path still under way.
    static QNetworkReply* postReply(const char* path)
    {
        // Finds replies that live somewhere below the application object. Finished ones are passed
        // over, and null is returned until the post has started, so the caller polls.
        for (QNetworkReply* reply : QCoreApplication::instance()->findChildren<QNetworkReply*>()) {
            if (reply->url().path() == QLatin1String(path) && reply->isRunning())
                return reply;
        }
        return nullptr;
    }

    // Form, sending, sent and failed, side by side.
    QImage states(MPalette* palette)
    {
        QList<QImage> images;
        // The empty path stands for the untouched form; its dialog gets the address "/x" but is
        // not submitted.
        const QList<QString> paths = {QString(), QStringLiteral("/silent"),
                                      QString::fromLatin1(FormPath), QStringLiteral("/failing")};
        for (const QString& path : paths) {
            QWidget host;
            new MPaletteWatcher(palette, &host);
            // The dialog belongs to the host and goes with it at the end of each pass, so it needs
            // no delete.
            ErrorReportDialogImpl* dialog = newDialog(
                m_server->url(path.isEmpty() ? QStringLiteral("/x") : path), QUrl(), &host);
            dialog->userFeedbackWidget()->textEdit()->setPlainText(
                QStringLiteral("The visitor list stopped updating after I logged in again."));
            if (!path.isEmpty()) {
                submit(dialog);
                // "/silent" brings no result page, so it is grabbed with the overlay still up. The
                // other two wait for their page, and a timeout gives a null image for the whole
                // row.
                if (path != QLatin1String("/silent") &&
                    !QTest::qWaitFor([&] { return resultPage(dialog) != nullptr; }, generousWaitMs))
                    return QImage();
            }
            QImage image = dialog->grab().toImage();
            // With a ratio of 1 the image's size in pixels is also its logical size, so images
            // grabbed at a higher ratio are joined pixel for pixel.
            image.setDevicePixelRatio(1.0);
            images.append(image);
        }
        QImage row = images.first();
        for (int i = 1; i < images.size(); ++i)
            row = sideBySide(row, images[i]);
        return row;
    }

    std::unique_ptr<ApplicationConfig> m_config;
    // Declared before the server, which is built from it: members are destroyed in reverse order,
    // so the certificates outlive the server.
    TestCertificates m_certificates;
    std::unique_ptr<FakeHttpsServer> m_server;
    QList<QUrl> m_openedLinks;
};

QTEST_MAIN(ErrorReportDialogTest)
#include "tst_error_report_dialog.moc"
