/*
 * Checks that creating the MainWindowIcons singleton brings Qt's own dialog texts into the
 * configured display language, and that the About header renders as a dark wordmark. Each language
 * row starts the test program again as a child; the child saves the language, reads a button text,
 * creates the singleton and reads the text again. The order matters, because the first reading has
 * to come before anything touches MainWindowIcons.
 */
#include "child_test_run.h"
#include "common_config.h"
#include "config.h"
#include "internationalization/tr.h"
#include "main_window_icons.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using main_window_impl::MainWindowIcons;

class MainWindowIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void qtDialogsSpeakTheDisplayLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << int(Tr::German) << "Abbrechen";
        QTest::newRow("Chinese") << int(Tr::Chinese) << "取消";
        QTest::newRow("French") << int(Tr::French) << "Annuler";
        QTest::newRow("Russian") << int(Tr::Russian) << "Отмена";
        QTest::newRow("English") << int(Tr::English) << "Cancel";
    }
    void qtDialogsSpeakTheDisplayLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        // The parent does no checks of its own: it passes on the child's exit code and uses the
        // child's output as the failure message.
        if (!isChildTestRun()) {
            // Installed once per process: one child per language.
            const ChildTestRun run = runTestFunctionInChild(
                QStringLiteral("qtDialogsSpeakTheDisplayLanguage:") + QTest::currentDataTag(), {});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            return;
        }
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        CommonConfig common = CommonConfig::getFrom(Config::instance());
        common.m_displayLanguage = Tr::LanguageId(language);
        common.saveTo(Config::instance());
        // Still English although the language is already saved, so the change seen below comes
        // from creating MainWindowIcons.
        QCOMPARE(cancelText(), "Cancel");

        QVERIFY(!MainWindowIcons::instance().mainWindowIcon.isNull());
        QVERIFY(!MainWindowIcons::instance().aboutDialogHeader.isNull());
        QCOMPARE(cancelText(), cancel);
    }

    // The header of the About box, on white as the box shows it.
    void aboutHeaderPicture()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        const SvgIcon& header = MainWindowIcons::instance().aboutDialogHeader;
        // 600 x 180 pixels: the 300 x 60 rendering takes the top 60 rows, the double-size one the
        // 120 rows beneath it.
        QImage sheet(300 * 2, 60 * 3, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, header.toImage(QSize(300, 60), Qt::KeepAspectRatio));
        painter.drawImage(0, 60, header.toImage(QSize(600, 120), Qt::KeepAspectRatio));
        painter.end();
        QVERIFY(sheet.save(QCoreApplication::applicationDirPath() + "/about_dialog_header.png"));

        // A wordmark: dark letters right of the mark.
        const QImage image = header.toImage(QSize(300, 60), Qt::KeepAspectRatio);
        // Counts exact matches of the letter colour from column 60 on, so blended edge pixels do
        // not count.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 60; x < image.width(); ++x)
                dark += image.pixelColor(x, y) == QColor("#202020") ? 1 : 0;
        }
        QVERIFY(dark > 200);
    }

private:
    static QString cancelText()
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // The '&' marks the keyboard mnemonic and may be in the text or not; without it "&Cancel"
        // and "Cancel" compare equal.
        return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
    }
};

QTEST_MAIN(MainWindowIconsTest)
#include "tst_main_window_icons.moc"
