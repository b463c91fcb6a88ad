/*
 * Plays the update dialog from the offer through checksum and download to the ready dialog,
 * against a fake feed that serves a 30,000-byte setup file. The feed and the link backend last for
 * the whole run, while each case and each data row gets a service of its own and starts without a
 * local setup file. The cases steer the outcome by what they put on disk and by changing the
 * feed's next reply, then click the button, wait for the outcome and check the request counts, the
 * file and the dialog's texts.
 */
#include "generous_wait.h"
#include "impl/live_update_dialog.h"
#include "impl/live_update_downloader.h"
#include "impl/live_update_icons.h"
#include "impl/live_update_impl.h"
#include "impl/update_is_ready_to_install_dialog.h"
#include "links/link_opener.h"
#include "live_update_config.h"
#include "live_update_texts.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "setup_file_bytes.h"
#include "trusted_update_feed.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using live_update_impl::LiveUpdateDialog;
using live_update_impl::LiveUpdateDownloader;
using live_update_impl::LiveUpdateIcons;
using live_update_impl::LiveUpdateImpl;
using live_update_impl::LiveUpdateInfo;
using live_update_impl::UpdateIsReadyToInstallDialog;

namespace dialog_test {

// Bytes that differ from block to block, so that a wrong offset or a lost piece shows. The step of
// 13 repeats after 256 bytes, and i / 256 shifts the next block by one: byte 0 is 0, while byte
// 256 is 3328 + 1, which is 1 modulo 256.
QByteArray servedSetup()
{
    QByteArray bytes;
    for (int i = 0; i < 30000; ++i)
        bytes.append(char(i * 13 + i / 256));
    return bytes;
}

// The service's checksum, written out again so that the test does not lean
// on the code under test.
qint64 checksumOf(const QByteArray& bytes)
{
    // Unsigned, so that the sum wraps modulo 2 to the 64th; overflow of a signed number would be
    // undefined.
    quint64 hash = 0;
    // Bytes count as signed whatever the platform's char is, so 0xFF adds -1. The bytes 1 and 2
    // give 1 * 31 + 2 = 33.
    for (char byte : bytes)
        hash = hash * 31 + quint64(qint64(qint8(byte)));
    return qint64(hash);
}

// Has the shape changeNextReply() takes, so it can be passed as it is.
FakeHttpReply failWith500(FakeHttpReply reply)
{
    return reply.withStatus(500);
}

} // namespace dialog_test

using namespace dialog_test;

class LiveUpdateDialogTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    FakeUpdateFeed* m_feed = nullptr;
    // Holds the copy that the feed serves. The dialog downloads into the setup folder instead,
    // which init() has to clear.
    QTemporaryDir m_dir;
    // Source of the served file and of the offer's size and checksum, so these agree unless a case
    // changes one of them.
    QByteArray m_setup = servedSetup();
    // Used by the dialogs, so it has to outlive them; see cleanup().
    std::unique_ptr<LiveUpdateImpl> m_service;
    // Links that reached the backend set in initTestCase(), which records them and reports success
    // without opening anything.
    QList<QUrl> m_opened;

    // An offer newer than the configured 7.2.3 and true to the served bytes. Its link is for
    // display and clicking: the tests' downloads come from the feed's Download command.
    LiveUpdateInfo offer(bool isCritical = false) const
    {
        LiveUpdateInfo info;
        info.m_version = Version(7, 4, 0, 12);
        info.m_filename = "setup.bin";
        info.m_downloadLink = "https://www.quillmere.example/download/setup.bin";
        info.m_size = m_setup.size();
        info.m_checksum = checksumOf(m_setup);
        info.m_isCritical = isCritical;
        info.m_isNotify = true;
        return info;
    }

    // The caller does not own the result: the dialog deletes itself when closed, and cleanup()
    // deletes it if it is still there.
    LiveUpdateDialog* newDialog(const LiveUpdateInfo& info)
    {
        auto* dialog =
            new LiveUpdateDialog(m_service.get(), info, m_service->networkAccessManager());
        dialog->show();
        return dialog;
    }

    QString setupPath() const { return LiveUpdateDialog::setupFilePathFor(offer()); }

    static QPushButton* downloadButton(QWidget* dialog)
    {
        return dialog->findChild<QPushButton*>("downloadAndInstallButton");
    }
    // Returns the label's text with its markup, so an error comes with its colour tag.
    static QString stateText(QWidget* dialog)
    {
        return dialog->findChild<QLabel*>("stateLabel")->text();
    }

    // Until the update-ready dialog asks or the download button is back.
    static bool waitForOutcome(LiveUpdateDialog* dialog)
    {
        // Call it after the click, as a fresh dialog's button is enabled and would end the wait at
        // once. An enabled button afterwards means a failure that can be tried again. A refused
        // file name gives neither sign, so the wait would time out and return false.
        return QTest::qWaitFor(
            [&] {
                return dialog->updateIsReadyToInstallDialog() ||
                       downloadButton(dialog)->isEnabled();
            },
            generousWaitMs);
    }

    qsizetype requestsOf(FakeUpdateFeed::Command command) const
    {
        return m_feed->requestsOf(command).size();
    }

    // Empty when nothing was ever downloaded, which differs from "0", a download from the first
    // byte.
    QString lastDownloadOffset() const
    {
        const QList<FakeHttpRequest> requests = m_feed->requestsOf(FakeUpdateFeed::Download);
        return requests.isEmpty() ? QString()
                                  : FakeUpdateFeed::queryItem(requests.last(), "offset");
    }

    // The dialog in one palette, in device pixels, in one of its phases.
    QImage phaseImage(MPalette* palette, const QString& phase)
    {
        // A file left by the phase before would be resumed or taken as complete, and the picture
        // would show another state.
        QFile::remove(setupPath());
        auto dialog = std::unique_ptr<LiveUpdateDialog>(new LiveUpdateDialog(
            m_service.get(), offer(phase == "critical offer"), m_service->networkAccessManager()));
        // The unique_ptr owns this dialog, so closing must not delete it as well.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        new MPaletteWatcher(palette, dialog.get());
        dialog->setAutoFillBackground(true);
        dialog->show();
        if (phase == "downloading") {
            // Two fifths, 12,000 of 30,000 bytes, arrive at once and the rest is held back, so the
            // bar rests at the 40 that the wait below looks for.
            const QByteArray first = m_setup.left(m_setup.size() * 2 / 5);
            const QByteArray rest = m_setup.mid(first.size());
            m_feed->changeNextReply(FakeUpdateFeed::Download, [first, rest](FakeHttpReply reply) {
                return reply.withBodyParts({first, rest}, 60000);
            });
            QTest::mouseClick(downloadButton(dialog.get()), Qt::LeftButton);
            // On a timeout the image is null, which phasesSheet() hands on instead of a sheet with
            // a wrong row.
            if (!QTest::qWaitFor([&] { return dialog->findChild<QProgressBar*>()->value() == 40; },
                                 generousWaitMs))
                return QImage();
        } else if (phase == "error") {
            // With 100 bytes on disk the dialog asks for a checksum before it downloads, and the
            // failure of that request gives the error to be shown.
            writeSetupBytes(setupPath(), m_setup.left(100));
            m_feed->changeNextReply(FakeUpdateFeed::GetChecksum, failWith500);
            QTest::mouseClick(downloadButton(dialog.get()), Qt::LeftButton);
            if (!waitForOutcome(dialog.get()))
                return QImage();
        }
        // At least 560 wide, with the height the content asks for: a hint of 400 by 300 becomes
        // 560 by 300.
        dialog->resize(dialog->sizeHint().expandedTo(QSize(560, 0)));
        // Delivers the pending layout requests now, as no event loop runs between the resize and
        // the grab.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QImage image = dialog->grab().toImage();
        // Makes the image count in device pixels: 560 wide at ratio 2 becomes 1120. The rows are
        // then joined without scaling.
        image.setDevicePixelRatio(1.0);
        return image;
    }

    QImage phasesSheet()
    {
        QImage sheet;
        // These words are compared in phaseImage(), so a changed spelling there or here would
        // quietly give a plain offer.
        for (const char* phase : {"offer", "critical offer", "downloading", "error"}) {
            const QImage row =
                lightAndDarkSheet([&](MPalette* palette) { return phaseImage(palette, phase); });
            if (row.isNull())
                return QImage();
            // The first row starts the sheet, and the later ones go below it.
            sheet = sheet.isNull() ? row : oneAboveTheOther(sheet, row);
        }
        return sheet;
    }

private slots:
    void initTestCase()
    {
        // Set before a widget is made, so that the dialogs are measured and painted in this style.
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QVERIFY(m_dir.isValid());
        m_feed = startTrustedUpdateFeed(m_certificates, this);
        QVERIFY(m_feed);
        QVERIFY(writeSetupBytes(m_dir.filePath("served.bin"), m_setup));
        m_feed->setSetupFile(m_dir.filePath("served.bin"));
        // The backend captures this object and stays set for the whole process, so
        // cleanupTestCase() takes it out again.
        LinkOpener::setBackend([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
    }

    void cleanupTestCase() { LinkOpener::setBackend({}); }

    void init()
    {
        // A service made for the case, not the one behind LiveUpdate::instance(), so no flag or
        // timer carries over.
        m_service = std::make_unique<LiveUpdateImpl>();
        m_service->setLiveUpdateConfig(LiveUpdateConfig("Quillmere Console", Version(7, 2, 3, 1),
                                                        "linux-x64", m_feed->serverPath(), {}, 3600,
                                                        86400));
        // The first check is not part of these tests.
        qDeleteAll(m_service->findChildren<QTimer*>("firstCheckTimer"));
        // Otherwise a file from the case before would be resumed or accepted, and the counts of
        // requests would be off.
        QFile::remove(setupPath());
        m_opened.clear();
    }

    void cleanup()
    {
        // Guarded pointers, as deleting one window can delete another that is still in the list.
        // Its pointer is then null, and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows.append(widget);
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        // After the windows, as the dialogs were made with this service and its network manager.
        m_service.reset();
    }

    // First of the cases: no dialog has been made before it in this process.
    // The service starts with the program; its dialogs' pictures wait for the first offer.
    void theFirstDialogLoadsThePictures()
    {
        QVERIFY(!LiveUpdateIcons::isCreatedForTesting());
        LiveUpdateDialog dialog(m_service.get(), offer(false), m_service->networkAccessManager());
        // The dialog is on the stack, so closing must not delete it.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        // Paints the dialog at once, without waiting for the window system to show it.
        dialog.grab();
        QVERIFY(LiveUpdateIcons::isCreatedForTesting());
    }

    void description_data()
    {
        QTest::addColumn<bool>("isCritical");
        QTest::newRow("critical") << true;
        QTest::newRow("not critical") << false;
    }
    // A critical offer adds the coloured paragraph and the installed version to the description.
    // Comparing with isCritical also checks that an ordinary offer has neither.
    void description()
    {
        QFETCH(bool, isCritical);
        LiveUpdateDialog* dialog = newDialog(offer(isCritical));
        QCOMPARE(dialog->windowTitle(), "Quillmere Console Update");
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(downloadButton(dialog)->text(), "   Download and Install   ");
        const QString html = dialog->findChild<QLabel*>("descriptionLabel")->text();
        QVERIFY(html.startsWith("<b>New version 7.4.0 of the Quillmere Console is available"));
        QCOMPARE(html.contains("<font color=\"#800000\">In order to improve quality"), isCritical);
        QCOMPARE(html.contains("Quillmere Console version 7.2.3 currently installed"), isCritical);
        // The address of the release notes ends in the offered version.
        QVERIFY(html.contains("href=\"https://www.quillmere.example/live-chat-apps/releases/"
                              "live-chat-software-7.4.0\">What's new in this version</a>"));
        QVERIFY(html.contains("href=\"https://www.quillmere.example/download/setup.bin\">"));
        QVERIFY(html.endsWith(QString("<td>Is Critical:</td><td></td><td>%1</td></tr></table>")
                                  .arg(isCritical ? "Yes" : "No")));
    }

    // Link and file name come from the server and go into rich text. Unescaped, the quote and
    // bracket in this link would end the attribute and start an element of its own.
    void serverTextStaysText()
    {
        LiveUpdateInfo info = offer();
        info.m_downloadLink = "https://x.example/\"><img src=\"file:///etc/passwd\">";
        info.m_filename = "<b>setup</b>&'.bin";
        LiveUpdateDialog* dialog = newDialog(info);
        const QString html = dialog->findChild<QLabel*>("descriptionLabel")->text();
        QVERIFY(!html.contains("<img"));
        QVERIFY(html.contains("https://x.example/&quot;&gt;&lt;img"));
        QVERIFY(html.contains("&lt;b&gt;setup&lt;/b&gt;&amp;"));
        // The description has bold text of its own, so the check looks for the tag together with
        // the server's word.
        QVERIFY(!html.contains("<b>setup"));
    }

    // The file lies directly in the setup folder under the name the server
    // gives, or, when that is not one plain file name, nowhere.
    void setupFilePathStaysInTheSetupFolder_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("written"); // empty: nothing is written
        QTest::newRow("plain") << "setup-7.4.0.bin"
                               << "setup-7.4.0.bin";
        QTest::newRow("blanks and a quote") << "Set up \"7.4\".bin"
                                            << "Set up \"7.4\".bin";
        QTest::newRow("not ASCII") << "Установка 7.4.sh"
                                   << "Установка 7.4.sh";
        QTest::newRow("option-like, yet a path") << "-rf"
                                                 << "-rf";
        // The longest name that is accepted; one byte more is refused below.
        QTest::newRow("255 bytes") << QString(255, 'a') << QString(255, 'a');
        QTest::newRow("parent folder") << "../../.bashrc" << QString();
        QTest::newRow("parent folder, plain last part") << "../../evil.bin" << QString();
        QTest::newRow("absolute") << "/usr/bin/setup" << QString();
        QTest::newRow("backslashes") << "..\\..\\setup.exe" << QString();
        QTest::newRow("only dots") << ".." << QString();
        QTest::newRow("hidden") << ".setup.sh" << QString();
        QTest::newRow("ends in a slash") << "setup/" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("markup") << "<b>setup</b>.bin" << QString();
        QTest::newRow("line break") << "setup\n.bin" << QString();
        // U+202E turns the writing direction of what follows, so the name would be shown with
        // another ending than it has.
        QTest::newRow("reversed writing") << "setup\u202ehs.bin" << QString();
        QTest::newRow("256 bytes") << QString(256, 'a') << QString();
        // The limit counts bytes, not letters: this letter takes two bytes in UTF-8, so 128 of
        // them make 256.
        QTest::newRow("256 bytes in 128 letters") << QString(128, QChar(0x0416)) << QString();
    }
    void setupFilePathStaysInTheSetupFolder()
    {
        QFETCH(QString, offered);
        QFETCH(QString, written);
        LiveUpdateInfo info = offer();
        info.m_filename = offered;
        const QString path = LiveUpdateDialog::setupFilePathFor(info);
        // An empty path stands for a refusal. An accepted name is used unchanged directly below
        // the setup folder.
        QCOMPARE(path, written.isEmpty()
                           ? QString()
                           : QString(LiveUpdateDownloader::setupFolderPath() + "/" + written));
        if (!written.isEmpty())
            return;
        // Refused: the button says so and nothing is fetched or written.
        const qsizetype downloadsBefore = requestsOf(FakeUpdateFeed::Download);
        LiveUpdateDialog* dialog = newDialog(info);
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        // Unlike a failed download, a refused name leaves the button disabled.
        QVERIFY(!downloadButton(dialog)->isEnabled());
        QVERIFY(stateText(dialog).contains("Cannot open file"));
        QVERIFY(!stateText(dialog).contains("<b>setup"));
        // Lets work queued by the click run, so that a download started late would still be
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(requestsOf(FakeUpdateFeed::Download), downloadsBefore);
        QVERIFY(!dialog->updateIsReadyToInstallDialog());
    }

    // The service's answer counts whatever the name; only a name that is not one
    // plain file keeps its download from happening.
    void offeredNamesFromTheService_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("blanks") << "Quillmere Console Setup 7.4.sh" << true;
        QTest::newRow("Cyrillic") << "Установка Quillmere Console 7.4.sh" << true;
        QTest::newRow("parent folder") << "../x" << false;
    }
    void offeredNamesFromTheService()
    {
        QFETCH(QString, filename);
        QFETCH(bool, downloaded);
        // The offer is marked critical, so that the signal awaited below tells when the answer has
        // been taken in.
        m_feed->setUpdateInfoBody(FakeUpdateFeed::updateInfoBody("7.4.0", filename, m_setup.size(),
                                                                 checksumOf(m_setup), true, true));
        QSignalSpy critical(m_service.get(), &LiveUpdateImpl::criticalUpdateDetected);
        const qsizetype downloadsBefore = requestsOf(FakeUpdateFeed::Download);
        QMetaObject::invokeMethod(m_service.get(), "startLiveUpdateInfoGetter");
        QTRY_COMPARE(critical.size(), 1);
        QVERIFY(m_service->isCriticalUpdateDetected());

        LiveUpdateDialog* dialog = nullptr;
        // The service opened this dialog itself, so it has to be found among the top-level
        // windows. A hidden one does not count.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* offered = qobject_cast<LiveUpdateDialog*>(widget))
                dialog = offered->isVisible() ? offered : dialog;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QLabel*>("descriptionLabel")
                    ->text()
                    .contains("<td>" + filename.toHtmlEscaped() + "</td>"));
        const QString folder = LiveUpdateDownloader::setupFolderPath();
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        if (downloaded) {
            QVERIFY(waitForOutcome(dialog));
            QVERIFY(dialog->updateIsReadyToInstallDialog());
            QCOMPARE(readSetupBytes(folder + "/" + filename), m_setup);
            // init() removes the file named by offer(), not this one. Left here, it would be found
            // complete in a later run and not be downloaded.
            QVERIFY(QFile::remove(folder + "/" + filename));
            return;
        }
        QVERIFY(!downloadButton(dialog)->isEnabled());
        QVERIFY(stateText(dialog).contains("Cannot open file"));
        QVERIFY(stateText(dialog).contains(filename.toHtmlEscaped()));
        QCoreApplication::processEvents();
        QCOMPARE(requestsOf(FakeUpdateFeed::Download), downloadsBefore);
        QVERIFY(!QFile::exists(folder + "/" + filename));
        // A name cut down to its last part would have landed here. It is refused, not shortened.
        QVERIFY(!QFile::exists(folder + "/x"));
    }

    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.quillmere.example/notes" << true;
        QTest::newRow("http") << "http://www.quillmere.example/notes" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://quillmere.example/setup.bin" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        LiveUpdateDialog* dialog = newDialog(offer());
        // Announced before the signal. Qt Test also fails the row if this warning does not come.
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QString("Live update link not opened: " + link)));
        // Sent by hand in place of a click on the link in the label.
        emit dialog->findChild<QLabel*>("descriptionLabel")->linkActivated(link);
        QCOMPARE(m_opened.size(), opened ? 1 : 0);
    }

    void enterDownloadsAFreshFileWithoutAChecksumRequest()
    {
        const qsizetype checksumsBefore = requestsOf(FakeUpdateFeed::GetChecksum);
        LiveUpdateDialog* dialog = newDialog(offer());
        QVERIFY(QTest::qWaitForWindowExposed(dialog, generousWaitMs));
        // The key goes to the dialog and not to the button, which shows that Enter reaches the
        // download.
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!downloadButton(dialog)->isEnabled());
        QCOMPARE(dialog->findChild<QLabel*>("setupFilePathLabel")->text(), setupPath());
        QVERIFY(waitForOutcome(dialog));
        // Without a local file there is no start to compare, so no checksum is asked for and the
        // download begins at 0.
        QCOMPARE(requestsOf(FakeUpdateFeed::GetChecksum), checksumsBefore);
        QCOMPARE(lastDownloadOffset(), "0");
        QCOMPARE(readSetupBytes(setupPath()), m_setup);
        QVERIFY(setupPath().startsWith(QString(LiveUpdateDownloader::setupFolderPath() + "/")));

        // Handed over: hidden, not closed.
        UpdateIsReadyToInstallDialog* ready = dialog->updateIsReadyToInstallDialog();
        QVERIFY(ready);
        QVERIFY(ready->isVisible());
        QVERIFY(dialog->isHidden());
        QCOMPARE(stateText(dialog), LiveUpdateTexts::downloadSuccessfullyFinished());
        QCOMPARE(dialog->findChild<QProgressBar*>()->value(), 100);
    }

    void partialFile_data()
    {
        QTest::addColumn<QByteArray>("partial");
        QTest::addColumn<QString>("offset");
        QTest::newRow("matching start resumes") << m_setup.left(12345) << "12345";
        // One changed byte keeps the length, so the same 12,345 bytes are asked about, but the
        // checksums differ and the download starts at 0.
        QByteArray wrong = m_setup.left(12345);
        wrong[100] = char(wrong[100] + 1);
        QTest::newRow("mismatching start starts over") << wrong << "0";
    }
    void partialFile()
    {
        QFETCH(QByteArray, partial);
        QFETCH(QString, offset);
        QVERIFY(writeSetupBytes(setupPath(), partial));
        const qsizetype checksumsBefore = requestsOf(FakeUpdateFeed::GetChecksum);
        LiveUpdateDialog* dialog = newDialog(offer());
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        // Read straight after the click, before the event loop can bring the answer.
        QCOMPARE(stateText(dialog), LiveUpdateTexts::retrievingChecksum());
        QVERIFY(waitForOutcome(dialog));
        QCOMPARE(requestsOf(FakeUpdateFeed::GetChecksum), checksumsBefore + 1);
        // The request asks for the checksum of as many bytes as lie on disk, in both rows.
        QCOMPARE(FakeUpdateFeed::queryItem(m_feed->requestsOf(FakeUpdateFeed::GetChecksum).last(),
                                           "offset"),
                 "12345");
        QCOMPARE(lastDownloadOffset(), offset);
        QCOMPARE(readSetupBytes(setupPath()), m_setup);
        QVERIFY(dialog->updateIsReadyToInstallDialog());
    }

    void localFile_data()
    {
        QTest::addColumn<QByteArray>("local");
        QTest::addColumn<QString>("downloadOffset"); // empty: nothing fetched
        // Size and checksum can be checked against the offer itself, so the ready dialog comes
        // without a request to the feed.
        QTest::newRow("complete and verified") << m_setup << QString();
        // A file longer than the offer cannot be its beginning, so it is fetched anew without
        // asking for a checksum.
        QTest::newRow("longer than offered") << QByteArray(m_setup + "tail") << "0";
    }
    void localFile()
    {
        QFETCH(QByteArray, local);
        QFETCH(QString, downloadOffset);
        QVERIFY(writeSetupBytes(setupPath(), local));
        const qsizetype checksumsBefore = requestsOf(FakeUpdateFeed::GetChecksum);
        const qsizetype downloadsBefore = requestsOf(FakeUpdateFeed::Download);
        LiveUpdateDialog* dialog = newDialog(offer());
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        QVERIFY(waitForOutcome(dialog));
        QVERIFY(dialog->updateIsReadyToInstallDialog());
        QCOMPARE(requestsOf(FakeUpdateFeed::GetChecksum), checksumsBefore);
        QCOMPARE(requestsOf(FakeUpdateFeed::Download),
                 downloadsBefore + (downloadOffset.isEmpty() ? 0 : 1));
        if (!downloadOffset.isEmpty())
            QCOMPARE(lastDownloadOffset(), downloadOffset);
        // For the longer file this also shows that the old tail is gone and not left behind the
        // new bytes.
        QCOMPARE(readSetupBytes(setupPath()), m_setup);
    }

    void rightSizeWrongChecksumIsInvalid()
    {
        LiveUpdateInfo info = offer();
        // The feed still serves the same bytes, so the download completes with the right size and
        // fails on the checksum alone.
        info.m_checksum += 1;
        LiveUpdateDialog* dialog = newDialog(info);
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        QVERIFY(waitForOutcome(dialog));
        QVERIFY(!dialog->updateIsReadyToInstallDialog());
        QVERIFY(dialog->isVisible());
        QCOMPARE(stateText(dialog),
                 QString("<font color=\"#e00000\">" + LiveUpdateTexts::invalidSetupFileChecksum() +
                         "</font>"));
        QCOMPARE(downloadButton(dialog)->text(), "   Try Download Again   ");
        // Enter starts the next try.
        QVERIFY(downloadButton(dialog)->isDefault());
    }

    void checksumErrorKeepsTheButtonText_data()
    {
        QTest::addColumn<bool>("afterAFailedDownload");
        QTest::newRow("first try") << false;
        QTest::newRow("after a failed download") << true;
    }
    void checksumErrorKeepsTheButtonText()
    {
        QFETCH(bool, afterAFailedDownload);
        // A part on disk makes the click begin with a checksum request, which is the step that has
        // to fail here.
        QVERIFY(writeSetupBytes(setupPath(), m_setup.left(500)));
        LiveUpdateDialog* dialog = newDialog(offer());
        QString expected = "   Download and Install   ";
        if (afterAFailedDownload) {
            // The first click gets past the checksum and fails in the download, which changes the
            // button's text. The part on disk stays, so the second click asks for a checksum
            // again.
            m_feed->changeNextReply(FakeUpdateFeed::Download, failWith500);
            QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
            QVERIFY(waitForOutcome(dialog));
            expected = "   Try Download Again   ";
            QCOMPARE(downloadButton(dialog)->text(), expected);
        }
        // Set after the first try, whose own checksum request would have used up this reply.
        m_feed->changeNextReply(FakeUpdateFeed::GetChecksum, failWith500);
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        QVERIFY(waitForOutcome(dialog));
        // A failed checksum request keeps the text the button had before the click, whichever it
        // was.
        QCOMPARE(downloadButton(dialog)->text(), expected);
        QVERIFY(stateText(dialog).startsWith(
            "<font color=\"#e00000\">Cannot obtain checksum from live update server."));
        QVERIFY(downloadButton(dialog)->isDefault());
    }

    void escapeDeletesTheDialogDuringADownload()
    {
        // The first 1,000 bytes arrive and the rest is held back, so Escape meets a download that
        // is still running.
        m_feed->changeNextReply(FakeUpdateFeed::Download, [this](FakeHttpReply reply) {
            return reply.withBodyParts({m_setup.left(1000), m_setup.mid(1000)}, 60000);
        });
        QPointer<LiveUpdateDialog> dialog = newDialog(offer());
        QVERIFY(QTest::qWaitForWindowExposed(dialog, generousWaitMs));
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        // In whole numbers 100,000 / 30,000 is 3, the percentage that shows the first part has
        // arrived.
        QVERIFY(QTest::qWaitFor(
            [&] { return dialog->findChild<QProgressBar*>()->value() == 1000 * 100 / 30000; },
            generousWaitMs));
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Polls, as the dialog may be deleted later than the key press returns.
        QTRY_VERIFY(dialog.isNull());
        // The part stays for a later resumption.
        QCOMPARE(readSetupBytes(setupPath()), m_setup.left(1000));
    }

    void cancelInTheReadyDialogRemovesBothAndKeepsTheFile()
    {
        QPointer<LiveUpdateDialog> dialog = newDialog(offer());
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        QVERIFY(waitForOutcome(dialog));
        QPointer<UpdateIsReadyToInstallDialog> ready = dialog->updateIsReadyToInstallDialog();
        QVERIFY(ready);
        QPushButton* cancel = nullptr;
        // Found by its English text, so the case needs the texts in English.
        for (QPushButton* button : ready->findChildren<QPushButton*>()) {
            if (button->text() == "Cancel")
                cancel = button;
        }
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull() && ready.isNull());
        // The complete file stays, so a later click can verify it and go on without a download, as
        // localFile() shows.
        QCOMPARE(readSetupBytes(setupPath()), m_setup);
    }

    void continueRunsOnlyAVerifiedFile()
    {
        QPointer<LiveUpdateDialog> dialog = newDialog(offer());
        QTest::mouseClick(downloadButton(dialog), Qt::LeftButton);
        QVERIFY(waitForOutcome(dialog));
        UpdateIsReadyToInstallDialog* ready = dialog->updateIsReadyToInstallDialog();
        QVERIFY(ready);
        // Changed on disk while the question was open.
        QByteArray changed = m_setup;
        // The length stays the same, so only a new look at the checksum can tell that the file has
        // changed since it was verified.
        changed[0] = char(changed[0] + 1);
        QVERIFY(writeSetupBytes(setupPath(), changed));
        QSignalSpy quit(m_service.get(), &LiveUpdateImpl::applicationQuitRequired);
        // Ends the question with the result that asks for the installation, without a click.
        ready->done(1);
        // The update dialog comes back for another try instead of being deleted, and the
        // application is not asked to quit.
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(downloadButton(dialog)->text(), "   Try Download Again   ");
        QCOMPARE(quit.size(), 0);
    }

    // Pictures for a person to look at: offer, critical offer, a download in
    // progress and an error; light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("live_update_dialog.png"),
            [this] { return phasesSheet(); });
        // The helper returns an empty text on success; otherwise the text is the message of the
        // failure.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(LiveUpdateDialogTest)
#include "tst_live_update_dialog.moc"
