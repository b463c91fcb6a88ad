/*
 * Follows a tab choice from the click to the settings and back. A click makes the bar ask for
 * permission by signal, and only a granted one makes the tab current and emits currentTabChanged.
 * When the bar is destroyed it stores the section of its current page, and a new bar recalls it
 * with a zero delay, unless a tab was chosen before that or the bar sits in a carousel. Further
 * tests cover the title mark, the hover colours and the scroll area's width. The tests share one
 * settings key, which init() empties.
 */
#include "carousel/carousel_widget.h"
#include "mlabel/m_label.h"
#include "options_widget/impl/options_page_tab.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/options_page.h"

#include "graphics/color_util.h"
#include "impl/settings_access.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using application_config_core_impl::SettingsAccess;
using namespace options_widget_impl;

namespace {

// The bars under test read and write this same key, so a different spelling here would cut the
// tests off from what the bars do.
const QString storedKey = QStringLiteral("OptionsPageListWidget/CurrentOptionsPage");

OptionsPage* makePage(const QString& title, const QString& section)
{
    auto* page = new OptionsPage(nullptr);
    page->setTitle(title);
    page->setConfigSectionClassName(section);
    return page;
}

QString stored()
{
    SettingsAccess access(SettingsAccess::ForReading);
    return access.settings().value(storedKey).toString();
}

void store(const QString& name)
{
    SettingsAccess access(SettingsAccess::ForWriting);
    access.settings().setValue(storedKey, name);
}

// The pages outlive the bars of a test, as the stack's pages do.
struct Pages
{
    OptionsPage* alpha = makePage(QStringLiteral("Alpha"), QStringLiteral("AlphaConfig"));
    OptionsPage* beta = makePage(QStringLiteral("Beta"), QStringLiteral("BetaConfig"));
    // makePage() gives the pages no parent, so nothing else deletes them. The tests declare Pages
    // before the bar, and since locals are destroyed in reverse order the bar goes first and can
    // still read its current page.
    ~Pages()
    {
        delete alpha;
        delete beta;
    }
};

void click(OptionsPageTab* tab)
{
    // Press and release hit the same point inside the tab, which makes them a click. The events go
    // straight to the tab, so the bar need not be shown.
    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

class OptionsPageTabBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so that a section stored by an earlier bar
    // is not recalled in the next test.
    void init() { store(QString()); }

    void clickWithoutPermissionDoesNothing()
    {
        Pages pages;
        OptionsPageTabBar bar;
        bar.addTab(pages.alpha);
        bar.addTab(pages.beta);
        QSignalSpy changed(&bar, &OptionsPageTabBar::currentTabChanged);
        // Nothing is connected to changeCurrentTabPermissionRequested here, so nobody sets the
        // flag and the click is refused.
        click(bar.tabs().at(1));
        QCOMPARE(bar.currentOptionsPage(), nullptr);
        QCOMPARE(changed.count(), 0);
    }

    void permittedClickChecksAndRepeats()
    {
        Pages pages;
        OptionsPageTabBar bar;
        bar.addTab(pages.alpha);
        bar.addTab(pages.beta);
        // The answer goes back through the pointer while the signal is being emitted. That needs a
        // direct connection, which is what connect() gives within one thread; a queued slot would
        // answer too late.
        connect(&bar, &OptionsPageTabBar::changeCurrentTabPermissionRequested, this,
                [](bool* allow) { *allow = true; });
        QSignalSpy changed(&bar, &OptionsPageTabBar::currentTabChanged);
        click(bar.tabs().at(1));
        QCOMPARE(bar.currentOptionsPage(), pages.beta);
        // Clicking the tab that is already current emits again, whereas setCurrentTab() with the
        // current name stays silent, as unknownNameUnchecksEverything() shows.
        click(bar.tabs().at(1));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("BetaConfig"));
        QVERIFY(!bar.tabs().at(0)->isChecked());
    }

    void unknownNameUnchecksEverything()
    {
        Pages pages;
        OptionsPageTabBar bar;
        bar.addTab(pages.alpha);
        bar.setCurrentTab(QStringLiteral("AlphaConfig"));
        QSignalSpy changed(&bar, &OptionsPageTabBar::currentTabChanged);
        bar.setCurrentTab(QStringLiteral("AlphaConfig"));
        QCOMPARE(changed.count(), 0);
        // An unknown name is not ignored: it unchecks Alpha and counts as a change, hence the one
        // signal.
        bar.setCurrentTab(QStringLiteral("GammaConfig"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(bar.currentOptionsPage(), nullptr);
    }

    void titleMarksUnsavedChanges()
    {
        Pages pages;
        auto* edit = new QLineEdit(pages.alpha);
        pages.alpha->watchControls({edit});
        OptionsPageTabBar bar;
        bar.addTab(pages.alpha);
        MLabel* title = bar.tabs().at(0)->titleLabel();
        edit->setText(QStringLiteral("changed"));
        QCOMPARE(title->text(), QStringLiteral("* Alpha"));
        pages.alpha->resetUnsavedChanges();
        QCOMPARE(title->text(), QStringLiteral("Alpha"));
    }

    void currentPageIsRememberedAndRecalled()
    {
        Pages pages;
        {
            // The inner scope destroys the bar before the settings are read, because the section
            // is written then and not in setCurrentTab().
            OptionsPageTabBar bar;
            bar.addTab(pages.alpha);
            bar.addTab(pages.beta);
            bar.setCurrentTab(QStringLiteral("BetaConfig"));
        }
        QCOMPARE(stored(), QStringLiteral("BetaConfig"));

        OptionsPageTabBar next;
        next.addTab(pages.alpha);
        next.addTab(pages.beta);
        // No page was set on this bar, so Beta can only come from the settings. The recall needs
        // the event loop, which QTRY_COMPARE runs while it waits.
        QTRY_COMPARE(next.currentOptionsPage(), pages.beta);

        OptionsPageTabBar chosen;
        chosen.addTab(pages.alpha);
        chosen.addTab(pages.beta);
        // BetaConfig is still stored at this point, so a recall that ignored the choice made here
        // would switch the bar to Beta.
        chosen.setCurrentTab(QStringLiteral("AlphaConfig"));
        QCoreApplication::processEvents(); // the zero-delay recall
        QCOMPARE(chosen.currentOptionsPage(), pages.alpha);
    }

    void carouselNeitherRecallsNorForgets()
    {
        Pages pages;
        store(QStringLiteral("BetaConfig"));
        {
            CarouselWidget carousel;
            auto* bar = new OptionsPageTabBar;
            bar->addTab(pages.alpha);
            bar->addTab(pages.beta);
            // Done before any events are processed, so the bar is already inside the carousel when
            // its recall comes due.
            carousel.addWidget(bar);
            QCoreApplication::processEvents(); // the zero-delay recall
            QCOMPARE(bar->currentOptionsPage(), nullptr);
            bar->setCurrentTab(QStringLiteral("AlphaConfig"));
        }
        // Being in a carousel stops only the recall; the last choice is still written when the bar
        // is destroyed.
        QCOMPARE(stored(), QStringLiteral("AlphaConfig"));
    }

    void pageGoneBeforeTheBarIsNotStored()
    {
        store(QStringLiteral("AlphaConfig"));
        auto* page = makePage(QStringLiteral("Beta"), QStringLiteral("BetaConfig"));
        {
            OptionsPageTabBar bar;
            bar.addTab(page);
            bar.setCurrentTab(QStringLiteral("BetaConfig"));
            // Deletes the current page while the bar still lives. The bar then has no section to
            // write and must leave the stored AlphaConfig alone rather than overwrite it.
            delete page;
        }
        QCOMPARE(stored(), QStringLiteral("AlphaConfig"));
    }

    void nothingStoredChecksNothing()
    {
        Pages pages;
        store(QStringLiteral("GammaConfig"));
        OptionsPageTabBar bar;
        bar.addTab(pages.alpha);
        QCoreApplication::processEvents(); // the zero-delay recall
        QCOMPARE(bar.currentOptionsPage(), nullptr);
    }

    void hoverShades_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("overlay");
        // The last number of each colour is its alpha: 0x10 is 16 of 255, about 6% black, and 0x30
        // is 48 of 255, about 19% white. Only the unchecked tab of the light palette gets darker
        // under the mouse.
        QTest::newRow("light") << false << false << QColor(0, 0, 0, 0x10);
        QTest::newRow("light, checked") << false << true << QColor(255, 255, 255, 0x30);
        QTest::newRow("dark") << true << false << QColor(255, 255, 255, 0x30);
    }

    void hoverShades()
    {
        QFETCH(bool, dark);
        QFETCH(bool, checked);
        QFETCH(QColor, overlay);
        Pages pages;
        MPalette palette;
        dark ? palette.setDarkPalette(QColor(0x0a73ff)) : palette.setLightPalette(QColor(0x0a73ff));
        OptionsPageTabBar bar;
        // The expected colours below are read from this same palette, so the bar has to use it
        // too.
        MPalettePointer::attach(&palette, &bar);
        bar.addTab(pages.alpha);
        OptionsPageTab* tab = bar.tabs().at(0);
        tab->setChecked(checked);
        // A checked tab is filled with the accent colour, any other with the Base role; hovering
        // lays the overlay over that.
        const QColor base = checked ? palette.accent() : palette.palette().color(QPalette::Base);
        QCOMPARE(tab->fillColor(false), base);
        QCOMPARE(tab->fillColor(true), ColorUtil::blend({base, overlay}));
    }

    void scrollAreaIsAsWideAsTheTabs()
    {
        Pages pages;
        QWidget host;
        auto* area = new OptionsPageTabBarScrollArea(&host);
        area->addTab(pages.alpha);
        // Room for the vertical scroll bar is added to the tabs' width, so that it covers no tab
        // when it appears. The horizontal bar is switched off, so a tab wider than this could not
        // be scrolled into view.
        QCOMPARE(area->minimumWidth(), area->tabBar()->sizeHint().width() +
                                           area->verticalScrollBar()->sizeHint().width());
        for (OptionsPageTab* tab : area->tabBar()->tabs())
            QVERIFY(tab->sizeHint().width() <= area->tabBar()->sizeHint().width());
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

QTEST_MAIN(OptionsPageTabBarTest)
#include "tst_options_page_tab_bar.moc"
