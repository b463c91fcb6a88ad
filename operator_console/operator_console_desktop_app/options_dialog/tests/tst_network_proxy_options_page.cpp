/*
 * Tests the proxy options page with a fake in place of the system's proxy settings. Each page is
 * built with a query function that reads the lists in m_system, so a test decides what the system
 * answers and can count the questions. A test first stores a NetworkProxyConfig or fills the fake,
 * then opens the page, works its controls and reads the config back. That order matters, because
 * the page fills its fields and its system label while it opens. The fake and the config are both
 * reset before each test, and the widget is deleted after it.
 */
#include "impl/network_proxy_options_page.h"
#include "impl/proxy_server_settings_group_box.h"
#include "impl/view_options_page.h"

#include "config.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "network_proxy_config.h"
#include "options_page_fixture.h"
#include "options_page_picture.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyQuery>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using options_dialog_impl::NetworkProxyOptionsPage;
using options_dialog_impl::ProxyServerSettingsGroupBox;
using options_dialog_impl::SystemNetworkProxySettingsWatcher;
using options_dialog_impl::ViewOptionsPage;

namespace {

// What the system answers, per scheme, and how often it was asked.
struct FakeSystemProxies
{
    // The page names the first entry of a list and passes over the rest; an empty list reads as no
    // proxy.
    QList<QNetworkProxy> http;
    QList<QNetworkProxy> https;
    int queries = 0;
    // The host of each question in the order asked, so a test can check both the number of probes
    // and their target.
    QStringList hosts;

    // The returned function holds a pointer to this object, so the object must outlive the pages
    // that use it. Lists changed later are seen by the next question, with no need to build the
    // page again.
    SystemNetworkProxySettingsWatcher::SystemProxyQuery query()
    {
        return [this](const QNetworkProxyQuery& question) {
            ++queries;
            hosts << question.url().host();
            // Any scheme other than https gets the http list.
            return question.url().scheme() == QLatin1String("https") ? https : http;
        };
    }
};

QNetworkProxy httpProxy(const QString& host, quint16 port)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, port);
}

// Takes the stored number of the access type: 0 system, 1 direct, 2 custom. It saves through
// ApplicationConfig::instance(), while the tests read through m_config, so both must lead to the
// same store.
void storeProxyConfig(int accessType, quint16 port = 0)
{
    NetworkProxyConfig config;
    config.m_accessType = NetworkProxySettingsSource::fromInt(accessType);
    config.m_proxyServerAddress = QStringLiteral("proxy.quillmere.example");
    config.m_proxyServerPort = port;
    config.saveTo(ApplicationConfig::instance());
    // Lets the notice of this change go out now, before a page exists that it could reach in the
    // middle of a test.
    QCoreApplication::processEvents();
}

// The fixed start of the system radio button's text; what follows it names the proxies.
const QString kSystemLabel = QStringLiteral("Use system proxy settings - ");

} // namespace

class TestNetworkProxyOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The store owns the config and the profile; the two plain pointers below are borrowed
        // from it.
        m_store =
            std::make_unique<OptionsPageTestConfig>(QStringLiteral("network_proxy_options_page"));
        m_config = m_store->config.get();
        m_profile = m_store->profile;
        QVERIFY(m_profile);
    }

    void init()
    {
        // Assigned in place, so the object keeps its address and m_system.query() goes on reading
        // the right lists.
        m_system = FakeSystemProxies();
        NetworkProxyConfig().saveTo(m_config);
        QCoreApplication::processEvents();
    }

    // The page goes before init() empties the fake again, so no open page sees its answers change
    // between tests.
    void cleanup() { delete m_widget; }
    void cleanupTestCase() { m_store.reset(); }

    void identityAndLayout()
    {
        NetworkProxyOptionsPage* page = openPage();
        QCOMPARE(page->saveMode(), int(OptionsPage::DeferredSaveMode));
        QCOMPARE(page->title(), QStringLiteral("Proxy Settings"));
        QCOMPARE(page->configSectionClassName(), QStringLiteral("NetworkProxyConfig"));
        QVERIFY(!page->icon().isNull());
        QCOMPARE(page->directRadioButton()->text(),
                 QStringLiteral("Direct connection to Internet"));
        QCOMPARE(page->customRadioButton()->text(),
                 QStringLiteral("Use custom proxy server for plain connections"));
        // The three are check boxes in a radio mode, not QRadioButton objects, so the mode has to
        // be checked for each.
        for (MCheckBox* radio :
             {page->systemRadioButton(), page->directRadioButton(), page->customRadioButton()})
            QCOMPARE(radio->mode(), MCheckBox::RadioButtonMode);
        // The cast gives null if the radio buttons' parent is not a group box, which the next
        // check catches.
        auto* commonGroup = qobject_cast<MGroupBox*>(page->systemRadioButton()->parentWidget());
        QVERIFY(commonGroup);
        QCOMPARE(commonGroup->titleWidget()->text(),
                 QStringLiteral(" These network proxy settings are common to all profiles "));
        QCOMPARE(page->proxyServerSettingsGroupBox()->titleWidget()->text(),
                 QStringLiteral(" Custom Proxy Server Settings "));
        // Both probes ask about the service's own site, once per scheme.
        QCOMPARE(m_system.hosts, (QStringList{"www.quillmere.example", "www.quillmere.example"}));
        ProxyServerSettingsGroupBox* box = page->proxyServerSettingsGroupBox();
        // Field widths are counted in characters of the box's own font: at 7 px each the address
        // is 26 * 7 = 182 px wide and the port 6 * 7 = 42 px.
        const int characterWidth = box->fontMetrics().averageCharWidth();
        QCOMPARE(box->addressEdit()->width(), 26 * characterWidth);
        QCOMPARE(box->portEdit()->width(), 6 * characterWidth);
        QCOMPARE(box->passwordEdit()->echoMode(), QLineEdit::Password);
    }

    // The stored number and the position of the radio button agree in each row, but they are
    // separate columns because they count different things.
    void storedAccessTypeChoosesTheRadioButton_data()
    {
        QTest::addColumn<int>("accessType");
        QTest::addColumn<int>("checked");
        QTest::newRow("system") << 0 << 0;
        QTest::newRow("direct") << 1 << 1;
        QTest::newRow("custom") << 2 << 2;
    }

    void storedAccessTypeChoosesTheRadioButton()
    {
        QFETCH(int, accessType);
        QFETCH(int, checked);
        // Leaves the port at its default of 0, which the check of the port text below relies on.
        storeProxyConfig(accessType);
        NetworkProxyOptionsPage* page = openPage();
        const QList<MCheckBox*> radios{page->systemRadioButton(), page->directRadioButton(),
                                       page->customRadioButton()};
        // Compares each button with its expected state, so two checked buttons fail as surely as
        // none.
        for (int i = 0; i < radios.size(); ++i)
            QCOMPARE(radios.at(i)->isChecked(), i == checked);
        QCOMPARE(page->proxyServerSettingsGroupBox()->isEnabled(), checked == 2);
        // A stored port of 0 shows as it is.
        QCOMPARE(page->proxyServerSettingsGroupBox()->portEdit()->text(), QStringLiteral("0"));
        QVERIFY(!page->hasUnsavedChanges());
    }

    // Starts from the direct choice, where the server fields are disabled. A click must enable
    // them and uncheck the old choice with no Apply, and a click on the system choice must disable
    // them again.
    void checkingCustomEnablesTheServerFieldsAtOnce()
    {
        storeProxyConfig(1);
        NetworkProxyOptionsPage* page = openPage();
        QVERIFY(!page->proxyServerSettingsGroupBox()->isEnabled());
        QTest::mouseClick(page->customRadioButton(), Qt::LeftButton);
        QVERIFY(page->customRadioButton()->isChecked());
        QVERIFY(!page->directRadioButton()->isChecked());
        QVERIFY(page->proxyServerSettingsGroupBox()->isEnabled());
        QVERIFY(page->hasUnsavedChanges());
        QTest::mouseClick(page->systemRadioButton(), Qt::LeftButton);
        QVERIFY(!page->proxyServerSettingsGroupBox()->isEnabled());
    }

    // Unchecking the one checked button leaves none. The store held 2 before, so reading 0 shows
    // that save() wrote the system choice and did not just leave the old value.
    void noRadioButtonCheckedSavesTheSystemChoice()
    {
        storeProxyConfig(2);
        NetworkProxyOptionsPage* page = openPage();
        page->customRadioButton()->setCheckedWithNotify(false, false);
        for (MCheckBox* radio :
             {page->systemRadioButton(), page->directRadioButton(), page->customRadioButton()})
            QVERIFY(!radio->isChecked());
        page->save();
        QCOMPARE(int(NetworkProxyConfig::getFrom(m_config).m_accessType), 0);
    }

    // A text that is not wholly a number from 0 to 65535 is stored as 0: "80a" does not become 80,
    // and 65536, one above what 16 bits hold, does not wrap or stop at the highest port.
    void portTextIsStoredAsANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("a port") << "8080" << 8080;
        QTest::newRow("the highest") << "65535" << 65535;
        QTest::newRow("above the range") << "65536" << 0;
        QTest::newRow("a sign") << "-1" << 0;
        QTest::newRow("letters") << "80a" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void portTextIsStoredAsANumber()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        // Starting from 3128 lets a stored 0 be told from a port that was not written at all.
        storeProxyConfig(2, 3128);
        NetworkProxyOptionsPage* page = openPage();
        QLineEdit* portEdit = page->proxyServerSettingsGroupBox()->portEdit();
        QCOMPARE(portEdit->text(), QStringLiteral("3128"));
        // Typed keys would otherwise be added to the 3128 in the field. In the "empty" row nothing
        // is typed, so this deletion is the whole edit.
        portEdit->selectAll();
        QTest::keyClick(portEdit, Qt::Key_Delete);
        QTest::keyClicks(portEdit, text);
        m_widget->impl()->apply();
        QCOMPARE(int(NetworkProxyConfig::getFrom(m_config).m_proxyServerPort), port);
    }

    // Typed text is stored as it is, blanks included, and waits for Apply
    // even in the compact layout, which saves other pages at once.
    void fieldsWaitForApplyAndKeepTheirBlanks_data()
    {
        // The number is a position in two lists of the test, the edits and the stored values,
        // which must keep the same order.
        QTest::addColumn<int>("field");
        QTest::newRow("address") << 0;
        QTest::newRow("port") << 1;
        QTest::newRow("user name") << 2;
        QTest::newRow("password") << 3;
    }

    void fieldsWaitForApplyAndKeepTheirBlanks()
    {
        QFETCH(int, field);
        storeProxyConfig(2);
        NetworkProxyOptionsPage* page = openPage(QSize(400, 600));
        // Makes sure the compact layout is in use, where a page that does not wait would save at
        // once.
        QVERIFY(m_widget->impl()->carouselWidget());
        m_widget->showOptionsPage(QStringLiteral("NetworkProxyConfig"));
        QCoreApplication::processEvents();
        ProxyServerSettingsGroupBox* box = page->proxyServerSettingsGroupBox();
        QLineEdit* edit = QList<QLineEdit*>{box->addressEdit(), box->portEdit(),
                                            box->userNameEdit(), box->passwordEdit()}
                              .at(field);
        // The port needs a digit, since blanks and letters would be stored as 0. The other fields
        // get blanks before, between and after the letters, so any trimming would show.
        const QString typed = field == 1 ? QStringLiteral("9") : QStringLiteral(" a b ");
        // A copy and not a reference, so that it keeps the state before the edit whatever is saved
        // later.
        const NetworkProxyConfig before = NetworkProxyConfig::getFrom(m_config);
        edit->clear();
        QTest::keyClicks(edit, typed);
        // A save that had been queued would run here and make the comparison below fail.
        QCoreApplication::processEvents();
        QVERIFY(page->hasUnsavedChanges());
        QVERIFY(NetworkProxyConfig::getFrom(m_config) == before);

        m_widget->impl()->apply();
        const NetworkProxyConfig& stored = NetworkProxyConfig::getFrom(m_config);
        // In the order of the field numbers. The port is turned back into text so that one
        // comparison serves all four: 9 becomes "9".
        const QStringList values{stored.m_proxyServerAddress,
                                 QString::number(stored.m_proxyServerPort), stored.m_proxyUserName,
                                 stored.m_proxyUserPasswd};
        QCOMPARE(values.at(field), typed);
    }

    // The check box changes only how the password is displayed, so the page must have nothing to
    // save afterwards.
    void showPasswordOnlyShows()
    {
        NetworkProxyOptionsPage* page = openPage();
        ProxyServerSettingsGroupBox* box = page->proxyServerSettingsGroupBox();
        box->showPasswordCheckBox()->setCheckedWithNotify(true, false);
        QCOMPARE(box->passwordEdit()->echoMode(), QLineEdit::Normal);
        box->showPasswordCheckBox()->setCheckedWithNotify(false, false);
        QCOMPARE(box->passwordEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(!page->hasUnsavedChanges());
    }

    // The last column is the text expected after kSystemLabel.
    void systemLabelNamesTheSystemProxies_data()
    {
        QTest::addColumn<QList<QNetworkProxy>>("http");
        QTest::addColumn<QList<QNetworkProxy>>("https");
        QTest::addColumn<QString>("shown");
        const QNetworkProxy office = httpProxy(QStringLiteral("office.example"), 3128);
        QTest::newRow("none") << QList<QNetworkProxy>() << QList<QNetworkProxy>() << "No Proxy";
        // A list holding an explicit NoProxy entry must read the same as an empty list.
        QTest::newRow("an explicit no proxy")
            << QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::NoProxy)} << QList<QNetworkProxy>()
            << "No Proxy";
        // The second http proxy is there to be passed over: the first entries are equal, so the
        // short form is expected although the lists differ.
        QTest::newRow("same for both")
            << QList<QNetworkProxy>{office, httpProxy(QStringLiteral("other.example"), 1)}
            << QList<QNetworkProxy>{office} << "office.example:3128 - same for HTTP and HTTPS";
        QTest::newRow("different")
            << QList<QNetworkProxy>{office}
            << QList<QNetworkProxy>{httpProxy(QStringLiteral("secure.example"), 8443)}
            << "HTTP: office.example:3128, HTTPS: secure.example:8443";
        // One scheme without a proxy is enough for the long form, with "No Proxy" in its place.
        QTest::newRow("only plain requests")
            << QList<QNetworkProxy>{office} << QList<QNetworkProxy>()
            << "HTTP: office.example:3128, HTTPS: No Proxy";
    }

    void systemLabelNamesTheSystemProxies()
    {
        QFETCH(QList<QNetworkProxy>, http);
        QFETCH(QList<QNetworkProxy>, https);
        QFETCH(QString, shown);
        // Filled before openPage(), as the label is checked right after opening, with no poll in
        // between.
        m_system.http = http;
        m_system.https = https;
        NetworkProxyOptionsPage* page = openPage();
        QCOMPARE(page->systemRadioButton()->text(), kSystemLabel + shown);
    }

    // Follows the watcher's timer through showing, switching away, coming back and hiding. The
    // timer may run only while the page is the one shown.
    void systemLabelIsPolledOnlyWhileThePageIsShown()
    {
        NetworkProxyOptionsPage* page = openPage();
        m_widget->showOptionsPage(QStringLiteral("NetworkProxyConfig"));
        QCoreApplication::processEvents();
        // Found by type as a child of the watcher, since the test has no other way to reach it
        // here.
        QTimer* timer = page->systemProxyWatcher()->findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isActive());
        QCOMPARE(page->systemRadioButton()->text(), kSystemLabel + "No Proxy");

        // Both schemes get the same proxy, so the short form of the label is expected.
        m_system.http = m_system.https = {httpProxy(QStringLiteral("office.example"), 3128)};
        // Emits the timer's signal by hand, which spares the test the wait of 5000 ms. The call is
        // direct, so the label can be checked on the next line.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(page->systemRadioButton()->text(),
                 kSystemLabel + "office.example:3128 - same for HTTP and HTTPS");
        // What the system gives is no change of the page.
        QVERIFY(!page->hasUnsavedChanges());

        // Compared again after the page has been left and shown once more: coming back starts the
        // timer but must not ask the system at once.
        const int asked = m_system.queries;
        m_widget->showOptionsPage(QStringLiteral("ViewConfig"));
        QCoreApplication::processEvents();
        QVERIFY(!page->isVisible());
        QVERIFY(!timer->isActive());
        m_widget->showOptionsPage(QStringLiteral("NetworkProxyConfig"));
        QCoreApplication::processEvents();
        QVERIFY(timer->isActive());
        QCOMPARE(m_system.queries, asked);
        // As when the options window closes.
        m_widget->hide();
        // Hiding the whole widget hides the page with it, and the timer must have stopped without
        // a further pass of the event loop.
        QVERIFY(!timer->isActive());
    }

    // Light beside dark, ratio 1 above ratio 2: the custom proxy chosen, and
    // the system giving different proxies per scheme.
    void pictures()
    {
        NetworkProxyConfig config;
        config.m_accessType = NetworkProxySettingsSource::UseCustomProxy;
        config.m_proxyServerAddress = QStringLiteral("proxy.quillmere.example");
        config.m_proxyServerPort = 3128;
        config.m_proxyUserName = QStringLiteral("jane_doe");
        config.m_proxyUserPasswd = QStringLiteral("secret");
        config.saveTo(m_config);
        // The https list stays empty from init(), so the label in the picture takes its long form:
        // "HTTP: office.example:3128, HTTPS: No Proxy".
        m_system.http = {httpProxy(QStringLiteral("office.example"), 3128)};
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("network_proxy_page.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) {
                    return renderOptionsPage(
                        m_profile,
                        [this](OptionsWidget* widget) {
                            // The fake answers here too, so the pictures do not depend on the
                            // proxy settings of the machine that runs the test.
                            return new NetworkProxyOptionsPage(widget, m_system.query());
                        },
                        palette, 620);
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // The proxy page first, then another page to switch to.
    NetworkProxyOptionsPage* openPage(const QSize& size = QSize(900, 700))
    {
        delete m_widget;
        NetworkProxyOptionsPage* page = nullptr;
        // The callback sets page through a reference to the local variable, so it has to run
        // before showOptionsWidget() returns; otherwise null would be returned.
        m_widget = showOptionsWidget(
            m_profile,
            [this, &page](OptionsWidget* widget) {
                page = new NetworkProxyOptionsPage(widget, m_system.query());
                widget->addOptionsPage(page);
                widget->addOptionsPage(new ViewOptionsPage(widget));
            },
            size);
        return page;
    }

    // Pages read this object through a pointer, so tests change its lists in place.
    FakeSystemProxies m_system;
    std::unique_ptr<OptionsPageTestConfig> m_store;
    // Borrowed from m_store, like the profile; neither may be used after the store is reset.
    Config* m_config = nullptr;
    Profile* m_profile = nullptr;
    QPointer<OptionsWidget> m_widget;
};

QTEST_MAIN(TestNetworkProxyOptionsPage)
#include "tst_network_proxy_options_page.moc"
