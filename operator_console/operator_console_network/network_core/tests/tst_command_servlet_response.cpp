/*
 * Checks how a response held as raw bytes is read: as a GIF image or as plain data, whether the
 * image asks for a new stream, and what text is printed for it. Each data row sends one byte
 * string through reading(), which builds a fresh response and compares its answers. The rows set
 * ten bytes, the GIF89a signature and four size bytes, as the least that counts as an image.
 */
#include "impl/command_servlet_response.h"

#include <QTest>

using network_core_impl::CommandServletResponse;

class TestCommandServletResponse : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("isGif");
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<QString>("text");

        const QByteArray gif = QByteArrayLiteral("GIF89a");
        QTest::newRow("two pixels wide asks for a new stream")
            << gif + QByteArray::fromHex("02000100") << true << true
            << "CommandServletResponse[GIF image 2x1 - JsStream reconnect required]";
        QTest::newRow("one pixel wide is fine")
            << gif + QByteArray::fromHex("0100010000ff") << true << false
            << "CommandServletResponse[GIF image 1x1 - Ok]";
        QTest::newRow("width is little-endian")
            << gif + QByteArray::fromHex("80000300") << true << false
            << "CommandServletResponse[GIF image 128x3 - Ok]";
        // Bytes 02 01 are 0x0102 = 258. Reading the low byte alone would give 2, the width that
        // asks for a reconnect.
        QTest::newRow("high byte of the width counts")
            << gif + QByteArray::fromHex("02010100") << true << false
            << "CommandServletResponse[GIF image 258x1 - Ok]";
        // Six signature bytes and three size bytes are one short of an image, so the data is
        // printed as text, with its zero byte shown as "?".
        QTest::newRow("nine bytes are no GIF")
            << gif + QByteArray::fromHex("020001") << false << false
            << "CommandServletResponse[, m_responseData=GIF89a"
               "\u0002?\u0001]";
        QTest::newRow("other GIF version is no GIF")
            << QByteArrayLiteral("GIF87a") + QByteArray::fromHex("02000100") << false << false
            << "CommandServletResponse[, m_responseData=GIF87a\u0002?\u0001?]";
        QTest::newRow("empty") << QByteArray() << false << false
                               << "CommandServletResponse[, m_responseData=]";
        // The explicit length 4 keeps the bytes after the zero; without it the array would end at
        // "ok".
        QTest::newRow("text with zero bytes") << QByteArray("ok\0x", 4) << false << false
                                              << "CommandServletResponse[, m_responseData=ok?x]";
    }

    void reading()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, isGif);
        QFETCH(bool, reconnect);
        QFETCH(QString, text);
        const CommandServletResponse response(data);
        QCOMPARE(response.isGifImage(), isGif);
        QCOMPARE(response.isJsStreamReconnectRequired(), reconnect);
        QCOMPARE(response.toString(), text);
    }
};

QTEST_GUILESS_MAIN(TestCommandServletResponse)
#include "tst_command_servlet_response.moc"
