/*
 * Checks the visitor list's options page against the VisitorTableConfig stored in a profile, in
 * both directions: what a stored configuration shows in the boxes, and what the boxes write back
 * on save(). One Config serves the whole run, and each test asks it for a profile of its own name,
 * so settings saved by one test do not reach another. Tests go through openPage(), which builds an
 * OptionsWidget for that profile, puts the page into it and shows it; cleanup() deletes the widget
 * again. Boxes are addressed by their index in checkBoxes(), so the order of that list is part of
 * what is tested.
 */
#include "impl/visitor_list_options_page.h"
#include "impl/visitor_list_view_icons.h"
#include "visitor_list_view.h"

#include "config.h"
#include "profile.h"
#include "visitor_table_config.h"

#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "mlabel/m_label.h"
#include "mstyle/m_style.h"
#include "options_widget/options_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using visitor_list_view_impl::VisitorListOptionsPage;

namespace {

// Positions in the page's checkBoxes() list, counted from 0. The three URL boxes must stay
// adjacent and in the order of the stored mode, because the tests compute a box as fullUrlBox +
// mode: mode 2 gives 19 + 2 = 21.
constexpr int showOnlyInChatBox = 1;
constexpr int showLocationColumnBox = 3;
constexpr int fullUrlBox = 19;
constexpr int withoutProtocolBox = 20;
constexpr int withoutProtocolAndHostBox = 21;

using BoolKey = bool VisitorTableConfig::*;

// The 30 boolean keys in box order, the URL choices left out.
const QList<BoolKey>& boolKeysInBoxOrder()
{
    // Pointers to members let one test body read and flip whichever key a data row names. The
    // order must match the page's boxes, since a position here is turned into a box index by
    // boxOfBoolKey(). A new key has to be inserted at the place of its box, not appended.
    static const QList<BoolKey> keys{
        &VisitorTableConfig::m_showToolBar,
        &VisitorTableConfig::m_showOnlyVisitorsInChat,
        &VisitorTableConfig::m_showGeneralInfoTooltip,
        &VisitorTableConfig::m_showLocationColumn,
        &VisitorTableConfig::m_showCountryFlag,
        &VisitorTableConfig::m_showCountryName,
        &VisitorTableConfig::m_showRegion,
        &VisitorTableConfig::m_showCity,
        &VisitorTableConfig::m_showZipCode,
        &VisitorTableConfig::m_showLocalTimeColumn,
        &VisitorTableConfig::m_showIpAddressColumn,
        &VisitorTableConfig::m_showHostColumn,
        &VisitorTableConfig::m_showIspColumn,
        &VisitorTableConfig::m_showChatStatusColumn,
        &VisitorTableConfig::m_showChatStatusIcon,
        &VisitorTableConfig::m_showChatStatusText,
        &VisitorTableConfig::m_showHitsColumn,
        &VisitorTableConfig::m_showDurationColumn,
        &VisitorTableConfig::m_showCurrentPageColumn,
        &VisitorTableConfig::m_showCustomFieldsColumn,
        &VisitorTableConfig::m_showReferrerColumn,
        &VisitorTableConfig::m_showReferrerIcon,
        &VisitorTableConfig::m_extractSearchPhrase,
        &VisitorTableConfig::m_showBrowserColumn,
        &VisitorTableConfig::m_showBrowserIcon,
        &VisitorTableConfig::m_showBrowserName,
        &VisitorTableConfig::m_showOsColumn,
        &VisitorTableConfig::m_showOsIcon,
        &VisitorTableConfig::m_showOsName,
        &VisitorTableConfig::m_showUserAgentColumn,
    };
    return keys;
}

// Box index of the i-th boolean key.
int boxOfBoolKey(int i)
{
    // The three URL boxes sit between key 18 and key 19, so later keys shift by three: key 18 is
    // box 18, key 19 is box 22, and the last key, 29, is box 32.
    return i < fullUrlBox ? i : i + 3;
}

} // namespace

// Qt Test runs the private slots as tests, apart from the specially named ones: initTestCase() and
// cleanupTestCase() frame the run, cleanup() follows each test and each data row, and a slot
// ending in _data supplies the rows for its namesake.
class VisitorListOptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The style is installed before a widget exists, so the page is built with it from the
        // start.
        QApplication::setStyle(MStyle::create(QApplication::style()));
        // QSettings objects made without arguments derive their storage place from these two
        // names, so they are set before the Config is created.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("visitor_list_options_page"));
        m_config = std::make_unique<Config>(nullptr);
    }

    void cleanup()
    {
        // m_widget is a QPointer, so this is a harmless delete of null when the test has already
        // deleted the widget, as pictures() does.
        delete m_widget;
        // Objects released with deleteLater() would otherwise wait for an event loop; sending the
        // deferred deletes here keeps them from reaching into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Released after the last cleanup() has deleted the widget, so the Config outlives the pages
    // that work on its profiles.
    void cleanupTestCase() { m_config.reset(); }

    void newProfileShowsTheDefaults()
    {
        VisitorListOptionsPage* page = openPage(QStringLiteral("Fresh"));
        QCOMPARE(page->title(), QStringLiteral("Visitors"));
        QCOMPARE(page->configSectionClassName(), QStringLiteral("VisitorTableConfig"));
        QVERIFY(page->icon() == visitor_list_view_impl::Icons::instance().optionsPageIcon());
        QCOMPARE(page->checkBoxes().size(), 33);
        // 33 boxes are the 30 boolean keys plus the three URL choices. By default they are all
        // checked except box 1 and the two shortened URL forms, 20 and 21.
        for (int box = 0; box < 33; ++box) {
            const bool expected = box != showOnlyInChatBox && box != withoutProtocolBox &&
                                  box != withoutProtocolAndHostBox;
            QVERIFY2(page->checkBoxes()[box]->isChecked() == expected,
                     qPrintable(page->checkBoxes()[box]->text()));
        }
        QCOMPARE(page->checkBoxes()[fullUrlBox]->text(), QStringLiteral("Show full page URL"));
        QVERIFY(!page->hasUnsavedChanges());
    }

    void everyKeyRoundTrips_data()
    {
        QTest::addColumn<int>("key");
        // One row per boolean key, so a failure names the key that broke.
        for (int i = 0; i < boolKeysInBoxOrder().size(); ++i)
            QTest::addRow("bool key %d", i) << i;
        // Keys from 100 up stand for URL modes and share the integer column with the boolean keys:
        // 101 is mode 1. Mode 0 has no row because it is the default, which each row returns to at
        // its end.
        QTest::newRow("url mode 1") << 100 + 1;
        QTest::newRow("url mode 2") << 100 + 2;
    }
    void everyKeyRoundTrips()
    {
        QFETCH(int, key);
        // A profile for each row keeps the single changed key apart from those of the other rows.
        const QString name = QStringLiteral("RoundTrip%1").arg(key);
        Profile* profile = m_config->getOrCreateProfile(name);
        // Just one field differs from the loaded configuration. Comparing whole configurations
        // later therefore also catches a box that writes to another key.
        VisitorTableConfig stored = VisitorTableConfig::getFrom(profile);
        if (key >= 100)
            stored.m_currentPageUrlShowMode = key - 100;
        else
            stored.*boolKeysInBoxOrder()[key] = !(stored.*boolKeysInBoxOrder()[key]);
        stored.saveTo(profile);

        VisitorListOptionsPage* page = openPage(name);
        if (key >= 100) {
            // Key 102 leads to box 19 + 102 - 100 = 21. The default choice must have given way at
            // the same time.
            QVERIFY(page->checkBoxes()[fullUrlBox + key - 100]->isChecked());
            QVERIFY(!page->checkBoxes()[fullUrlBox]->isChecked());
        } else {
            QCOMPARE(page->checkBoxes()[boxOfBoolKey(key)]->isChecked(),
                     stored.*boolKeysInBoxOrder()[key]);
        }
        // Saved back unchanged, then each box flipped back to the default.
        page->save();
        QVERIFY(VisitorTableConfig::getFrom(profile) == stored);
        if (key >= 100) {
            // A URL choice is undone by picking the full URL instead, whereas a boolean box is
            // simply toggled back.
            QTest::mouseClick(page->checkBoxes()[fullUrlBox], Qt::LeftButton);
        } else {
            page->checkBoxes()[boxOfBoolKey(key)]->toggle();
        }
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        // The row's one deviation is gone, so the stored configuration must equal a
        // default-constructed one in all compared fields.
        QVERIFY(VisitorTableConfig::getFrom(profile) == VisitorTableConfig());
    }

    void hiddenLocationColumnKeepsItsOptions()
    {
        VisitorListOptionsPage* page = openPage(QStringLiteral("NoLocation"));
        Profile* profile = page->profile();
        // Box 5, the country name, is unchecked first so that the options hold mixed values. If
        // hiding the column reset them to one common state, the check below would notice.
        page->checkBoxes()[5]->setChecked(false);
        page->checkBoxes()[showLocationColumnBox]->setChecked(false);
        for (int box = 4; box <= 8; ++box) {
            // Boxes 4 to 8 are the location column's options: flag, country name, region, city and
            // zip code. They are disabled but keep their check marks, and the save below still
            // writes them.
            QVERIFY(!page->checkBoxes()[box]->isEnabled());
            QCOMPARE(page->checkBoxes()[box]->isChecked(), box != 5);
        }
        // Other columns' options stay enabled.
        QVERIFY(page->checkBoxes()[14]->isEnabled());
        page->save();
        const VisitorTableConfig saved = VisitorTableConfig::getFrom(profile);
        QVERIFY(!saved.m_showLocationColumn);
        QVERIFY(saved.m_showCountryFlag);
        QVERIFY(!saved.m_showCountryName);
        QVERIFY(saved.m_showZipCode);

        page->checkBoxes()[showLocationColumnBox]->setChecked(true);
        for (int box = 4; box <= 8; ++box)
            QVERIFY(page->checkBoxes()[box]->isEnabled());
    }

    void chatPageHoldsItsOptionsIndented()
    {
        VisitorListOptionsPage* page = openPage(QStringLiteral("Chat"));
        QCOMPARE(page->columnList()->count(), 14);
        QCOMPARE(page->columnPages()->count(), 14);
        QCOMPARE(page->columnList()->item(5)->text(), QStringLiteral("Chat"));
        // The page of the chosen column becomes the stack's current widget, which gives its boxes
        // a layout whose positions can be compared further down.
        page->columnList()->setCurrentRow(5);
        auto* chatPage = qobject_cast<MGroupBox*>(page->columnPages()->currentWidget());
        QVERIFY(chatPage);
        QCOMPARE(chatPage->titleWidget()->text(), QStringLiteral(" Chat Column "));
        MCheckBox* column = page->checkBoxes()[13];
        MCheckBox* icon = page->checkBoxes()[14];
        MCheckBox* text = page->checkBoxes()[15];
        for (MCheckBox* box : {column, icon, text})
            QVERIFY(box->isVisibleTo(chatPage));
        QCOMPARE(column->text(), QStringLiteral("Show \"Chat Status\" column"));
        // Indentation is checked by position: both options start to the right of the column's box,
        // at the same x, and follow it downwards.
        QVERIFY(icon->x() > column->x());
        QCOMPARE(text->x(), icon->x());
        QVERIFY(icon->y() > column->y());
        QVERIFY(text->y() > icon->y());
    }

    void urlChoicesAreExclusive()
    {
        VisitorListOptionsPage* page = openPage(QStringLiteral("Url"));
        // Row 8 is the Current Page column, whose page holds the URL boxes.
        page->columnList()->setCurrentRow(8);
        QTest::mouseClick(page->checkBoxes()[withoutProtocolAndHostBox], Qt::LeftButton);
        QVERIFY(page->checkBoxes()[withoutProtocolAndHostBox]->isChecked());
        QVERIFY(!page->checkBoxes()[fullUrlBox]->isChecked());
        QVERIFY(!page->checkBoxes()[withoutProtocolBox]->isChecked());
        page->save();
        QCOMPARE(VisitorTableConfig::getFrom(page->profile()).m_currentPageUrlShowMode, 2);
    }

    void unknownUrlModeLoadsAsFullUrl()
    {
        Profile* profile = m_config->getOrCreateProfile(QStringLiteral("Mode7"));
        VisitorTableConfig stored;
        stored.m_currentPageUrlShowMode = 7;
        stored.saveTo(profile);
        // The message has to be announced before the page is opened. Qt Test also fails the test
        // if an announced message does not arrive, so this checks that the bad value is reported.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Unexpected VisitorTableConfig::CurrentPageUrlShowMode: 7");
        VisitorListOptionsPage* page = openPage(QStringLiteral("Mode7"));
        QVERIFY(page->checkBoxes()[fullUrlBox]->isChecked());
        page->save();
        // Saving replaces the unknown 7 with 0, the mode of the box that was shown as checked.
        QCOMPARE(VisitorTableConfig::getFrom(profile).m_currentPageUrlShowMode, 0);
    }

    // The columns caption is a heading like the group titles above and
    // beside it, in light and dark alike.
    void columnsCaptionIsInTheHeadingColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void columnsCaptionIsInTheHeadingColour()
    {
        QFETCH(bool, dark);
        MPalette palette;
        dark ? palette.setDarkPalette(QColor(0x0a73ff)) : palette.setLightPalette(QColor(0x0a73ff));
        openPage(QStringLiteral("Caption"));
        // The watcher is a child of the options widget and is deleted with it. Events are
        // processed before the colours are read.
        new MPaletteWatcher(&palette, m_widget);
        QCoreApplication::processEvents();
        const auto* groupTitle = m_page->findChild<MGroupBoxTitleWidget*>();
        QVERIFY(groupTitle);
        QCOMPARE(m_page->columnsCaption()->textColor(), palette.accentText());
        QCOMPARE(m_page->columnsCaption()->textColor(), groupTitle->titleLabel()->textColor());
    }

    // For a person to look at: the Location page and the Current Page page.
    void pictures()
    {
        // Returns one image for the given palette, with the page of row 0 above that of row 8.
        // Each pass opens a new widget and deletes it, because openPage() overwrites m_widget
        // without deleting the one before.
        const auto render = [this](MPalette* palette) {
            QList<QImage> images;
            for (const int row : {0, 8}) {
                openPage(QStringLiteral("Pictures"));
                new MPaletteWatcher(palette, m_widget);
                m_widget->setAutoFillBackground(true);
                m_page->columnList()->setCurrentRow(row);
                m_widget->resize(760, 560);
                QCoreApplication::processEvents();
                images.append(m_widget->grab().toImage());
                delete m_widget;
            }
            return oneAboveTheOther(images[0], images[1]);
        };
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "visitor_list_options_page.png",
                                          [&render] { return lightAndDarkSheet(render); });
        // The helper returns an error text, and an empty one means success.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Builds the page through the public factory of VisitorListView, as a caller outside the
    // module would, and returns it shown. The cast gives null if the factory made another type. A
    // previous widget must be deleted before the call.
    VisitorListOptionsPage* openPage(const QString& profileName)
    {
        Profile* profile = m_config->getOrCreateProfile(profileName);
        m_widget = new OptionsWidget(profile);
        OptionsPage* created = VisitorListView::createOptionsPage(m_widget);
        m_page = qobject_cast<VisitorListOptionsPage*>(created);
        m_widget->addOptionsPage(created);
        m_widget->resize(760, 560);
        m_widget->show();
        QCoreApplication::processEvents();
        return m_page;
    }

    std::unique_ptr<Config> m_config;
    QPointer<OptionsWidget> m_widget;
    // Set by openPage() and not cleared by cleanup(), so a test may use it only after its own
    // openPage() call and while m_widget lives.
    VisitorListOptionsPage* m_page = nullptr;
};

// Supplies main() with a QApplication. The .moc include below is needed because a class with
// Q_OBJECT is defined in a source file.
QTEST_MAIN(VisitorListOptionsPageTest)
#include "tst_visitor_list_options_page.moc"
