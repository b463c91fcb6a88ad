/*
 * Tests the values handed to the map and the signal that carries them. A data table drives the
 * integer conversion together with what it logs, and a signal spy reads back one empty and one
 * filled event. Mismatched ids end the process, so that case runs in a child process that
 * re-enters the same test function.
 */
#include "child_test_run.h"
#include "geo_location_map_view_model.h"
#include "message_recorder.h"

#include <QSignalSpy>
#include <QTest>

using namespace geo_location_map_view_model;

namespace {

// What the visitor views will implement; here only to emit events.
class ListedVisitors : public GeoLocationMapViewModel
{
public:
    using GeoLocationMapViewModel::GeoLocationMapViewModel;

    QList<VisitorItem> visitorItems() const override { return items; }
    bool isLoading() const override { return false; }

    QList<VisitorItem> items;
};

// Fixes the label, chat status 1 and presence, so callers vary only id and position.
VisitorItem visitorAt(qint64 id, double latitude, double longitude)
{
    return VisitorItem(id, latitude, longitude, QStringLiteral("https://shop.example/cart"),
                       VisitorChatStatus::fromInt(1), true);
}

} // namespace

class GeoLocationMapViewModelTest : public QObject
{
    Q_OBJECT

private slots:
    void fromInt_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("logged");
        QTest::newRow("no chat") << 0 << 0 << false;
        QTest::newRow("in my room") << 1 << 1 << false;
        QTest::newRow("with other operators") << 2 << 2 << false;
        QTest::newRow("three") << 3 << 3 << false;
        QTest::newRow("four") << 4 << 0 << true;
        QTest::newRow("minus one") << -1 << 0 << true;
    }
    void fromInt()
    {
        QFETCH(int, value);
        QFETCH(int, read);
        QFETCH(bool, logged);
        // Must exist before the conversion below, or the message it logs would be missed.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        QCOMPARE(VisitorChatStatus::fromInt(value).intValue(), read);
        const QStringList expected{QStringLiteral("Unexpected intValue: %1").arg(value)};
        QCOMPARE(recorder.texts(QtCriticalMsg), logged ? expected : QStringList());
        // The total also rules out messages of other severities, which the critical-only list
        // above would not show.
        QCOMPARE(recorder.count(), logged ? 1 : 0);
    }

    void itemsAreValues()
    {
        QVERIFY(VisitorItem().isNull());
        const VisitorItem item(7, 51.5, -0.12, QStringLiteral("https://shop.example/"),
                               VisitorChatStatus::fromInt(2), false);
        QVERIFY(!item.isNull());
        QCOMPARE(item.visitorId(), 7);
        QCOMPARE(item.latitude(), 51.5);
        QCOMPARE(item.longitude(), -0.12);
        QCOMPARE(item.chatStatus(), VisitorChatStatus::fromInt(2));
        const VisitorItem copy = item;
        QVERIFY(copy == item);
        // Id and position match here, but label, chat status (1 against 2) and presence differ, so
        // equality by id alone would fail.
        QVERIFY(!(visitorAt(7, 51.5, -0.12) == item));
    }

    void eventsCarryTheirListsIncludingEmptyOnes()
    {
        ListedVisitors visitors(nullptr);
        QSignalSpy events(&visitors, &GeoLocationMapViewModel::viewModelUpdatedEvent);
        emit visitors.viewModelUpdatedEvent(ViewModelUpdatedEvent());
        // The new state comes first: visitor 2 goes from latitude 11 to 10, so swapped accessors
        // would fail the checks below.
        emit visitors.viewModelUpdatedEvent(ViewModelUpdatedEvent(
            {visitorAt(1, 0, 0)}, {VisitorUpdate(visitorAt(2, 10, 20), visitorAt(2, 11, 21))},
            {3, 4}));
        QCOMPARE(events.size(), 2);
        const auto empty = events.at(0).at(0).value<ViewModelUpdatedEvent>();
        QVERIFY(empty.newVisitorItems().isEmpty());
        QVERIFY(empty.visitorUpdates().isEmpty());
        QVERIFY(empty.removedVisitorIds().isEmpty());
        const auto full = events.at(1).at(0).value<ViewModelUpdatedEvent>();
        // On an empty list value(0) gives a default item with id 0, so the comparison fails
        // instead of first() asserting.
        QCOMPARE(full.newVisitorItems().value(0).visitorId(), 1);
        QCOMPARE(full.visitorUpdates().size(), 1);
        QCOMPARE(full.visitorUpdates().first().newVisitorItem().latitude(), 10.0);
        QCOMPARE(full.visitorUpdates().first().oldVisitorItem().latitude(), 11.0);
        QCOMPARE(full.removedVisitorIds(), (QList<qint64>{3, 4}));
    }

    void updateOfTwoVisitorsEndsTheProgram()
    {
        // The child runs this same function, so this branch comes first and returns; otherwise the
        // child would go on to start another.
        if (isChildTestRun()) {
            VisitorUpdate(visitorAt(1, 0, 0), visitorAt(2, 0, 0));
            return;
        }
        // The same visitor on both sides is fine.
        VisitorUpdate(visitorAt(5, 1, 1), visitorAt(5, 2, 2));
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("updateOfTwoVisitorsEndsTheProgram"), {});
        QVERIFY2(run.exitCode != 0, qPrintable(run.output));
        // A non-zero exit code could have another cause; the printed condition ties it to the id
        // check in VisitorUpdate.
        QVERIFY2(run.output.contains("newVisitorItem.visitorId() == oldVisitorItem.visitorId()"),
                 qPrintable(run.output));
    }
};

QTEST_GUILESS_MAIN(GeoLocationMapViewModelTest)
#include "tst_geo_location_map_view_model.moc"
