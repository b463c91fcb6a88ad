/*
 * Drives the operator list's options page inside a real OptionsWidget: what it shows for a
 * profile, what saving writes back, and when the profile announces a change. The tests get their
 * page from openPage, which leaves the containing widget in m_widget for cleanup to delete. Two
 * further tests write images: a sheet of the icons, and the page in light and dark palettes. The
 * pictures test runs itself again in a child process to get a device pixel ratio of 2, and the two
 * processes exchange the result through a PNG file.
 */
#include "child_test_run.h"

#include "impl/operator_list_view_config.h"
#include "impl/operator_list_view_options_page.h"
#include "operator_list_view.h"
#include "operator_list_view_icons.h"

#include "mcheck_box/m_check_box.h"
#include "mstyle/m_style.h"
#include "options_widget/options_widget.h"
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"

#include "application_config.h"
#include "profile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using operator_list_view_impl::OperatorListViewConfig;
using operator_list_view_impl::OperatorListViewOptionsPage;

namespace {

// The child process writes this file and the parent reads it. The path is relative, so both must
// run in the same working directory.
const QString pageRatioTwoFile = QStringLiteral("operator_list_view_options_page_ratio2.png");

// Points at the members of the shared icon set instead of copying them; iconsLoad uses the order
// as the position on its sheet.
QList<const SvgIcon*> allOperatorListViewIcons()
{
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    return {&icons.presenceOnline, &icons.presenceAway, &icons.presenceOffline,
            &icons.call,           &icons.invite,       &icons.mailTo,
            &icons.options,        &icons.switchToRoom, &icons.optionsPage};
}

} // namespace

class OperatorListViewOptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("operator_list_view_options_page"));
        m_config = std::make_unique<ApplicationConfig>();
    }

    // Runs after each test function, including one that a failed check left early. Deleting
    // through a null m_widget does nothing, and the explicit DeferredDelete pass destroys objects
    // queued with deleteLater before the next test starts.
    void cleanup()
    {
        delete m_widget;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { m_config.reset(); }

    void newProfileShowsTheDefaults()
    {
        OperatorListViewOptionsPage* page = openPage(QStringLiteral("Fresh"));
        QCOMPARE(page->title(), QStringLiteral("Operators"));
        QCOMPARE(page->configSectionClassName(),
                 QStringLiteral("operator_list_view_impl::OperatorListViewConfig"));
        QVERIFY(page->icon() == OperatorListViewIcons::instance().optionsPage);
        QVERIFY(page->showToolBarCheckBox()->isChecked());
        QVERIFY(!page->hideOfflineOperatorsCheckBox()->isChecked());
        QCOMPARE(page->columnCheckBoxes().size(), 6);
        for (MCheckBox* box : page->columnCheckBoxes())
            QVERIFY2(box->isChecked(), qPrintable(box->text()));
        // Filling the check boxes from the profile must not itself count as an edit.
        QVERIFY(!page->hasUnsavedChanges());
    }

    void pageShowsWhatIsStored()
    {
        Profile* profile = m_config->getOrCreateProfile(QStringLiteral("Stored"));
        operator_list_view_impl::registerOperatorListViewConfig();
        OperatorListViewConfig stored;
        stored.m_showToolBar = false;
        stored.m_hideOfflineOperators = true;
        stored.m_showFullNameColumn = false;
        stored.saveTo(profile);
        // Opened only after saveTo, so the page finds the stored values when it is created.
        OperatorListViewOptionsPage* page = openPage(QStringLiteral("Stored"));
        QVERIFY(!page->showToolBarCheckBox()->isChecked());
        QVERIFY(page->hideOfflineOperatorsCheckBox()->isChecked());
        const QList<MCheckBox*> columns = page->columnCheckBoxes();
        // The boxes follow the column order status, nick name, full name and so on, so column 2 is
        // the full name box, the only one stored as false.
        for (int column = 0; column < columns.size(); ++column)
            QCOMPARE(columns[column]->isChecked(), column != 2);
    }

    void uncheckingEveryColumnHidesThemAll()
    {
        OperatorListViewOptionsPage* page = openPage(QStringLiteral("NoColumns"));
        Profile* profile = page->profile();
        for (MCheckBox* box : page->columnCheckBoxes())
            box->setChecked(false);
        QVERIFY(page->hasUnsavedChanges());
        // The spy has to exist before save, or it could miss the signal.
        QSignalSpy updates(profile, &Profile::profileUpdated);
        page->save();
        const OperatorListViewConfig& saved = OperatorListViewConfig::getFrom(profile);
        QVERIFY(!saved.m_showStatusColumn);
        QVERIFY(!saved.m_showNickNameColumn);
        QVERIFY(!saved.m_showFullNameColumn);
        QVERIFY(!saved.m_showDepartmentsColumn);
        QVERIFY(!saved.m_showEmailAddressColumn);
        QVERIFY(!saved.m_showRoomsColumn);
        QVERIFY(saved.m_showToolBar);
        // The signal arrives through the event loop, hence the waiting compare. Six changed flags
        // saved together must give one update, not six.
        QTRY_COMPARE(updates.size(), 1);
    }

    void savingUnchangedAnnouncesNothing()
    {
        OperatorListViewOptionsPage* page = openPage(QStringLiteral("Unchanged"));
        QSignalSpy updates(page->profile(), &Profile::profileUpdated);
        page->save();
        // profileUpdated is queued: let the event loop deliver it if it came.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(updates.size(), 0);

        // The same spy does see a real change, so the check above can fail.
        page->hideOfflineOperatorsCheckBox()->setChecked(true);
        page->save();
        // The count was 0 before this save, so exactly 1 means that only the real change was
        // announced.
        QTRY_COMPARE(updates.size(), 1);
    }

    void iconsLoad()
    {
        const QList<const SvgIcon*> icons = allOperatorListViewIcons();
        // One 72 pixel cell per icon: nine icons give a sheet of 648 by 72.
        QImage sheet(icons.size() * 72, 72, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int i = 0; i < icons.size(); ++i) {
            QVERIFY2(!icons[i]->isNull(), qPrintable(QString::number(i)));
            // Compares with the earlier icons only, which covers each pair once and catches two
            // members loaded from the same picture.
            for (int j = 0; j < i; ++j)
                QVERIFY(*icons[i] != *icons[j]);
            // A 64 pixel icon with a 4 pixel margin in its cell; icon 2, for example, starts at x
            // = 148.
            painter.drawImage(i * 72 + 4, 4, icons[i]->toImage(QSize(64, 64), Qt::KeepAspectRatio));
        }
        // Painting has to be finished before the image is saved.
        painter.end();
        QVERIFY(sheet.save(QStringLiteral("operator_list_view_icons.png")));
    }

    void pictures()
    {
        // The child runs this same function. It stops after writing its picture, so it never
        // starts a child of its own.
        if (isChildTestRun()) {
            QCOMPARE(qApp->devicePixelRatio(), 2.0);
            const QImage ratioTwo = lightAndDark();
            QVERIFY(!ratioTwo.isNull());
            QVERIFY(ratioTwo.save(pageRatioTwoFile));
            return;
        }
        const QImage ratioOne = lightAndDark();
        QVERIFY(!ratioOne.isNull());

        // Widgets take their ratio from their screen: ratio 2 needs a process
        // of its own.
        QFile::remove(pageRatioTwoFile);
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("pictures"), {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QImage ratioTwo(pageRatioTwoFile);
        QVERIFY(!ratioTwo.isNull());
        // Shows that the child really rendered at the higher ratio without demanding exact
        // doubling. If ratioOne is 1400 pixels wide, ratioTwo must exceed 2100, and a true
        // doubling gives 2800.
        QVERIFY(ratioTwo.width() > ratioOne.width() * 3 / 2);
        QVERIFY(ratioOne.save(QStringLiteral("operator_list_view_options_page_ratio1.png")));
        QVERIFY(ratioTwo.save(QStringLiteral("operator_list_view_options_page_ratio2.png")));
    }

private:
    // Overwrites m_widget without deleting what it pointed to, so the previous widget must be gone
    // by then; cleanup and lightAndDark see to that. Stored settings must be in the profile before
    // the call.
    OperatorListViewOptionsPage* openPage(const QString& profileName)
    {
        Profile* profile = m_config->getOrCreateProfile(profileName);
        m_widget = new OptionsWidget(profile);
        OptionsPage* created = OperatorListView::createOptionsPage(m_widget);
        auto* page = qobject_cast<OperatorListViewOptionsPage*>(created);
        m_widget->addOptionsPage(created);
        m_widget->resize(700, 500);
        m_widget->show();
        QCoreApplication::processEvents();
        return page;
    }

    // The options widget with the page, in a light and a dark palette side by
    // side, in device pixels.
    QImage lightAndDark()
    {
        QImage halves[2];
        for (int dark = 0; dark < 2; ++dark) {
            // Declared before the widget is opened and still alive when it is deleted at the end
            // of the pass, because the watcher is handed its address.
            MPalette palette;
            if (dark)
                palette.setDarkPalette(QColor(0x808080));
            else
                palette.setLightPalette(QColor(0x808080));
            openPage(QStringLiteral("Pictures"));
            new MPaletteWatcher(&palette, m_widget);
            m_widget->setAutoFillBackground(true);
            // Lets pending events from the palette change be handled before the grab.
            QCoreApplication::processEvents();
            halves[dark] = m_widget->grab().toImage();
            // A grab at ratio 2 carries that ratio, and drawImage would then paint it at half its
            // pixel size. With 1.0, a 1400 pixel half fills 1400 pixels of the result.
            halves[dark].setDevicePixelRatio(1.0);
            delete m_widget;
        }
        // Wide enough for both halves and as tall as the taller one; the white fill shows below a
        // shorter half.
        QImage result(halves[0].width() + halves[1].width(),
                      std::max(halves[0].height(), halves[1].height()), QImage::Format_ARGB32);
        result.fill(Qt::white);
        QPainter painter(&result);
        painter.drawImage(0, 0, halves[0]);
        painter.drawImage(halves[0].width(), 0, halves[1]);
        return result;
    }

    std::unique_ptr<ApplicationConfig> m_config;
    // Becomes null when the widget is deleted, so cleanup can delete it again after lightAndDark
    // already has.
    QPointer<OptionsWidget> m_widget;
};

// Creates a QApplication, which the widgets, the style and the grabs need.
QTEST_MAIN(OperatorListViewOptionsPageTest)
#include "tst_operator_list_view_options_page.moc"
