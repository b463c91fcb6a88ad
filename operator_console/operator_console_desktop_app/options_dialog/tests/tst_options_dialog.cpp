#include "operator_console_options_widget.h"
#include "options_dialog.h"
#include "options_page_fixture.h"
#include "options_widget/impl/options_page_tab.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_page.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using options_dialog_impl::OperatorConsoleOptionsWidget;

namespace {

QList<OptionsPage*> pagesInTabOrder(OptionsWidget* widget)
{
    QList<OptionsPage*> pages;
    const auto tabs = widget->impl()->tabBarScrollArea()->tabBar()->tabs();
    for (options_widget_impl::OptionsPageTab* tab : tabs)
        pages.append(tab->optionsPage());
    return pages;
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_store = std::make_unique<OptionsPageTestConfig>("options_dialog"); }

    void cleanupTestCase()
    {
        delete OptionsDialog::instance();
        m_store.reset();
    }

    void instanceIsOneHiddenDialog()
    {
        OptionsDialog* first = OptionsDialog::instance();
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QVERIFY(!first->parent());
        QCOMPARE(first->size(), QSize(640, 480));
        QCOMPARE(OptionsDialog::instance(), first);
    }

    void deleteInstanceBuildsAFreshDialogAfterTheLoop()
    {
        QPointer<OptionsDialog> old = OptionsDialog::instance();
        OptionsDialog::deleteInstance();
        // Deferred: the same dialog is still there until the loop runs.
        QCOMPARE(OptionsDialog::instance(), old.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        OptionsDialog* fresh = OptionsDialog::instance();
        QVERIFY(fresh);
        QCOMPARE(fresh->size(), QSize(640, 480));
        QVERIFY(!fresh->isVisible());
    }

    void deleteInstanceWithNoneAliveOnlySchedulesANewOne()
    {
        delete OptionsDialog::instance();
        OptionsDialog::deleteInstance();
        QPointer<OptionsDialog> scheduled = OptionsDialog::instance();
        QVERIFY(!scheduled->isVisible());
        QVERIFY(!scheduled->optionsWidget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(scheduled.isNull());
    }

    void fifteenPagesInTheirOrder()
    {
        std::unique_ptr<OptionsWidget> widget(
            OperatorConsoleOptionsWidget::create(m_store->profile, nullptr));
        const QList<OptionsPage*> pages = pagesInTabOrder(widget.get());
        // Pages of other modules are filed under their own modules' sections.
        const QMap<int, QString> sections = {
            {0, "GeneralConfig"},         {2, "ViewConfig"},
            {3, "LoginConfig"},           {4, "NetworkProxyConfig"},
            {6, "TextMessagePaneConfig"}, {7, "TextMessageEditorConfig"},
            {9, "RoomTabPaneConfig"},     {13, "RegionalConfig"},
            {14, "DiagnosticsConfig"}};
        const QStringList titles = {"General",        "Palette",       "View",         "Login",
                                    "Proxy Settings", "Notifications", "Message Pane", "Input Area",
                                    "Spelling",       "Chat Rooms",    "Operators",    "Visitors",
                                    "Geo-Location",   "Regional",      "Diagnostics"};
        QCOMPARE(pages.size(), 15);
        QStringList gotSections;
        QStringList gotTitles;
        for (OptionsPage* page : pages) {
            gotSections.append(page->configSectionClassName());
            gotTitles.append(page->title());
            QVERIFY2(!page->icon().isNull(), qPrintable(page->title()));
            QCOMPARE(page->parentWidget() != nullptr, true);
        }
        QCOMPARE(gotTitles, titles);
        for (auto it = sections.cbegin(); it != sections.cend(); ++it)
            QCOMPARE(gotSections.at(it.key()), it.value());
        QCOMPARE(QSet<QString>(gotSections.cbegin(), gotSections.cend()).size(), 15);
    }

    // Pages of other modules choose their own mode; those built here wait
    // only where they edit the login or the proxy.
    void loginAndProxyWaitForOkOrApply()
    {
        std::unique_ptr<OptionsWidget> widget(
            OperatorConsoleOptionsWidget::create(m_store->profile, nullptr));
        const QStringList deferred = {"LoginConfig", "NetworkProxyConfig"};
        const QStringList atOnce = {"GeneralConfig",         "ViewConfig",
                                    "TextMessagePaneConfig", "TextMessageEditorConfig",
                                    "RoomTabPaneConfig",     "RegionalConfig",
                                    "DiagnosticsConfig"};
        int checked = 0;
        for (OptionsPage* page : pagesInTabOrder(widget.get())) {
            const QString name = page->configSectionClassName();
            if (deferred.contains(name)) {
                QVERIFY2(page->saveMode() == OptionsPage::DeferredSaveMode, qPrintable(name));
                ++checked;
            } else if (atOnce.contains(name)) {
                QVERIFY2(page->saveMode() != OptionsPage::DeferredSaveMode, qPrintable(name));
                ++checked;
            }
        }
        QCOMPARE(checked, deferred.size() + atOnce.size());
    }

    void popupShowsTheDialogWithItsWidget()
    {
        OptionsDialog* dialog = OptionsDialog::instance();
        dialog->popup(m_store->profile, QStringLiteral("NetworkProxyConfig"));
        QVERIFY(dialog->isVisible());
        auto* widget = qobject_cast<OptionsWidget*>(dialog->optionsWidget());
        QVERIFY(widget);
        QCOMPARE(widget->profile(), m_store->profile);
        QCOMPARE(pagesInTabOrder(widget).size(), 15);
        QCOMPARE(widget->impl()->tabBarScrollArea()->tabBar()->currentOptionsPage()->title(),
                 QStringLiteral("Proxy Settings"));
        dialog->hide();
    }

    // Every page of the widget at the dialog's size; light beside dark, ratio 1
    // above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("options_dialog.png"), [this] {
                return lightAndDarkSheet(
                    [this](MPalette* palette) { return contactSheet(palette); });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    QImage contactSheet(MPalette* palette)
    {
        QWidget panel;
        new MPaletteWatcher(palette, &panel);
        panel.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&panel);
        layout->setContentsMargins(0, 0, 0, 0);
        OptionsWidget* widget = OperatorConsoleOptionsWidget::create(m_store->profile, &panel);
        layout->addWidget(widget);
        panel.resize(640, 480);
        panel.show();
        QCoreApplication::processEvents();
        QImage sheet;
        QImage row;
        int inRow = 0;
        for (OptionsPage* page : pagesInTabOrder(widget)) {
            widget->showOptionsPage(page->configSectionClassName());
            QCoreApplication::processEvents();
            // Half size keeps the sheet of fifteen within the image reader's limit.
            const QImage full = inDevicePixels(panel.grab().toImage());
            const QImage shot =
                full.scaled(full.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            row = row.isNull() ? shot : sideBySide(row, shot);
            if (++inRow == 5) {
                sheet = sheet.isNull() ? row : oneAboveTheOther(sheet, row);
                row = QImage();
                inRow = 0;
            }
        }
        return sheet;
    }

    std::unique_ptr<OptionsPageTestConfig> m_store;
};

QTEST_MAIN(TestOptionsDialog)
#include "tst_options_dialog.moc"
