/*
 * Drives the dialog that offers to install a downloaded update, using one made-up offer for each
 * dialog it builds. The tests find buttons by their visible text, act on them as a user would and
 * read the outcome from the dialog's finished signal; others check the wording and save pictures
 * in a light and a dark palette. The application style is set once, before the first dialog is
 * built.
 */
#include "generous_wait.h"
#include "impl/update_is_ready_to_install_dialog.h"
#include "live_update_texts.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using live_update_impl::LiveUpdateInfo;
using live_update_impl::UpdateIsReadyToInstallDialog;

namespace {

// The fourth version number is there for the wording test, which expects "7.4.1" in the text and
// no "1234".
LiveUpdateInfo offered()
{
    LiveUpdateInfo info;
    info.m_version = Version(7, 4, 1, 1234);
    info.m_filename = "setup.bin";
    info.m_size = 1000;
    return info;
}

// Needs the exact text and returns null when no button has it.
QPushButton* buttonReading(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The dialog in one palette, in device pixels.
QImage dialogImage(MPalette* palette)
{
    UpdateIsReadyToInstallDialog dialog("Quillmere Console", offered(), nullptr);
    new MPaletteWatcher(palette, &dialog);
    dialog.setAutoFillBackground(true);
    dialog.resize(520, 260);
    dialog.show();
    // Delivers the pending layout requests now, so the picture is taken after the layout has
    // settled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image = dialog.grab().toImage();
    // Makes one image unit equal one pixel: a dialog of 520 by 260 grabbed at ratio 2 then counts
    // as 1040 by 520.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class UpdateIsReadyToInstallDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void results_data()
    {
        QTest::addColumn<QString>("how");
        // The values are those of QDialog: 1 is Accepted and 0 is Rejected, so each way out except
        // Continue has to count as a refusal.
        QTest::addColumn<int>("result");
        QTest::newRow("Continue") << "Continue" << 1;
        QTest::newRow("Cancel") << "Cancel" << 0;
        QTest::newRow("Escape") << "Escape" << 0;
        QTest::newRow("close button") << "close" << 0;
    }
    void results()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        UpdateIsReadyToInstallDialog dialog("Quillmere Console", offered(), nullptr);
        // Attached before the dialog is shown, so no finished signal can be missed.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, generousWaitMs));
        QVERIFY(!dialog.isModal());
        if (how == "Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == "close")
            dialog.close();
        else
            QTest::mouseClick(buttonReading(&dialog, how), Qt::LeftButton);
        // Exactly one signal is expected; a second would tell a listener twice. The check also
        // guards the first() below against an empty list.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        QVERIFY(dialog.isHidden());
    }

    void wording()
    {
        UpdateIsReadyToInstallDialog dialog("Quillmere Console", offered(), nullptr);
        QVERIFY(buttonReading(&dialog, "Continue"));
        QVERIFY(buttonReading(&dialog, "Cancel"));
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 2);
        QCOMPARE(dialog.windowTitle(), "New Quillmere Console is Ready to Install");
        const QString text = dialog.findChild<QLabel*>()->text();
        QVERIFY(text.startsWith(
            "<b>The Quillmere Console version 7.4.1 downloaded successfully and ready to "
            "install.</b><br><br>When you click"));
        QVERIFY(!text.contains("1234"));
        QVERIFY(text.endsWith(LiveUpdateTexts::closeOtherConsoles()));
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // The helper returns a description of what went wrong, and an empty string means the
        // pictures were saved.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("update_is_ready_to_install_dialog.png"),
            [] { return lightAndDarkSheet(&dialogImage); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(UpdateIsReadyToInstallDialogTest)
#include "tst_update_is_ready_to_install_dialog.moc"
