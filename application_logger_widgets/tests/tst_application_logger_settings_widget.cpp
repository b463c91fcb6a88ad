/*
 * Tests the settings widget through its controls and config(), and the severity label through its
 * menu. The record cases set a configuration, read or change controls, and compare what config()
 * gives back. The folder test replaces a static hook and puts it back afterwards. The last case
 * draws the settings widget and a log viewer in a light and a dark palette into an image file for
 * a person to look at.
 */
#include "application_logger.h"
#include "application_logger_settings_widget.h"
#include "log_event.h"
#include "log_severity_label.h"
#include "log_viewer_widget.h"

#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mmenu/m_menu.h"
#include "mspinbox/m_spin_box.h"
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

namespace {

constexpr qint64 mebibyte = 1048576;

// Everything but size and filter is fixed. Warning and seven files differ from the Critical and
// the 1 that a null record leads to, so a field that setConfig() ignored would not pass by chance.
ApplicationLoggerConfig record(qint64 size, const QString& filter = QString())
{
    return ApplicationLoggerConfig(true, true, LogSeverity::Warning, size, 7, true, filter,
                                   QStringLiteral("/somewhere/logs"));
}

} // namespace

class ApplicationLoggerSettingsWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void recordRoundTripsInWholeMebibytes()
    {
        ApplicationLoggerSettingsWidget widget;
        // The filter looks like HTML on purpose: an editor that took it as rich text would swallow
        // the tag and give back another string.
        const ApplicationLoggerConfig given = record(5 * mebibyte, QStringLiteral("<b>*Net*"));
        widget.setConfig(given);
        const ApplicationLoggerConfig taken = widget.config();
        QVERIFY(!taken.m_isNull);
        QCOMPARE(taken.m_writeToSystemConsole, true);
        QCOMPARE(taken.m_writeToLogFile, true);
        QVERIFY(taken.m_severity == LogSeverity::Warning);
        QCOMPARE(taken.m_maxLogFileSize, 5 * mebibyte);
        QCOMPARE(taken.m_maxLogFilesCount, 7);
        QCOMPARE(taken.m_isFilterEnabled, true);
        QCOMPARE(taken.m_filter, QStringLiteral("<b>*Net*"));
        // record() names a folder, so the empty path shows that config() leaves it out instead of
        // passing it through.
        QCOMPARE(taken.m_logsDirPath, QString());
    }

    void sizesRoundToWholeMebibytes_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<qint64>("returned");
        // 1572864 bytes are 1.5 MiB: the spin box shows 1, and the half is gone from the returned
        // 1048576 bytes.
        QTest::newRow("1.5 MiB") << qint64(1572864) << 1 << qint64(1048576);
        QTest::newRow("1024 MiB") << qint64(1024) * mebibyte << 1024 << qint64(1073741824);
    }

    void sizesRoundToWholeMebibytes()
    {
        QFETCH(qint64, stored);
        QFETCH(int, shown);
        QFETCH(qint64, returned);
        ApplicationLoggerSettingsWidget widget;
        widget.setConfig(record(stored));
        QCOMPARE(widget.sizeSpinBox()->value(), shown);
        QCOMPARE(widget.config().m_maxLogFileSize, returned);
    }

    void switchedOffControlsKeepTheirValues()
    {
        ApplicationLoggerSettingsWidget widget;
        widget.setConfig(record(9 * mebibyte, QStringLiteral("Chat*")));
        QSignalSpy changed(&widget, &ApplicationLoggerSettingsWidget::changed);
        widget.logFileCheckBox()->setChecked(false);
        QVERIFY(!widget.sizeSpinBox()->isEnabled());
        QVERIFY(!widget.countSpinBox()->isEnabled());
        widget.filterCheckBox()->setChecked(false);
        QVERIFY(!widget.filterEditor()->isEnabled());
        // One signal for each check box; disabling the dependent controls adds none.
        QCOMPARE(changed.count(), 2);
        const ApplicationLoggerConfig taken = widget.config();
        QCOMPARE(taken.m_maxLogFileSize, 9 * mebibyte);
        QCOMPARE(taken.m_maxLogFilesCount, 7);
        QCOMPARE(taken.m_filter, QStringLiteral("Chat*"));
    }

    void nullRecordGivesMinimumsAndAFullRecord()
    {
        ApplicationLoggerSettingsWidget widget;
        widget.setConfig(record(3 * mebibyte));
        // A full record goes in first, so the values checked below must come from the null record:
        // size falls from 3 to 1 and count from 7 to 1.
        widget.setConfig(ApplicationLoggerConfig());
        QCOMPARE(widget.sizeSpinBox()->value(), 1);
        QCOMPARE(widget.countSpinBox()->value(), 1);
        QVERIFY(widget.severityLabel()->severity() == LogSeverity::Critical);
        const ApplicationLoggerConfig taken = widget.config();
        QVERIFY(!taken.m_isNull);
        QCOMPARE(taken.m_logsDirPath, QString());
        QVERIFY(!widget.sizeSpinBox()->isEnabled());
        QVERIFY(!widget.filterEditor()->isEnabled());
    }

    void folderButtonOpensTheLogsFolder()
    {
        QList<QUrl> opened;
        ApplicationLoggerSettingsWidget::setFolderOpenerForTesting(
            [&opened](const QUrl& url) { opened.append(url); });
        ApplicationLoggerSettingsWidget widget;
        QTest::mouseClick(widget.folderButton(), Qt::LeftButton);
        // Restored before the checks, since a failing QCOMPARE leaves the function at once. The
        // hook is static and its lambda refers to the local list, so a leftover could write to a
        // dead object in a later test.
        ApplicationLoggerSettingsWidget::setFolderOpenerForTesting({});
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(),
                 QUrl::fromLocalFile(ApplicationLogger::instance()->logsDirPath().absolutePath()));
        QVERIFY(opened.first().isLocalFile());
    }

    void severityMenuOffersTheFiveWithTheCurrentChecked()
    {
        QWidget window;
        auto* labelOwner = new LogSeverityLabel(&window);
        LogSeverityLabel& label = *labelOwner;
        window.resize(300, 200);
        window.show();
        label.setSeverity(LogSeverity::Warning);
        // This and the names below expect English as the display language.
        QCOMPARE(label.text(), QStringLiteral("Warning"));
        // The spy starts after setSeverity(), whose change from the default Debug is thus not
        // counted.
        QSignalSpy changed(&label, &LogSeverityLabel::changed);
        QPointer<MMenu> menu = label.showSeverityMenu();
        QVERIFY(menu);
        QStringList names;
        QStringList checked;
        for (QAction* action : menu->actions()) {
            names.append(action->text());
            if (action->isChecked())
                checked.append(action->text());
        }
        QCOMPARE(names, QStringList({QStringLiteral("Fatal"), QStringLiteral("Critical"),
                                     QStringLiteral("Warning"), QStringLiteral("Info"),
                                     QStringLiteral("Debug")}));
        QCOMPARE(checked, QStringList{QStringLiteral("Warning")});
        const QList<QAction*> actions = menu->actions();
        // Index 2 is Warning, the current severity, so setSeverity() returns early and nothing is
        // emitted; index 3 is Info, a real change.
        actions.at(2)->trigger();
        QCOMPARE(changed.count(), 0);
        actions.at(3)->trigger();
        QCOMPARE(changed.count(), 1);
        QVERIFY(label.severity() == LogSeverity::Info);
        QCOMPARE(label.text(), QStringLiteral("Info"));
        delete menu;
    }

    void widgetsLookRight()
    {
        // Two columns of 820 pixels, each with a panel 800 wide, light on the left and dark on the
        // right.
        QImage sheet(2 * 820, 1100, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int dark = 0; dark < 2; ++dark) {
            // Declared before panel and so destroyed after it, since the watcher is given its
            // address.
            MPalette palette;
            if (dark)
                palette.setDarkPalette(QColor(0x0a73ff));
            else
                palette.setLightPalette(QColor(0x0a73ff));
            QWidget panel;
            new MPaletteWatcher(&palette, &panel);
            panel.setAutoFillBackground(true);
            panel.resize(800, 1080);
            auto* settings = new ApplicationLoggerSettingsWidget(&panel);
            settings->setConfig(record(20 * mebibyte, QStringLiteral("<b>*Net*\nChat*")));
            settings->setGeometry(10, 10, 780, 420);
            auto* viewer = new LogViewerWidget(&panel);
            viewer->setGeometry(10, 440, 780, 630);
            // The viewer listens from its constructor on, so records sent before the panel is
            // shown still reach it.
            for (const LogSeverity& severity : LogSeverity::values())
                emit ApplicationLogger::instance()->logEvent(
                    LogEvent(severity, QStringLiteral("default"), QStringLiteral("net.cpp"),
                             QStringLiteral("void Net::Channel::poll()"), 120, 2,
                             QStringLiteral("A %1 record").arg(severity.name()), 1767600000000));
            // The message ends in angle brackets, which would vanish as an unknown tag if they
            // reached the page unescaped.
            emit ApplicationLogger::instance()->logEvent(LogEvent(
                LogSeverity::Warning, QStringLiteral("default"), QStringLiteral("net.cpp"),
                QStringLiteral("void Net::Channel::poll()"), 121, 2,
                QStringLiteral("NETWORK_ERROR: connection refused <host>"), 1767600000000));
            emit ApplicationLogger::instance()->logEvent(
                LogEvent(LogSeverity::Debug, QStringLiteral("default"), QStringLiteral("net.cpp"),
                         QStringLiteral("void Net::Channel::read()"), 140, 2,
                         QStringLiteral("reply:[pre]{\"state\": \"ok\"}[/pre]"), 1767600000000));
            panel.show();
            QCoreApplication::processEvents();
            painter.drawImage(dark * 820, 0, panel.grab().toImage());
        }
        painter.end();
        // The one check is that the file can be written, into the current directory; how the
        // widgets look is left to the eye.
        QVERIFY(sheet.save(QStringLiteral("application_logger_widgets.png")));
    }
};

QTEST_MAIN(ApplicationLoggerSettingsWidgetTest)
#include "tst_application_logger_settings_widget.moc"
