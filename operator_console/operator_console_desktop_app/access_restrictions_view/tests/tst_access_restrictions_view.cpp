/*
 * Fills the pool of blocked addresses, lets a view show them and compares its rows, labels and
 * search field with what the pool and the search text call for. Each test of the view makes its
 * own ViewContextFixture and then a view on that context, so no pool or search text passes from
 * one case to the next, and the view is destroyed before the context it points at.
 * setBlockedAddresses() replaces the pool, the view rebuilds its rows, and listedAddresses() reads
 * them back. Tests that measure sizes or open a menu show the window first.
 */
#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "generous_wait.h"
#include "impl/access_restriction_ip_address_view.h"
#include "impl/access_restrictions_search.h"
#include "impl/access_restrictions_view_impl.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "model.h"
#include "mstyle/m_style.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

using access_restrictions_view_impl::AccessRestrictionIpAddressView;
using access_restrictions_view_impl::AccessRestrictionsViewImpl;

namespace {

// Entries written "address|description".
void setBlockedAddresses(ViewContext* context, const QStringList& entries)
{
    QList<AccessRestrictionsIpAddress*> addresses;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        addresses.append(new AccessRestrictionsIpAddress(parts.value(0), parts.value(1)));
    }
    context->model()->accessRestrictionsPool()->setIpAddresses(addresses);
}

// Follows the order of view.rows(), so comparing the result checks the order of the rows as well
// as their addresses.
QStringList listedAddresses(const AccessRestrictionsViewImpl& view)
{
    QStringList addresses;
    for (const AccessRestrictionIpAddressView* row : view.rows())
        addresses << row->addressField()->text();
    return addresses;
}

// Two addresses share "192.168", one has capital letters, and "printer" stands only in a
// description, so the searches in states_data() meet different cases. The order here is also the
// order expected in the list.
const QStringList kBlocked{"10.0.0.1|Spam bot", "192.168.1.20|Office printer",
                           "2001:DB8::1|rude visitor", "192.168.0.7|Home"};

} // namespace

class AccessRestrictionsViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the views below are built under MStyle.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void states_data()
    {
        QTest::addColumn<QStringList>("pool");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("titleAndSearchShown");

        QTest::newRow("empty pool") << QStringList() << "" << QStringList() << false;
        QTest::newRow("empty pool hides a search with text")
            << QStringList() << "192" << QStringList() << false;
        QTest::newRow("no search lists the pool in its order")
            << kBlocked << ""
            << QStringList{"10.0.0.1", "192.168.1.20", "2001:DB8::1", "192.168.0.7"} << true;
        QTest::newRow("part of an address")
            << kBlocked << "192.168" << QStringList{"192.168.1.20", "192.168.0.7"} << true;
        QTest::newRow("address in another case")
            << kBlocked << "db8::" << QStringList{"2001:DB8::1"} << true;
        // No address contains "PRINTER", so the hit on "Office printer" can come only from the
        // description.
        QTest::newRow("description in another case")
            << kBlocked << "PRINTER" << QStringList{"192.168.1.20"} << true;
        // A search without hits keeps the title and the search field in place, so the text can
        // still be changed; an empty pool hides both.
        QTest::newRow("nothing matches") << kBlocked << "172.16" << QStringList() << true;
    }
    void states()
    {
        QFETCH(QStringList, pool);
        QFETCH(QString, search);
        QFETCH(QStringList, listed);
        QFETCH(bool, titleAndSearchShown);
        ViewContextFixture views;
        setBlockedAddresses(views.context(), pool);
        AccessRestrictionsViewImpl view(views.context(), nullptr);
        // The rows are read with no pass of the event loop in between, so the view has to filter
        // before setText() returns.
        view.searchField()->setText(search);

        QCOMPARE(listedAddresses(view), listed);
        // The view is not shown in this test, so isVisible() would be false for its children
        // whatever their state; isHidden() tells a child's own state.
        QCOMPARE(!view.titleLabel()->isHidden(), titleAndSearchShown);
        QCOMPARE(!view.searchField()->isHidden(), titleAndSearchShown);
        // Depends on the pool, not on the list: in "nothing matches" the list is empty and the
        // placeholder still stays hidden.
        QCOMPARE(!view.placeholderLabel()->isHidden(), pool.isEmpty());
        QCOMPARE(view.titleLabel()->text(), "Blocked IPs");
        QCOMPARE(view.searchField()->placeholderText(), "Search");
    }

    void poolChangesRebuildWithTheCurrentSearch()
    {
        ViewContextFixture views;
        setBlockedAddresses(views.context(), kBlocked);
        AccessRestrictionsViewImpl view(views.context(), nullptr);
        view.searchField()->setText("192.168");
        // Becomes null when the row is deleted, which lets the test tell a hidden row from a
        // deleted one.
        QPointer<AccessRestrictionIpAddressView> oldRow = view.rows().first();

        setBlockedAddresses(views.context(), {"192.168.5.5|New", "10.1.1.1|Other"});
        QCOMPARE(listedAddresses(view), QStringList{"192.168.5.5"});
        // The old rows go at once from sight, later from memory.
        QVERIFY(oldRow && oldRow->isHidden());
        // A deferred deletion waits for the event loop, which does not run in this test; asking
        // for these events by type carries it out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!oldRow);

        setBlockedAddresses(views.context(), {});
        QVERIFY(view.rows().isEmpty());
        QVERIFY(!view.placeholderLabel()->isHidden());
        QCOMPARE(view.searchField()->text(), "192.168");

        // The kept text filters again once addresses come back.
        setBlockedAddresses(views.context(), kBlocked);
        QCOMPARE(listedAddresses(view), (QStringList{"192.168.1.20", "192.168.0.7"}));
        QVERIFY(view.placeholderLabel()->isHidden());
    }

    void rowShowsTheEntryReadOnlyWithTheDescriptionWidest()
    {
        ViewContextFixture views;
        setBlockedAddresses(views.context(),
                            {"203.0.113.9|A description far too long to fit into the row, so "
                             "that it is cut at its end"});
        AccessRestrictionsViewImpl view(views.context(), nullptr);
        view.resize(560, 300);
        view.show();
        // The row gets its real geometry when the window is shown, so the sizes below are read
        // after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&view, generousWaitMs));
        AccessRestrictionIpAddressView* row = view.rows().value(0);
        QVERIFY(row);
        for (QLineEdit* field : {row->addressField(), row->descriptionField()}) {
            QVERIFY(field->isReadOnly());
            QVERIFY(!field->hasFrame());
            QCOMPARE(field->height(), 24);
            // setText() leaves the cursor at the end, which would scroll a long text to its tail;
            // position 0 keeps the beginning in sight.
            QCOMPARE(field->cursorPosition(), 0);
        }
        // One to three, give or take the rounding of the stretch.
        QVERIFY(qAbs(row->descriptionField()->width() - 3 * row->addressField()->width()) <= 4);
        QCOMPARE(row->unblockButton()->toolTip(), "Unblock this IP");
        QCOMPARE(row->unblockButton()->buttonStyle()->borderRadius(), 0.0);
        // The long description must not push the button out of the row.
        QVERIFY(row->unblockButton()->geometry().right() <= row->width());

        // Narrower, the address keeps room for a whole IPv4 address.
        view.resize(330, 300);
        // Delivers the layout work still posted after the resize, so that the width measured next
        // is up to date.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QLineEdit* address = row->addressField();
        QVERIFY(address->width() >= address->fontMetrics().horizontalAdvance("255.255.255.255"));
    }

    // The menu belongs to the field of a row that the pool change replaces.
    void poolChangeUnderAnOpenContextMenu()
    {
        ViewContextFixture views;
        setBlockedAddresses(views.context(), kBlocked);
        AccessRestrictionsViewImpl view(views.context(), nullptr);
        view.resize(420, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, generousWaitMs));
        // Points into a row that the pool change deletes, so it must not be used after that
        // change.
        QLineEdit* field = view.rows().first()->descriptionField();
        QPointer<QMenu> menu;
        bool menuWasOpen = false;
        bool changed = false;
        // Armed before the context menu event is sent, so it fires whether the menu opens and
        // returns at once or runs an event loop of its own.
        QTimer::singleShot(0, &view, [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menuWasOpen = menu && menu->parent() == field;
            setBlockedAddresses(views.context(), {"198.51.100.1|Later"});
            changed = true;
            // The menu stays open across a pass of the event loop.
            QTimer::singleShot(0, &view, [&] {
                if (menu)
                    menu->close();
            });
        });
        const QPoint position = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, field->mapToGlobal(position));
        QCoreApplication::sendEvent(field, &event);
        QTRY_VERIFY(changed);
        QVERIFY(menuWasOpen);
        // The pointer turns null when the menu is deleted, so this waits for more than its
        // closing.
        QTRY_VERIFY(!menu);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(listedAddresses(view), QStringList{"198.51.100.1"});
        QVERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(AccessRestrictionsViewTest)
#include "tst_access_restrictions_view.moc"
