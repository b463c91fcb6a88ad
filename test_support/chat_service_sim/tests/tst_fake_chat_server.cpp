/*
 * Drives a FakeChatServer through real HTTP requests and bare sockets on the local host and checks
 * what it sends, records and refuses. Frames queued with sendFrame come back through a poll or an
 * open stream; the console's units go in through post, which waits for the reply, so the server's
 * records can be read right after it. pollFrameIds builds on get and reduces a poll to the ids it
 * carried. The re-send tests use a ManualClock, so no real time has to pass between sends.
 */
#include "fake_chat_server.h"

#include "args.h"
#include "chat_web_config.h"
#include "generous_wait.h"
#include "impl/data_frame.h"
#include "impl/http_channel_util.h"
#include "impl/js_stream.h"
#include "impl/network_unit.h"
#include "impl/network_unit_string_encoder.h"
#include "impl/network_unit_string_praser.h"
#include "manual_clock.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::FakeChatServerConnection;
using namespace network_core_impl;

class TestFakeChatServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so ids, sessions, records and
    // credentials do not leak from one into the next. If listening fails, the test function itself
    // is not run.
    void init()
    {
        m_server = std::make_unique<FakeChatServer>(QStringLiteral("acme"));
        QVERIFY(m_server->listen());
    }

    void cleanup() { m_server.reset(); }

    void framesWaitForThePollInTheConsolesFormat()
    {
        const qint64 first = m_server->sendFrame(QStringLiteral("VisitorMessageEvent 7 hi"));
        const qint64 second = m_server->sendFrame(QStringLiteral("ControllerError 8"), true);
        QCOMPARE(second, first + 1);

        // The poll is expected to hold one command per frame, in the order of sending, and then
        // the closing pollComplete: 2 + 1 = 3.
        QList<QString> commands;
        QString body = QString::fromUtf8(get("poll"));
        HttpChannelUtil::takeJavaScriptCommands(body, commands);
        QCOMPARE(commands.size(), 3);
        QCOMPARE(commands.last(), QStringLiteral("top.pollComplete()"));
        QList<DataFrame> frames;
        // Stops before the third command, which is the closing call and holds no network unit.
        for (qsizetype i = 0; i < 2; ++i) {
            QString unitString;
            QVERIFY(HttpChannelUtil::extractNetworkUnitString(commands[i], &unitString));
            std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
            QVERIFY(unit && unit->type() == NetworkUnit::DataFrameUnit);
            // The cast relies on the type check just above. The frame is copied into the list
            // because the parsed unit is deleted at the end of each pass.
            frames.append(*static_cast<DataFrame*>(unit.get()));
        }
        QCOMPARE(frames[0].dataFrameId(), first);
        QCOMPARE(frames[0].networkString(), QStringLiteral("VisitorMessageEvent 7 hi"));
        QVERIFY(!frames[0].isSynchronized());
        QCOMPARE(frames[1].networkString(), QStringLiteral("ControllerError 8"));
        QVERIFY(frames[1].isSynchronized());
        // Delivered once.
        QCOMPARE(get("poll"), QByteArray("<script>top.pollComplete();</script>"));
    }

    void commandsAreDecodedAndAcknowledged()
    {
        // The frame brings its own id, which the test compares later with the recorded id and with
        // the acknowledgement. Encode this one object; a second one need not have the same id.
        const DataFrame login(QStringLiteral("OPLOGIN 3 acme ann secret 1"));
        // Four units in one request, one per line: a data frame, a ping acknowledgement, the
        // acknowledgement of frame 1001 and a unit that cannot be parsed. The bad one comes last
        // and must be recorded without spoiling the others.
        const QString commands =
            NetworkUnitStringEncoder::encode(login.toNetworkUnitString()) +
            QStringLiteral("\nack(12)\n") +
            NetworkUnitStringEncoder::encode(NetworkUnit(1001).toNetworkUnitString()) +
            QStringLiteral("\n5-x-1");
        QSignalSpy frames(m_server.get(), &FakeChatServer::frameReceived);
        // Percent encoding keeps the line breaks and brackets of the units intact inside the form
        // field.
        post("command", "commands=" + QUrl::toPercentEncoding(commands));

        QCOMPARE(frames.size(), 1);
        const auto received = m_server->receivedFrames();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].dataFrameId, login.dataFrameId());
        QCOMPARE(received[0].command, QStringLiteral("OPLOGIN"));
        QCOMPARE(received[0].networkString, login.networkString());
        QVERIFY(received[0].viaPost);
        QCOMPARE(m_server->pingAcknowledgements(), QList<qint64>{12});
        QCOMPARE(m_server->receivedAcknowledgements(), QList<qint64>{1001});
        // The malformed unit is kept in its decoded form, in which the dashes have become spaces.
        QCOMPARE(m_server->malformedUnits(), QList<QString>{"5 x 1"});

        // The acknowledgement of the console's frame waits for the next poll.
        QString body = QString::fromUtf8(get("poll"));
        QList<QString> pollCommands;
        HttpChannelUtil::takeJavaScriptCommands(body, pollCommands);
        QString unitString;
        // value(0) gives an empty string if the poll brought nothing, so the test fails here
        // instead of reading past the end of the list.
        QVERIFY(HttpChannelUtil::extractNetworkUnitString(pollCommands.value(0), &unitString));
        QCOMPARE(unitString, NetworkUnit(login.dataFrameId()).toNetworkUnitString());
    }

    void unacknowledgedFramesAreSentAgainUpToFiveTimes()
    {
        // Has to exist before the first frame is sent, so that the send times and the later
        // advances are on the same time line.
        ManualClock clock;
        const qint64 acknowledged = m_server->sendFrame(QStringLiteral("RoomEvent 1"));
        const qint64 unacknowledged = m_server->sendFrame(QStringLiteral("RoomEvent 2"));
        // This poll takes the first send of both frames, which is why the loop below counts from
        // 2.
        QCOMPARE(pollFrameIds(), (QList<qint64>{acknowledged, unacknowledged}));
        post("command", "commands=" + QUrl::toPercentEncoding(NetworkUnitStringEncoder::encode(
                                          NetworkUnit(acknowledged).toNetworkUnitString())));
        // Each pass makes one more send due and collects it. With a limit of 5 the passes are
        // sends 2, 3, 4 and 5. The acknowledged frame must stay away from the first pass on.
        for (int send = 2; send <= FakeChatServer::maxFrameSends; ++send) {
            clock.advance(FakeChatServer::resendIntervalMillis);
            m_server->resendUnacknowledgedFrames();
            QCOMPARE(pollFrameIds(), QList<qint64>{unacknowledged});
        }
        // A further full interval has passed and the frame is still unacknowledged, but its sends
        // are used up, so the poll must bring no frame at all.
        clock.advance(FakeChatServer::resendIntervalMillis);
        m_server->resendUnacknowledgedFrames();
        QCOMPARE(pollFrameIds(), QList<qint64>());
    }

    void aFrameIsSentAgainOnlyAfterItsOwnInterval()
    {
        // The console has had no time to acknowledge a frame sent moments ago.
        ManualClock clock;
        const qint64 older = m_server->sendFrame(QStringLiteral("RoomEvent 1"));
        // Multiplying before dividing matters: 6 / 10 alone is 0 in integers. The steps of six and
        // four tenths add up to one whole interval as long as the interval is a multiple of 5.
        clock.advance(FakeChatServer::resendIntervalMillis * 6 / 10);
        const qint64 newer = m_server->sendFrame(QStringLiteral("RoomEvent 2"));
        QCOMPARE(pollFrameIds(), (QList<qint64>{older, newer}));
        // The older frame is now one interval old and the newer one 0.4 of it. The poll that
        // delivered both came at 0.6, so the age counts from sendFrame and not from the poll.
        clock.advance(FakeChatServer::resendIntervalMillis * 4 / 10);
        m_server->resendUnacknowledgedFrames();
        QCOMPARE(pollFrameIds(), QList<qint64>{older});
        // At 1.6 intervals the newer frame is 1.0 old and due. The older one was sent again at
        // 1.0, so only 0.6 has passed since and it has to wait.
        clock.advance(FakeChatServer::resendIntervalMillis * 6 / 10);
        m_server->resendUnacknowledgedFrames();
        QCOMPARE(pollFrameIds(), QList<qint64>{newer});
    }

    void repeatedConsoleFrameIsAcknowledgedButHandledOnce()
    {
        const DataFrame login(QStringLiteral("OPLOGIN 3 acme ann secret 1"));
        // The body is built once and posted twice, so both requests carry the same data frame id.
        // That id is what makes the second one a repeat.
        const QByteArray body =
            "commands=" +
            QUrl::toPercentEncoding(NetworkUnitStringEncoder::encode(login.toNetworkUnitString()));
        post("command", body);
        post("command", body);
        const auto frames = m_server->receivedFrames();
        // Both arrivals are recorded; the repeat is told apart by its flag and is not dropped from
        // the list.
        QCOMPARE(frames.size(), 2);
        QVERIFY(!frames[0].isRepeat);
        QVERIFY(frames[1].isRepeat);
        // Two acknowledgements, one answer to the login.
        QList<qint64> ids = pollFrameIds();
        QCOMPARE(ids.count(login.dataFrameId()), 2);
        // Two acknowledgements with the login's id and one event frame with an id of the server's
        // own make three. A fourth would mean that the login was answered twice.
        QCOMPARE(ids.size(), 3);
    }

    // The first row differs from the configured names in case alone and must pass. Each other row
    // changes one value, so a failure points at the check concerned: company and operator ignore
    // case, the password does not.
    void loginNeedsTheConfiguredCredentials_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("operatorLogin");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right, names in any case") << "ACME"
                                                  << "Ann"
                                                  << "s3cret pw" << true;
        QTest::newRow("wrong password") << "acme"
                                        << "ann"
                                        << "s3cret px" << false;
        QTest::newRow("password in another case") << "acme"
                                                  << "ann"
                                                  << "S3CRET PW" << false;
        QTest::newRow("empty password") << "acme"
                                        << "ann"
                                        << "" << false;
        QTest::newRow("another operator") << "acme"
                                          << "bob"
                                          << "s3cret pw" << false;
        QTest::newRow("another account") << "other"
                                         << "ann"
                                         << "s3cret pw" << false;
    }

    void loginNeedsTheConfiguredCredentials()
    {
        QFETCH(QString, company);
        QFETCH(QString, operatorLogin);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        m_server->setOperatorCredentials(QStringLiteral("ann"), QStringLiteral("s3cret pw"));
        // The spy has to be connected before the request goes out, or an accepted login would be
        // missed.
        QSignalSpy acceptedSpy(m_server.get(), &FakeChatServer::loginAccepted);
        // Args builds the argument string, so that the space in the password does not split it
        // into two arguments.
        Args args;
        args.add(company);
        args.add(operatorLogin);
        args.add(password);
        args.addInt64(1);
        post("command", FakeChatServer::commandRequestBody(QStringLiteral("OPLOGIN 3 ") +
                                                           args.toArgsString()));

        // The poll also carries the acknowledgement of the login command. dataFramesIn leaves that
        // out, so the server's answer is the one entry expected.
        const QStringList events = FakeChatServer::dataFramesIn(QString::fromUtf8(get("poll")));
        QCOMPARE(events.size(), 1);
        // The first word of a frame is the event's name; its arguments are not compared.
        QCOMPARE(events[0].section(QLatin1Char(' '), 0, 0),
                 accepted ? QStringLiteral("StartOperatorConsoleStateLoadingEvent")
                          : QStringLiteral("OperatorLoginError"));
        // A refused login must leave neither a session nor a loginAccepted signal behind.
        QCOMPARE(m_server->sessions().size(), accepted ? 1 : 0);
        QCOMPARE(acceptedSpy.size(), accepted ? 1 : 0);
    }

    void openStreamsArePingedWellWithinTheConsolesLimit()
    {
        // The console gives up a stream that brings no ping for this long.
        QVERIFY(FakeChatServer::pingIntervalMillis < JsStream::pingTimeoutMillis / 2);
        QTcpSocket stream;
        QByteArray text;
        openStream(stream, text);
        // A failed check inside openStream returns from that helper alone, so the caller has to
        // look for the failure and stop.
        if (QTest::currentTestFailed())
            return;
        m_server->pingStreams();
        // Opening the stream already brought ping 1, so this one is numbered 2. The bytes may
        // arrive in pieces; each try appends what has come and searches the whole text.
        QTRY_VERIFY_WITH_TIMEOUT((text += stream.readAll()).contains("top.ping(2)"),
                                 generousWaitMs);
        m_server->pingStreams();
        QTRY_VERIFY_WITH_TIMEOUT((text += stream.readAll()).contains("top.ping(3)"),
                                 generousWaitMs);
    }

    // A server's chunks are what it flushes: the frames sent in one turn reach
    // the stream in chunks of whole frames up to its output buffer, not a chunk each.
    void framesOfOneTurnGoInFewChunks_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("a few") << 3;
        // Each frame is over 60 bytes: a thousand fill several chunks.
        QTest::newRow("many") << 1000;
    }

    void framesOfOneTurnGoInFewChunks()
    {
        QFETCH(int, frames);
        // What the stream begins with goes first, on its own.
        QTcpSocket stream;
        QByteArray text;
        // Reads the response head and the first ping, which the clear below then drops. The parser
        // further down needs the text to begin with a chunk's size line.
        openStream(stream, text);
        if (QTest::currentTestFailed())
            return;
        text.clear();
        // The loop does not return to the event loop, so all the frames belong to one turn however
        // many there are.
        for (int i = 0; i < frames; ++i)
            m_server->sendFrame(QStringLiteral("VisitorMessageEvent %1 hi").arg(i));
        QTRY_VERIFY_WITH_TIMEOUT((text += stream.readAll()).count("top.frame(") == frames,
                                 generousWaitMs);
        // The chunked body: a size line in hexadecimal, the bytes, a line end.
        QList<QByteArray> bodies;
        // For a size line of 1a the body has 26 bytes: with pos 0 the line ends at 2, the body
        // starts at 4 and the next chunk at 4 + 26 + 2 = 32.
        for (qsizetype pos = 0; pos < text.size();) {
            const qsizetype lineEnd = text.indexOf("\r\n", pos);
            // Catches a missing line end, where indexOf gives -1, as well as an empty size line.
            // Either would otherwise send the loop astray.
            QVERIFY(lineEnd > pos);
            bool ok = false;
            const qsizetype size = text.mid(pos, lineEnd - pos).toLongLong(&ok, 16);
            QVERIFY(ok);
            bodies.append(text.mid(lineEnd + 2, size));
            pos = lineEnd + 2 + size + 2;
        }
        // Compares two truth values to serve both rows: 3 frames must make exactly one chunk, 1000
        // must make more than one. The 100 merely separates the rows.
        QCOMPARE(bodies.size() == 1, frames < 100);
        for (qsizetype i = 0; i < bodies.size(); ++i) {
            QVERIFY(bodies[i].size() <= FakeChatServerConnection::maxChunkBytes);
            // Together with the check of the end, this shows that no frame is split between two
            // chunks.
            QVERIFY(bodies[i].startsWith("<script>top.frame("));
            QVERIFY(bodies[i].endsWith("</script>"));
            // Full: the next chunk's first frame did not fit.
            if (i + 1 < bodies.size()) {
                // The 9 is the length of the closing script tag, so nextFrame is the full size of
                // the next chunk's first frame. The last chunk has no successor and may be of any
                // size up to the limit.
                const qsizetype nextFrame = bodies[i + 1].indexOf("</script>") + 9;
                QVERIFY(bodies[i].size() + nextFrame > FakeChatServerConnection::maxChunkBytes);
            }
        }
    }

    void aFloodOfHeaderLinesClosesTheConnection()
    {
        QSignalSpy deviations(m_server.get(), &FakeChatServer::protocolDeviation);
        QTcpSocket peer;
        peer.connectToHost(QStringLiteral("127.0.0.1"), m_server->httpPort());
        QVERIFY(peer.waitForConnected(generousWaitMs));
        // The empty line that ends a request head is left out on purpose, so the server has to act
        // on the length of an unfinished head.
        peer.write("GET " + m_server->pathOf("poll") + " HTTP/1.1\r\n");
        // Well below the bound of a whole request, well above any head the console sends.
        const QByteArray line = "X-Flood: a\r\n";
        peer.write(line.repeated(2 * FakeChatServerConnection::maxRequestHeadBytes / line.size()));
        QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QAbstractSocket::UnconnectedState, generousWaitMs);
        // The request was cut off before it was complete, so it must not show up among the
        // recorded ones, and the deviation is reported once.
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(deviations.size(), 1);
        QVERIFY(deviations[0][0].toString().contains(QLatin1String("request head longer")));
    }

    void anUnknownPathIsADeviation()
    {
        QSignalSpy deviations(m_server.get(), &FakeChatServer::protocolDeviation);
        // A known path first, to show that an ordinary request does not count as a deviation.
        QVERIFY(get("check").startsWith("GIF89a"));
        QCOMPARE(deviations.size(), 0);
        // The manager is declared before the reply so that it is destroyed after it. It is the
        // reply's parent and would otherwise delete the reply first, leaving the unique_ptr to
        // delete it again.
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1/favicon.ico").arg(m_server->httpPort())))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        QCOMPARE(deviations.size(), 1);
        QVERIFY(deviations[0][0].toString().startsWith(QLatin1String("unknown path: GET ")));
    }

    void bytesSentIntoAnOpenStreamAreBounded()
    {
        QTcpSocket peer;
        peer.connectToHost(QStringLiteral("127.0.0.1"), m_server->httpPort());
        QVERIFY(peer.waitForConnected(generousWaitMs));
        peer.write("GET " + m_server->pathOf("jsstream") + " HTTP/1.1\r\nHost: x\r\n\r\n");
        // The junk must not start before the stream is open, or it could be taken for part of the
        // request.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreamCount(), 1, generousWaitMs);
        // No request is read on a streaming connection: what follows only piles up.
        const QByteArray junk(1024 * 1024, 'x');
        const qsizetype bound = FakeChatServerConnection::maxRequestHeadBytes +
                                FakeChatServerConnection::maxRequestBytes;
        // Because of the <= the total written is greater than the bound. With a bound of 2.5
        // blocks, passes at 0, 1 and 2 blocks write 3.
        for (qsizetype sent = 0; sent <= bound; sent += junk.size())
            peer.write(junk);
        QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QAbstractSocket::UnconnectedState, generousWaitMs);
        QCOMPARE(m_server->openStreamCount(), 0);
    }

    void recordsOfWhatCameInAreBounded()
    {
        // One request with more acknowledgements than the records keep.
        const qint64 first = 5000;
        const qint64 count = FakeChatServer::maxKeptRecords + 10;
        QStringList units;
        for (qint64 id = first; id < first + count; ++id)
            units.append(NetworkUnitStringEncoder::encode(NetworkUnit(id).toNetworkUnitString()));
        QSignalSpy acknowledged(m_server.get(), &FakeChatServer::acknowledgementReceived);
        post("command", "commands=" + QUrl::toPercentEncoding(units.join(QLatin1Char('\n'))));
        // The signal comes for every unit, even for those whose record is dropped to make room.
        QCOMPARE(acknowledged.size(), count);
        const QList<qint64> kept = m_server->receivedAcknowledgements();
        QCOMPARE(kept.size(), FakeChatServer::maxKeptRecords);
        // The oldest records go first: with 10 more than the limit, ids 5000 to 5009 are gone and
        // the list begins at 5010.
        QCOMPARE(kept.first(), first + count - FakeChatServer::maxKeptRecords);
        QCOMPARE(kept.last(), first + count - 1);
    }

    void reconnectRequestGivesANarrowGifOnce()
    {
        m_server->requestStreamReconnect();
        const QByteArray first = get("command");
        const QByteArray second = get("command");
        QVERIFY(first.startsWith("GIF89a") && second.startsWith("GIF89a"));
        // Byte 6 of a GIF, right after the signature, is the low byte of its width. Width 2
        // carries the reconnect request and width 1 is the ordinary answer, so the request is used
        // up by the first reply.
        QCOMPARE(int(first.at(6)), 2);
        QCOMPARE(int(second.at(6)), 1);
    }

    void otherPathsAreNotFound()
    {
        QNetworkAccessManager manager;
        // The path has a known kind, poll, but names another account, so matching the kind alone
        // is not enough. If a check returns early, the manager deletes the reply as its child.
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(
            QStringLiteral("http://127.0.0.1:%1/poll/other/operator").arg(m_server->httpPort()))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);
        delete reply;
    }

    // An offered file is served at its address, nothing else under the
    // download path is.
    void offeredFilesAreServed()
    {
        QTemporaryDir dir;
        QVERIFY(m_server->setFileFolder(dir.filePath(QStringLiteral("files"))));
        // A space, a # and a ? in the name have to be encoded in the link. Left bare, the # or ?
        // would end the path early.
        const QUrl url = m_server->offerFile(QStringLiteral("a b#?.txt"), "hello");
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(url.path().endsWith(QLatin1String("/a b#?.txt")));
        QCOMPARE(fetch(url), QByteArray("hello"));
        QUrl other = url;
        // Keeps the right file name but changes the part before it, so that the name alone must
        // not find the file.
        other.setPath(QStringLiteral("/file-transfer/download/0/a b#?.txt"));
        // 203 is the value of QNetworkReply::ContentNotFoundError, in the text form that fetch
        // gives to errors.
        QCOMPARE(fetch(other), QByteArray("error 203"));
        QVERIFY((QFileInfo(dir.filePath(QStringLiteral("files"))).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther)) == 0);
    }

    // An upload the server cannot place is answered, and nothing of it is kept.
    void uploadsThatCannotBeTakenKeepNothing_data()
    {
        // A declared length of -1 stands for the real size of the body. The second row declares
        // one byte more than allowed and expects no particular status line, since an empty array
        // is a prefix of any reply.
        QTest::addColumn<QString>("roomPath");
        QTest::addColumn<qint64>("declaredLength");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("a room the service does not know")
            << QStringLiteral("room-9") << qint64(-1) << QByteArray("HTTP/1.1 404");
        QTest::newRow("more than an upload may have")
            << QStringLiteral("room-1") << FakeChatServer::maxUploadBodyBytes + 1 << QByteArray();
    }

    void uploadsThatCannotBeTakenKeepNothing()
    {
        QFETCH(QString, roomPath);
        QFETCH(qint64, declaredLength);
        QFETCH(QByteArray, answer);
        QTemporaryDir dir;
        QVERIFY(m_server->setFileFolder(dir.path()));
        // Accepts room-1, so the refusal in the second row comes from the declared length and not
        // from the room.
        m_server->setUploadHandler([](const chat_service_sim::ReceivedUpload& upload) {
            return upload.roomPath == "room-1";
        });
        const QByteArray body = "--b\r\nContent-Disposition: form-data; name=\"ft.file-1\"; "
                                "filename=\"x.txt\";\r\n\r\nxyz\r\n--b--\r\n";
        // A bare socket lets the test declare a Content-Length that does not match the body it
        // sends.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server->httpPort());
        QVERIFY(socket.waitForConnected(generousWaitMs));
        socket.write("POST /file-transfer/upload/c/" + roomPath.toUtf8() +
                     " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                     "Content-Length: " +
                     QByteArray::number(declaredLength < 0 ? body.size() : declaredLength) +
                     "\r\n\r\n" + body);
        QByteArray received;
        // Either outcome ends the wait: the server closes the connection, or a complete response
        // head has arrived.
        QTRY_VERIFY(socket.state() != QAbstractSocket::ConnectedState ||
                    (received += socket.readAll()).contains("\r\n\r\n"));
        QVERIFY2(received.startsWith(answer), received.constData());
        // Neither a file in incoming nor a folder in files may be left over. A folder that does
        // not exist lists as empty and passes too.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("incoming"))).entryList(QDir::Files),
                 QStringList());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("files")))
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 0);
    }

private:
    // Turns a timeout or an error into text, so a failed comparison shows what happened. Unlike
    // get, it takes a whole address and does not return the body of an error reply.
    QByteArray fetch(const QUrl& url)
    {
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(generousWaitMs))
            return "timed out";
        return reply->error() == QNetworkReply::NoError
                   ? reply->readAll()
                   : "error " + QByteArray::number(reply->error());
    }

    // A stream opened on a bare socket, read up to its first ping into `text`.
    void openStream(QTcpSocket& stream, QByteArray& text)
    {
        stream.connectToHost(QStringLiteral("127.0.0.1"), m_server->httpPort());
        QVERIFY(stream.waitForConnected(generousWaitMs));
        stream.write("GET " + m_server->pathOf("jsstream") + " HTTP/1.1\r\nHost: x\r\n\r\n");
        // The text belongs to the caller because bytes after the ping may already have been read
        // with it and would otherwise be lost.
        QTRY_VERIFY_WITH_TIMEOUT((text += stream.readAll()).contains("top.ping(1)"),
                                 generousWaitMs);
    }

    // The frame ids of one poll's reply, acknowledgements included.
    QList<qint64> pollFrameIds()
    {
        // Polling is not a mere look: it takes the waiting frames, so a second call does not bring
        // them again until they are re-sent.
        QString body = QString::fromUtf8(get("poll"));
        QList<QString> commands;
        HttpChannelUtil::takeJavaScriptCommands(body, commands);
        QList<qint64> ids;
        for (const QString& command : std::as_const(commands)) {
            QString unitString;
            // Passes over the closing pollComplete and any frame call without a readable unit.
            if (!command.startsWith(QLatin1String("top.frame(")) ||
                !HttpChannelUtil::extractNetworkUnitString(command, &unitString))
                continue;
            // Acknowledgements and data frames are both network units with an id, so no cast is
            // needed here. A unit that cannot be parsed is left out.
            std::unique_ptr<NetworkUnit> unit(NetworkUnitStringPraser::prase(unitString));
            if (unit)
                ids.append(unit->dataFrameId());
        }
        return ids;
    }

    QUrl url(const QByteArray& kind) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->httpPort()) +
                    QString::fromLatin1(m_server->pathOf(kind)));
    }

    QByteArray get(const QByteArray& kind)
    {
        // A manager of its own for each request means that no connection is kept open and reused
        // by the next one.
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url(kind))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(generousWaitMs))
            return "timed out";
        // The body is returned whatever the HTTP status was, so the callers judge by the content.
        return reply->readAll();
    }

    // The check at the end leaves this helper alone when it fails; the calling test is marked as
    // failed but runs on.
    void post(const QByteArray& kind, const QByteArray& body)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(url(kind));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // Ten thousand units take the sanitized fake seconds on a busy machine.
        QVERIFY(finished.wait(generousWaitMs));
    }

    std::unique_ptr<FakeChatServer> m_server;
};

// Sockets and timers need an event loop but no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestFakeChatServer)
#include "tst_fake_chat_server.moc"
