/*
 * Tests when a waiting visitor call makes a sound. Each test gets a fresh profile, model and
 * alarmer, then changes rooms, settings or the timer and counts the rings. Nothing is heard: a
 * recorder hook takes the file name of each sound asked for and reports it as handled. The hook
 * runs on the sound thread, so the list of names is shared under a mutex, and a count is taken
 * only once a marker sound has come through behind the rings.
 */
#include "audio_output.h"
#include "config_sections.h"
#include "events_config.h"
#include "generous_wait.h"
#include "impl/visitor_call_alarmer.h"
#include "model.h"
#include "notification_sound_player.h"
#include "profile.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QTimer>

#include <memory>

using main_window_impl::VisitorCallAlarmer;

class VisitorCallAlarmerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No sound server, and none started on demand: the rings are recorded.
        qputenv("PULSE_SERVER", QFile::encodeName(QDir::tempPath() + "/no-sound-server"));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    }

    void init()
    {
        // Static, because init() runs before every test and every data row: the profiles become
        // alarmer-1, alarmer-2 and so on, and none sees settings saved under an earlier name.
        static int count = 0;
        m_profile = std::make_unique<Profile>(QStringLiteral("alarmer-%1").arg(++count),
                                              ConfigSections({new EventsConfig}));
        m_model = std::make_unique<Model>();
        m_alarmer = std::make_unique<VisitorCallAlarmer>(m_profile.get(), m_model.get(), nullptr);
        // The timer is reached as a child object of the alarmer; the pointer stays null if there
        // is none, which the first test checks.
        m_timer = m_alarmer->findChild<QTimer*>();
        m_plays.clear();
        // Each sound asked for, taken away unplayed: the file names in order.
        NotificationSoundPlayer::setSoundRecorderForTesting(
            [this](const QString&, const AudioOutput&, const QString& path, double) {
                QMutexLocker locker(&m_mutex);
                m_plays.append(path.section(QLatin1Char('/'), -1));
                return true;
            });
    }
    void cleanup()
    {
        NotificationSoundPlayer::setSoundRecorderForTesting({});
        // The alarmer was given raw pointers to the model and the profile, so it goes first and
        // the profile last.
        m_alarmer.reset();
        m_model.reset();
        m_profile.reset();
    }

    void timerRepeatsEveryFourSeconds()
    {
        QVERIFY(m_timer);
        QVERIFY(m_timer->isActive());
        QVERIFY(!m_timer->isSingleShot());
        QCOMPARE(m_timer->interval(), 4000);
        tick();
        QCOMPARE(ringsSoFar(), 0);
    }

    void oneRingPerTickHoweverManyRoomsCall()
    {
        // Each new calling room rings once by itself, but a tick rings once for both: the count
        // goes 1, 2, 3, 4 and not 1, 2, 4, 6.
        createRoom(1, RoomRelationType::Talker);
        QCOMPARE(ringsSoFar(), 1);
        createRoom(2, RoomRelationType::Talker);
        QCOMPARE(ringsSoFar(), 2);
        tick();
        QCOMPARE(ringsSoFar(), 3);
        tick();
        QCOMPARE(ringsSoFar(), 4);
        // The call accepted: no more rings.
        m_model->roomPool()->findRoomById(1)->setStatus(RoomStatus::Regular);
        m_model->roomPool()->findRoomById(2)->setStatus(RoomStatus::Regular);
        tick();
        QCOMPARE(ringsSoFar(), 4);
    }

    void noRing_data()
    {
        QTest::addColumn<bool>("monitorOnly");
        QTest::addColumn<bool>("playSound");
        QTest::newRow("room only monitored") << true << true;
        QTest::newRow("visitor-call sound off") << false << false;
    }
    void noRing()
    {
        QFETCH(bool, monitorOnly);
        QFETCH(bool, playSound);
        // Switched off before the room exists, since a new calling room rings at once.
        if (!playSound)
            setVisitorCallSound(false);
        createRoom(1, monitorOnly ? RoomRelationType::Monitor : RoomRelationType::Talker);
        tick();
        QCOMPARE(ringsSoFar(), 0);
    }

    void newCallingRoomRingsAtOnceAndRestartsTheTimer()
    {
        // Stopped by hand, so that an active timer afterwards can only have been started by the
        // new room.
        m_timer->stop();
        createRoom(1, RoomRelationType::Talker);
        QCOMPARE(ringsSoFar(), 1);
        QVERIFY(m_timer->isActive());
        // A room that does not call changes nothing.
        m_timer->stop();
        m_model->roomPool()->createOrUpdateRoom(2, RoomRelationType::Talker,
                                                QStringLiteral("Room 2"), QString(),
                                                RoomStatus::Regular, QString(), true);
        QVERIFY(!m_timer->isActive());
        QCOMPARE(ringsSoFar(), 1);
    }

    void soundSwitchedOnWhileACallWaitsRingsAtOnce()
    {
        setVisitorCallSound(false);
        // Lets anything the saving has queued be handled while no call waits yet.
        QCoreApplication::processEvents();
        createRoom(1, RoomRelationType::Talker);
        QCOMPARE(ringsSoFar(), 0);
        m_timer->stop();
        setVisitorCallSound(true);
        // The restarted timer is the sign that the alarmer has taken in the new setting; only then
        // are the rings counted.
        QTRY_VERIFY(m_timer->isActive());
        QCOMPARE(ringsSoFar(), 1);
        // The same settings again ring nothing.
        EventsConfig::getFrom(m_profile.get()).saveTo(m_profile.get());
        QCoreApplication::processEvents();
        QCOMPARE(ringsSoFar(), 1);
    }

    void unknownRoomIsLogged()
    {
        // The test fails if this message does not come, and the text has to match letter for
        // letter.
        QTest::ignoreMessage(QtCriticalMsg, "Room not fount by roomId=999");
        emit m_model->modelEvent(RoomCreatedModelEvent(999));
        QCOMPARE(ringsSoFar(), 0);
    }

private:
    void createRoom(qint64 roomId, RoomRelationType relation)
    {
        m_model->roomPool()->createOrUpdateRoom(roomId, relation,
                                                QStringLiteral("Room %1").arg(roomId), QString(),
                                                RoomStatus::VisitorCalling, QString(), true);
    }
    void setVisitorCallSound(bool on)
    {
        // Starts from the current settings, so that only the one switch changes.
        EventsConfig config = EventsConfig::getFrom(m_profile.get());
        config.m_visitorCall.playSound = on;
        config.saveTo(m_profile.get());
    }
    // The timeout signal is private to QTimer and cannot be emitted from here; calling it by name
    // fires it without the four seconds' wait.
    void tick() { QMetaObject::invokeMethod(m_timer, "timeout"); }
    // The rings asked for so far: a marker sound queued behind them on the
    // sound thread tells when all have arrived.
    int ringsSoFar()
    {
        NotificationSoundPlayer::instance(m_profile.get())->playUnstableChannelAlarm();
        // Locks anew at each poll and lets go in between, so that the sound thread can append
        // while this one waits.
        const auto marked = [this] {
            QMutexLocker locker(&m_mutex);
            return !m_plays.isEmpty() &&
                   m_plays.last() == QLatin1String("unstable-channel-alarm.wav");
        };
        // Neither -1, when the marker never came, nor -2, when some other sound was among the
        // rings, can equal an expected count.
        if (!QTest::qWaitFor(marked, generousWaitMs))
            return -1;
        QMutexLocker locker(&m_mutex);
        // Only the marker is taken off; the rings stay and add up until the next init(). Two rings
        // and the marker make three entries, and 2 is returned.
        m_plays.removeLast();
        for (const QString& play : std::as_const(m_plays)) {
            if (play != QLatin1String("visitor-call.wav"))
                return -2;
        }
        return int(m_plays.size());
    }

    std::unique_ptr<Profile> m_profile;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<VisitorCallAlarmer> m_alarmer;
    QTimer* m_timer = nullptr;
    QMutex m_mutex;
    QStringList m_plays;
};

QTEST_MAIN(VisitorCallAlarmerTest)
#include "tst_visitor_call_alarmer.moc"
