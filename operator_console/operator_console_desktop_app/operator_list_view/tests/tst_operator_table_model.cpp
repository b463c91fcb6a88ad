/*
 * Checks the rows, cells and rebuilds of OperatorTableModel against a real Model and a real
 * profile. A typical test fills the operator pool, builds a table model over it and compares the
 * operator numbers from the top row down, or the cell data by role. The configuration and the
 * profile are shared by the whole run, while init() makes a fresh Model and view and puts the
 * list's settings back to their defaults. Rebuilds are counted as modelReset signals: those after
 * a pool change are expected at once, those after a profile change may arrive later through the
 * event loop.
 */
#include "impl/operator_list_view_config.h"
#include "impl/operator_table_model.h"

#include "application_config.h"
#include "config_section.h"
#include "config_sections.h"
#include "palette/m_palette.h"
#include "profile.h"

#include "display_event_list.h"
#include "model.h"
#include "model_event.h"
#include "operator_pool.h"

#include <QImage>
#include <QMultiMap>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include <memory>

using operator_list_view_impl::OperatorListViewConfig;
using operator_list_view_impl::OperatorTableModel;

namespace {

// Another section of the profile: changing it must rebuild the rows too.
class TableModelOtherSection : public ProfileConfigSection<TableModelOtherSection>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        static const QString name = QStringLiteral("TableModelOtherSection");
        return name;
    }
    TableModelOtherSection()
        : ProfileConfigSection(QStringLiteral("tableModelOther"))
    {}
    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setInt(QStringLiteral("value"), m_value);
        return data;
    }
    void load(const ConfigSectionData& data) override
    {
        m_value = data.getInt(QStringLiteral("value"), 0);
    }
    bool operator==(const TableModelOtherSection&) const = default;
    int m_value = 0;
};

// Derives the other names from the number and the nick: number 2 with nick "Zed" gets 20 as its
// second number, "zed" as its lower-case name and "Zed Full" as its full name. The address is
// lower-case too, so it can sort differently from the nick.
Operator tableOperator(qint64 number, const QString& nickName, OperatorPresenceStatus presence,
                       const QString& departments = QStringLiteral("Sales"), int roomsCount = 0)
{
    return Operator(number, number * 10, nickName.toLower(), nickName, nickName + " Full",
                    nickName.toLower() + "@example.com", departments, roomsCount, presence);
}

// Operator numbers from the top row down. operatorAt() is dereferenced unchecked, which relies on
// row staying within 0 to rowCount() - 1.
QList<qint64> rowNumbers(const OperatorTableModel& model)
{
    QList<qint64> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.append(model.operatorAt(row)->operatorNumber());
    return numbers;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and around each row of a data-driven one.
class OperatorTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("operator_table_model"));
        m_config = std::make_unique<ApplicationConfig>();
        operator_list_view_impl::registerOperatorListViewConfig();
        const TableModelOtherSection other;
        m_config->registerProfileConfigSection(&other);
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Table"));
    }

    void init()
    {
        // hidingOfflineOperators() leaves its flag set in the shared profile; saving a default
        // config clears it for the next test.
        OperatorListViewConfig().saveTo(m_profile);
        // Delivers now whatever the save has queued, before a table model exists whose resets are
        // counted.
        QCoreApplication::processEvents();
        m_model = std::make_unique<Model>();
        m_view = std::make_unique<QTableView>();
    }

    void cleanup()
    {
        // The view goes first, because after removingTheSelectedOperatorBetweenEvents() it still
        // shows a table model built on m_model.
        m_view.reset();
        m_model.reset();
    }

    void cleanupTestCase() { m_config.reset(); }

    // The rows' order relies on it: a new value goes before those already
    // under an equal key.
    void multiMapInsertsBeforeEqualKeys()
    {
        QMultiMap<QString, int> map;
        map.insert(QStringLiteral("a"), 1);
        map.insert(QStringLiteral("a"), 2);
        map.insert(QStringLiteral("a"), 3);
        QCOMPARE(map.values(), QList<int>({3, 2, 1}));
    }

    // Each row holds a pool in insertion order, the column and order to sort by, and the operator
    // numbers expected from the top. The order is carried as an int, which sorting() casts back to
    // Qt::SortOrder.
    void sorting_data()
    {
        QTest::addColumn<QList<Operator>>("pool");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<qint64>>("expected");

        // The pool runs from Offline to Online, and ascending order must turn it round. Sorted by
        // the shown text, "Away" would come before "Online", so {3, 2, 1} proves that the status
        // column does not sort by name.
        const QList<Operator> presences = {
            tableOperator(1, "Off", OperatorPresenceStatus::Offline),
            tableOperator(2, "Away", OperatorPresenceStatus::Away),
            tableOperator(3, "On", OperatorPresenceStatus::Online),
        };
        QTest::newRow("status ascending")
            << presences << 0 << int(Qt::AscendingOrder) << QList<qint64>({3, 2, 1});
        QTest::newRow("status descending")
            << presences << 0 << int(Qt::DescendingOrder) << QList<qint64>({1, 2, 3});

        const QList<Operator> sameNick = {
            tableOperator(1, "Kim", OperatorPresenceStatus::Online),
            tableOperator(2, "Kim", OperatorPresenceStatus::Online),
            tableOperator(3, "Ann", OperatorPresenceStatus::Online),
            tableOperator(4, "Kim", OperatorPresenceStatus::Online),
        };
        // Ann (3) comes first; the Kims are inserted as 1, 2, 4 and each goes before the earlier
        // ones, giving 4, 2, 1.
        QTest::newRow("equal nicks ascending: reverse pool order")
            << sameNick << 1 << int(Qt::AscendingOrder) << QList<qint64>({3, 4, 2, 1});
        QTest::newRow("equal nicks descending: pool order")
            << sameNick << 1 << int(Qt::DescendingOrder) << QList<qint64>({1, 2, 4, 3});

        const QList<Operator> cases = {
            tableOperator(1, "bob", OperatorPresenceStatus::Online),
            tableOperator(2, "Zed", OperatorPresenceStatus::Online),
            tableOperator(3, "alice", OperatorPresenceStatus::Online),
            tableOperator(4, "Bea", OperatorPresenceStatus::Online),
        };
        // Character codes decide: B (0x42) and Z (0x5A) are below a (0x61), so Bea and Zed precede
        // alice and bob. Ignoring case would give {3, 4, 1, 2}.
        QTest::newRow("upper-case initials first")
            << cases << 1 << int(Qt::AscendingOrder) << QList<qint64>({4, 2, 3, 1});
        QTest::newRow("full name")
            << cases << 2 << int(Qt::AscendingOrder) << QList<qint64>({4, 2, 3, 1});
        // tableOperator() lower-cases the address, so the same pool now sorts as alice, bea, bob,
        // zed.
        QTest::newRow("e-mail address")
            << cases << 4 << int(Qt::AscendingOrder) << QList<qint64>({3, 4, 1, 2});

        // "<br>" sorts before letters: "Sales<br>..." comes before "SalesX".
        const QList<Operator> departments = {
            tableOperator(1, "A", OperatorPresenceStatus::Online, "SalesX"),
            tableOperator(2, "B", OperatorPresenceStatus::Online, "Sales<br>Support"),
            tableOperator(3, "C", OperatorPresenceStatus::Online, "Sales, Billing"),
        };
        // The character after "Sales" decides: the comma (0x2C), then the angle bracket (0x3C),
        // then X (0x58).
        QTest::newRow("departments by stored text")
            << departments << 3 << int(Qt::AscendingOrder) << QList<qint64>({3, 2, 1});

        const QList<Operator> rooms = {
            tableOperator(1, "A", OperatorPresenceStatus::Online, "S", 10),
            tableOperator(2, "B", OperatorPresenceStatus::Online, "S", 2),
            tableOperator(3, "C", OperatorPresenceStatus::Online, "S", 9),
            tableOperator(4, "D", OperatorPresenceStatus::Online, "S", -1),
        };
        // Numeric order is -1, 2, 9, 10; compared as text, 10 would come before 2.
        QTest::newRow("rooms by number")
            << rooms << 5 << int(Qt::AscendingOrder) << QList<qint64>({4, 2, 3, 1});
        QTest::newRow("rooms descending")
            << rooms << 5 << int(Qt::DescendingOrder) << QList<qint64>({1, 3, 2, 4});
    }

    void sorting()
    {
        QFETCH(QList<Operator>, pool);
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QList<qint64>, expected);
        // The pool is filled before the table model is built and the spy is attached after, so the
        // one reset counted is the one from sort().
        m_model->operatorPool()->setOperators(pool);
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.sort(column, Qt::SortOrder(order));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(rowNumbers(model), expected);
    }

    void unknownSortColumnFallsBackToPresenceName()
    {
        m_model->operatorPool()->setOperators({
            tableOperator(1, "A", OperatorPresenceStatus::Online),
            tableOperator(2, "B", OperatorPresenceStatus::Away),
        });
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        // ignoreMessage() covers one message per call, and the test fails if an expected one never
        // comes, so the fallback must report the column twice here.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_sortColumn=7");
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_sortColumn=7");
        model.sort(7, Qt::AscendingOrder);
        // The fallback compares presence names, so Away leads; the status column puts Online
        // first.
        QCOMPARE(rowNumbers(model), QList<qint64>({2, 1})); // "Away" < "Online"
    }

    void cells()
    {
        m_model->operatorPool()->setOperators({tableOperator(1, "Kim", OperatorPresenceStatus::Away,
                                                             "Sales<br>Support<br>Billing", 12)});
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        QCOMPARE(model.columnCount(), 6);
        // The stored line breaks become commas, in the cell and in its tip alike.
        QCOMPARE(model.data(model.index(0, 3)).toString(),
                 QStringLiteral("Sales, Support, Billing"));
        QCOMPARE(model.data(model.index(0, 3), Qt::ToolTipRole).toString(),
                 QStringLiteral("Sales, Support, Billing"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Away"));
        QCOMPARE(model.data(model.index(0, 5)).toInt(), 12);
        QCOMPARE(model.data(model.index(0, 5), Qt::TextAlignmentRole).toInt(), 132);
        QVERIFY(!model.data(model.index(0, 1), Qt::TextAlignmentRole).isValid());
        QCOMPARE(model.data(model.index(0, 4), Qt::ForegroundRole).value<QColor>(),
                 MPalette::forObject(m_view.get())->link());
        QVERIFY(!model.data(model.index(0, 1), Qt::ForegroundRole).isValid());
        const QImage image = model.data(model.index(0, 0), Qt::DecorationRole).value<QImage>();
        QVERIFY(!image.isNull());
        // Measured without the device pixel ratio: at ratio 2 an image of 32 × 32 pixels still
        // counts as 16 × 16.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(16, 16));
        QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
        QVERIFY(!model.data(model.index(0, 6)).isValid());
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Email Address"));

        QTest::ignoreMessage(QtCriticalMsg, "index.row() is out of range");
        QVERIFY(!model.data(model.index(1, 0)).isValid());
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected operators table column index 6");
        model.headerData(6, Qt::Horizontal);
    }

    // Names come from the server: a tip shows them as written, whatever
    // markup they hold.
    void toolTipsShowMarkupAsText_data()
    {
        QTest::addColumn<QString>("nickName");
        QTest::newRow("bold") << QStringLiteral("<b>Kim</b>");
        QTest::newRow("picture") << QStringLiteral("<img src='/etc/hostname'>");
        // An ampersand alone does not make a text rich, so a tip that was merely escaped would
        // show the entity and fail.
        QTest::newRow("plain with ampersand") << QStringLiteral("Kim & Co");
    }

    // Renders the tip the way a Qt tool tip does, as rich text only when mightBeRichText() says
    // so, and compares what a reader would see. The bold name, handed over unescaped, would read
    // back as plain Kim and fail.
    void toolTipsShowMarkupAsText()
    {
        QFETCH(QString, nickName);
        m_model->operatorPool()->setOperators(
            {tableOperator(1, nickName, OperatorPresenceStatus::Online)});
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        const QString tip = model.data(model.index(0, 1), Qt::ToolTipRole).toString();
        QCOMPARE(model.data(model.index(0, 1)).toString(), nickName);
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QCOMPARE(shown.toPlainText(), nickName);
    }

    // -1 and rowCount() are the nearest rows outside the valid range: operatorAt() reports them
    // and returns null. rowOf() takes an operator number instead of a row and answers -1 for one
    // that has no row.
    void outOfRangeRows()
    {
        m_model->operatorPool()->setOperators(
            {tableOperator(1, "A", OperatorPresenceStatus::Online),
             tableOperator(2, "B", OperatorPresenceStatus::Online)});
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        QTest::ignoreMessage(QtCriticalMsg, "row is out of range");
        QCOMPARE(model.operatorAt(-1), nullptr);
        QTest::ignoreMessage(QtCriticalMsg, "row is out of range");
        QCOMPARE(model.operatorAt(model.rowCount()), nullptr);
        QCOMPARE(model.rowOf(3), -1);
        QCOMPARE(model.rowOf(2), 0); // equal keys: reverse pool order
    }

    void hidingOfflineOperators()
    {
        m_model->setOperatorConsoleIdentity(1, 10, QStringLiteral("Me"), QString(), false);
        m_model->operatorPool()->setOperators({
            tableOperator(1, "Me", OperatorPresenceStatus::Online),
            tableOperator(2, "Gone", OperatorPresenceStatus::Offline),
            tableOperator(3, "Away", OperatorPresenceStatus::Away),
        });
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        QCOMPARE(rowNumbers(model), QList<qint64>({1, 3, 2}));

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        OperatorListViewConfig config = OperatorListViewConfig::getFrom(m_profile);
        config.m_hideOfflineOperators = true;
        config.saveTo(m_profile);
        // The notification may come after saveTo() returns, hence the waiting comparison.
        QTRY_COMPARE(resets.size(), 1);
        QCOMPARE(rowNumbers(model), QList<qint64>({1, 3}));
    }

    // The pool is left unfilled here: the reset has to follow from the profile change alone, even
    // with no row to show.
    void anyProfileChangeRebuilds()
    {
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        TableModelOtherSection other = TableModelOtherSection::getFrom(m_profile);
        // Incrementing the loaded value makes the saved section differ from the stored one,
        // whatever it held.
        ++other.m_value;
        other.saveTo(m_profile);
        QTRY_COMPARE(resets.size(), 1);
    }

    void onlyOperatorPoolEventsRebuild()
    {
        OperatorTableModel model(m_profile, m_model.get(), m_view.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        m_model->displayEventList()->addInfoDisplayEvent(QStringLiteral("hello"));
        QCOMPARE(resets.size(), 0);
        m_model->operatorPool()->setOperators(
            {tableOperator(1, "A", OperatorPresenceStatus::Online)});
        // Compared without waiting: the rebuild has to be finished when setOperators() returns.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(rowNumbers(model), QList<qint64>({1}));
    }

    // The pool deletes a removed record, then announces another operator's
    // presence change, and only then its own change. Whoever reads the rows
    // in between (a selection, a repaint) must not touch freed memory.
    void removingTheSelectedOperatorBetweenEvents()
    {
        m_model->operatorPool()->setOperators({
            tableOperator(1, "Leaving", OperatorPresenceStatus::Offline),
            tableOperator(2, "Staying", OperatorPresenceStatus::Online),
        });
        auto* model = new OperatorTableModel(m_profile, m_model.get(), m_view.get());
        m_view->setModel(model);
        // A reset would clear the selection, so finding the row still selected in the handler
        // below shows that the rows are not yet rebuilt.
        m_view->selectRow(model->rowOf(1));

        int displayEvents = 0;
        QStringList readInBetween;
        connect(m_model.get(), &Model::modelEvent, model, [&](const ModelEvent& event) {
            if (event.type() != ModelEventType::DisplayEventListUpdated)
                return;
            ++displayEvents;
            const QModelIndexList selected = m_view->selectionModel()->selectedRows(0);
            QCOMPARE(selected.size(), 1);
            readInBetween.append(model->operatorAt(selected.first().row())->nickName());
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    readInBetween.append(model->data(model->index(row, column)).toString());
            }
        });
        // One call drops operator 1 and moves operator 2 from Online to Away, which gives the two
        // changes whose events the handler sits between.
        m_model->operatorPool()->setOperators(
            {tableOperator(2, "Staying", OperatorPresenceStatus::Away)});

        // Checked before first() is called, which needs a list that is not empty.
        QCOMPARE(displayEvents, 1);
        QCOMPARE(readInBetween.first(), QStringLiteral("Leaving"));
        QCOMPARE(rowNumbers(*model), QList<qint64>({2}));
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Away"));
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    // Obtained from m_config, which must stay alive as long as this is used.
    Profile* m_profile = nullptr;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<QTableView> m_view;
};

QTEST_MAIN(OperatorTableModelTest)
#include "tst_operator_table_model.moc"
