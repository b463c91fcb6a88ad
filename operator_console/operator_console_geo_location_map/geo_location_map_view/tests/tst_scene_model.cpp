/*
 * Tests the way from a queued command to the SceneModel, all on one thread. Commands are pushed to
 * a SceneCommandQueue, which drops those a newer one supersedes; SceneCommandHandler empties the
 * queue and applies what is left to the model in order. Further tests call the model directly, to
 * see which visitor changes are stored, which start a pin or a disc and how often its signals are
 * emitted. No theme or layer takes part.
 */
#include "impl/scene_command_handler.h"
#include "impl/scene_command_queue.h"
#include "impl/scene_model.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using geo_location_map_view_impl::SceneCommand;
using geo_location_map_view_impl::SceneCommandHandler;
using geo_location_map_view_impl::SceneCommandQueue;
using geo_location_map_view_impl::SceneModel;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

// A command that says which push it came from and when it is deleted.
class TaggedCommand : public SceneCommand
{
public:
    // The counter stays with the caller and must outlive the command, whose destructor writes to
    // it.
    TaggedCommand(int type, int tag, int* deleted)
        : SceneCommand(type)
        , tag(tag)
        , deleted(deleted)
    {}
    ~TaggedCommand() override { ++*deleted; }

    const int tag;
    int* const deleted;
};

VisitorItem visitor(qint64 id, double latitude, double longitude,
                    const QString& label = QStringLiteral("https://shop.example/"))
{
    return VisitorItem(id, latitude, longitude, label, VisitorChatStatus(), true);
}

// The width serves as a label that tells one image from another. The tests that need just some map
// image use it too.
QImage imageOfWidth(int width)
{
    QImage image(width, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    return image;
}

// Keeps the model's order and repeated ids, so comparing the result checks both.
QList<qint64> visitorIds(const SceneModel& model)
{
    QList<qint64> ids;
    for (const VisitorItem& item : model.visitorItems())
        ids.append(item.visitorId());
    return ids;
}

} // namespace

class SceneModelTest : public QObject
{
    Q_OBJECT

    // The GUI thread's side and the scene thread's side, without threads.
    struct Fixture
    {
        // The handler is given the addresses of the other two, so it is declared last.
        SceneCommandQueue queue;
        SceneModel model;
        SceneCommandHandler handler{&queue, &model, nullptr};

        // Takes ownership of the raw pointer, so a test can pass a new command and need not delete
        // it.
        void push(SceneCommand* command) { queue.push(std::unique_ptr<SceneCommand>(command)); }
    };

private slots:
    // Digits are command types in push order; the result lists the pushes
    // (by index) left in the queue, in the order they come out.
    void queueKeepsTheNewestOfEachTypeButEveryUpdate_data()
    {
        QTest::addColumn<QString>("pushedTypes");
        QTest::addColumn<QList<int>>("poppedPushes");
        // Each push of a type replaces the waiting one, so pushes 0 and 1 are deleted and only 2
        // comes out.
        QTest::newRow("three map images") << "111" << QList<int>{2};
        QTest::newRow("two updates") << "22" << QList<int>{0, 1};
        // The first list is dropped, and the new one goes to the end instead of taking its place.
        // Otherwise the update pushed in between would be applied on top of a list newer than
        // itself.
        QTest::newRow("newer list moves behind a waiting update") << "020" << QList<int>{1, 2};
        // Type 2 keeps pushes 1 and 4. Of the others the newest remain: 6 for type 1, 7 for type 0
        // and 8 for type 3. Pushes 0, 2, 3 and 5 are deleted.
        QTest::newRow("mixed") << "121023103" << QList<int>{1, 4, 6, 7, 8};
    }
    void queueKeepsTheNewestOfEachTypeButEveryUpdate()
    {
        QFETCH(QString, pushedTypes);
        QFETCH(QList<int>, poppedPushes);
        // Declared outside the block, because commands may still be deleted, and counted, when the
        // queue is destroyed.
        int deleted = 0;
        {
            SceneCommandQueue queue;
            for (int i = 0; i < pushedTypes.size(); ++i)
                queue.push(
                    std::make_unique<TaggedCommand>(pushedTypes.at(i).digitValue(), i, &deleted));
            // Superseded commands are deleted on push, before anything is popped: 9 - 5 = 4 in the
            // mixed case.
            QCOMPARE(deleted, pushedTypes.size() - poppedPushes.size());
            QList<int> popped;
            // An empty queue gives a null pointer, which ends the loop. The cast is valid since
            // only TaggedCommands were pushed, and each command is deleted at the end of its pass.
            while (const std::unique_ptr<SceneCommand> command = queue.pop())
                popped.append(static_cast<const TaggedCommand&>(*command).tag);
            QCOMPARE(popped, poppedPushes);
        }
        // The total equals the number of pushes, so no command is leaked or deleted twice.
        QCOMPARE(deleted, pushedTypes.size());
    }

    void queueDeletesWhatIsLeftWhenDestroyed()
    {
        int deleted = 0;
        {
            SceneCommandQueue queue;
            // Two different types, so neither supersedes the other and both are still waiting when
            // the queue goes.
            queue.push(std::make_unique<TaggedCommand>(SceneCommand::UpdateVisitors, 0, &deleted));
            queue.push(std::make_unique<TaggedCommand>(SceneCommand::SetTheme, 1, &deleted));
            QCOMPARE(deleted, 0);
        }
        QCOMPARE(deleted, 2);
    }

    void onlyTheLastOfThreeMapImagesIsApplied()
    {
        Fixture f;
        QSignalSpy applied(&f.model, &SceneModel::geoMapImageUpdated);
        for (int width = 1; width <= 3; ++width)
            f.push(new geo_location_map_view_impl::SetGeoMapImageCommand(
                GeoMapImage(imageOfWidth(width))));
        f.handler.handleCommands();
        // One signal for three pushes: the first two images never reached the model.
        QCOMPARE(applied.count(), 1);
        QCOMPARE(f.model.geoMapImage().image.width(), 3);
        QVERIFY(!f.queue.pop());
    }

    void twoVisitorUpdatesAreBothAppliedInOrder()
    {
        Fixture f;
        // Without a map image no disc would start, and the last check relies on one.
        f.model.setGeoMapImage(GeoMapImage(imageOfWidth(40)));
        // The second update only finds the visitor if the first came first.
        f.push(new geo_location_map_view_impl::UpdateVisitorsCommand({visitor(7, 48.1, 11.6)}, {},
                                                                     {}, 0));
        f.push(new geo_location_map_view_impl::UpdateVisitorsCommand(
            {}, {visitor(7, 48.1, 11.6, QStringLiteral("https://shop.example/cart"))}, {}, 0));
        f.handler.handleCommands();
        QCOMPARE(f.model.visitorItems().size(), 1);
        QCOMPARE(f.model.visitorItems().first().label(), "https://shop.example/cart");
        // A disc is started only by an update that finds its visitor with another label, so it
        // confirms the order as well.
        QCOMPARE(f.model.navigationItems().size(), 1);
    }

    void fullListAndUpdateApplyInQueueOrder_data()
    {
        QTest::addColumn<bool>("listFirst");
        QTest::addColumn<QList<qint64>>("visitors");
        QTest::newRow("list after update replaces it") << false << QList<qint64>{3};
        QTest::newRow("update after list adds to it") << true << QList<qint64>{3, 2};
    }
    void fullListAndUpdateApplyInQueueOrder()
    {
        QFETCH(bool, listFirst);
        QFETCH(QList<qint64>, visitors);
        Fixture f;
        // Visitor 1 is in the model before either case begins and must be gone in both, since a
        // full list replaces what was there.
        f.push(new geo_location_map_view_impl::SetVisitorsCommand({visitor(1, 10, 10)}));
        f.handler.handleCommands();
        const auto update = [&] {
            f.push(new geo_location_map_view_impl::UpdateVisitorsCommand({visitor(2, 20, 20)}, {},
                                                                         {}, 0));
        };
        // Update first: visitor 2 is added, then the list leaves only 3. List first: 3 replaces
        // everything, then 2 is added behind it.
        if (!listFirst)
            update();
        f.push(new geo_location_map_view_impl::SetVisitorsCommand({visitor(3, 30, 30)}));
        if (listFirst)
            update();
        f.handler.handleCommands();
        QCOMPARE(visitorIds(f.model), visitors);
    }

    void newVisitorWithoutLocationIsNotStored()
    {
        SceneModel model;
        QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);
        // Latitude and longitude both 0 count as having no location. The signal is emitted
        // although nothing was stored.
        model.addVisitorItems({visitor(5, 0, 0)}, 600);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.visitorItems().isEmpty());
        QVERIFY(model.newMarkItems().isEmpty());

        // Visitor 5 is unknown to the model, so neither this update nor the removal emits a
        // signal, and the count stays at 1.
        model.updateVisitorItems({visitor(5, 0, 0, QStringLiteral("https://shop.example/b"))});
        model.removeVisitorItems({5});
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.navigationItems().isEmpty());

        // A full list is taken as it is.
        model.setVisitorItems({visitor(5, 0, 0)});
        QCOMPARE(visitorIds(model), QList<qint64>{5});
    }

    void navigationStartsOnANewPageOnly_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("navigates");
        QTest::newRow("new page, same place") << 52.5 << 13.4 << "https://shop.example/b" << true;
        QTest::newRow("same page, moved") << 48.9 << 2.35 << "https://shop.example/" << false;
        QTest::newRow("new page, moved") << 48.9 << 2.35 << "https://shop.example/b" << true;
        // Labels are compared whole: one more slash at the end is already a new page.
        QTest::newRow("only longer") << 52.5 << 13.4 << "https://shop.example//" << true;
    }
    void navigationStartsOnANewPageOnly()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, label);
        QFETCH(bool, navigates);
        SceneModel model;
        model.setGeoMapImage(GeoMapImage(imageOfWidth(40)));
        model.setVisitorItems({visitor(1, 52.5, 13.4), visitor(2, -33.9, 151.2)});
        QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);
        // Visitor 9 is not in the list, and an update does not add it. The batch emits one signal.
        model.updateVisitorItems({visitor(1, latitude, longitude, label), visitor(9, 1, 1)});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.visitorItems().first(), visitor(1, latitude, longitude, label));
        QCOMPARE(model.navigationItems().size(), navigates ? 1 : 0);
        if (navigates) {
            // The disc takes the place from the update, not the one the visitor had before.
            QCOMPARE(model.navigationItems().first().latitude(), latitude);
            QCOMPARE(model.navigationItems().first().longitude(), longitude);
        }
    }

    void newVisitorsGetPinsOnlyWithFrames_data()
    {
        QTest::addColumn<int>("newMarkFrames");
        QTest::addColumn<int>("pins");
        QTest::newRow("no frames") << 0 << 0;
        // A negative count is treated like zero: the visitors are stored but get no pins.
        QTest::newRow("negative") << -20 << 0;
        QTest::newRow("30 s") << 600 << 2;
    }
    void newVisitorsGetPinsOnlyWithFrames()
    {
        QFETCH(int, newMarkFrames);
        QFETCH(int, pins);
        SceneModel model;
        model.setGeoMapImage(GeoMapImage(imageOfWidth(40)));
        // Visitor 2 has no location, so it gets neither an entry nor a pin: three go in, two
        // remain.
        model.addVisitorItems({visitor(1, 52.5, 13.4), visitor(2, 0, 0), visitor(3, -33.9, 151.2)},
                              newMarkFrames);
        QCOMPARE(visitorIds(model), (QList<qint64>{1, 3}));
        QCOMPARE(model.newMarkItems().size(), pins);
        for (const auto& pin : model.newMarkItems())
            QCOMPARE(pin.frameCount(), newMarkFrames);
        if (pins > 0)
            QCOMPARE(model.newMarkItems().last().latitude(), -33.9);
    }

    // An animation that cannot be drawn would only wait to play all at once.
    void animationsNeedAMapImage()
    {
        SceneModel model;
        model.addVisitorItems({visitor(1, 52.5, 13.4)}, 600);
        model.updateVisitorItems(
            {visitor(1, 52.5, 13.4, QStringLiteral("https://shop.example/b"))});
        // Both animations are dropped for want of a map, while the visitor is stored all the same.
        QCOMPARE(model.newMarkItems().size(), 0);
        QCOMPARE(model.navigationItems().size(), 0);
        QCOMPARE(visitorIds(model), QList<qint64>{1});

        model.setGeoMapImage(GeoMapImage(imageOfWidth(40)));
        model.addVisitorItems({visitor(2, -33.9, 151.2)}, 600);
        model.updateVisitorItems(
            {visitor(1, 52.5, 13.4, QStringLiteral("https://shop.example/c"))});
        QCOMPARE(model.newMarkItems().size(), 1);
        QCOMPARE(model.navigationItems().size(), 1);

        // A null map image also ends the animations already running.
        model.setGeoMapImage(GeoMapImage());
        QCOMPARE(model.newMarkItems().size(), 0);
        QCOMPARE(model.navigationItems().size(), 0);
    }

    void removalDropsEveryItemOfTheId()
    {
        SceneModel model;
        // A full list is stored with its duplicates, so id 1 is there twice and a removal that
        // stopped at the first match would leave one behind.
        model.setVisitorItems({visitor(1, 1, 1), visitor(2, 2, 2), visitor(1, 3, 3)});
        QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);
        // An id that is not in the list changes nothing and emits no signal.
        model.removeVisitorItems({8});
        QCOMPARE(changed.count(), 0);
        model.removeVisitorItems({1});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(visitorIds(model), QList<qint64>{2});
    }
};

// Images are all that is needed here, no window or pixmap, so a core application is enough.
QTEST_GUILESS_MAIN(SceneModelTest)
#include "tst_scene_model.moc"
