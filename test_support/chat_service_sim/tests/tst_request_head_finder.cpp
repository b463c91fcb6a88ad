/*
 * Checks that the search for the blank line ending a request head gives the same offset however
 * the bytes arrive, respects a size limit, and can be started afresh.
 */
#include "request_head_finder.h"

#include <QTest>

using chat_service_sim::RequestHeadFinder;

class RequestHeadFinderTest : public QObject
{
    Q_OBJECT

private slots:
    // The blank line is found however the reads split it, and nowhere else.
    void foundHoweverSplit()
    {
        const QByteArray request = "GET / HTTP/1.1\r\nHost: h\r\n\r\nbody\r\n\r\n";
        const qsizetype expected = request.indexOf("\r\n\r\n");
        // Up to three growing buffers go to one finder. The cuts also fall inside "\r\n\r\n", so a
        // partial match must survive to the next call. The expected offset is 23, not the later
        // blank line in the body.
        for (qsizetype first = 0; first <= request.size(); ++first) {
            for (qsizetype second = first; second <= request.size(); ++second) {
                RequestHeadFinder finder;
                QByteArray buffer = request.left(first);
                qsizetype at = finder.find(buffer, 1024);
                if (at < 0) {
                    buffer += request.mid(first, second - first);
                    at = finder.find(buffer, 1024);
                }
                if (at < 0) {
                    buffer = request;
                    at = finder.find(buffer, 1024);
                }
                QCOMPARE(at, expected);
            }
        }
    }

    void notBeyondTheLimit()
    {
        RequestHeadFinder finder;
        const QByteArray buffer = "abcdef\r\n\r\n";
        // The blank line starts at 6 but ends at 10, past the limit of 8. The refusal must not
        // make the next call skip it.
        QCOMPARE(finder.find(buffer, 8), qsizetype(-1));
        QCOMPARE(finder.find(buffer, 1024), qsizetype(6));
    }

    void resetStartsOver()
    {
        RequestHeadFinder finder;
        QCOMPARE(finder.find("a\r\n\r\nbbbbbbbb", 1024), qsizetype(1));
        finder.reset();
        QCOMPARE(finder.find("\r\n\r\n", 1024), qsizetype(0));
    }
};

QTEST_GUILESS_MAIN(RequestHeadFinderTest)
#include "tst_request_head_finder.moc"
