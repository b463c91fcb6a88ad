/*
 * Checks the pane's seven texts across the display languages and renders two of its icons to test
 * their colour and coverage. The texts depend on a current language shared by the whole program,
 * so the helper sets it, collects the texts and puts it back to English before returning. The icon
 * test turns an SVG into an image and judges it by its strongest pixel and a count of drawn
 * pixels.
 */
#include "impl/room_tab_pane_icons.h"
#include "room_tab_pane_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"

#include <QImage>
#include <QTest>

namespace {

QStringList roomTabPaneTextsIn(Tr::LanguageId language)
{
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    for (const auto& text : RoomTabPaneTexts::all())
        texts << text();
    // Back to English whatever was set before, so the next caller does not inherit this language.
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

// The colour of the most opaque pixel and how many pixels are drawn.
QPair<QRgb, int> inkAndCoverage(const QImage& image)
{
    QRgb ink = 0;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Adds 1 for a pixel more than half opaque, so faint edge pixels are left out of the
            // count.
            drawn += qAlpha(pixel) > 128;
            if (qAlpha(pixel) > qAlpha(ink))
                ink = pixel;
        }
    }
    return {ink, drawn};
}

} // namespace

class RoomTabPaneTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryLanguage_data() { addDisplayLanguageRows(); }
    void everyTextInEveryLanguage()
    {
        QFETCH(int, language);
        // Serves as the reference and names the failing text; index i means the same text in both
        // lists.
        const QStringList english = roomTabPaneTextsIn(Tr::English);
        const QStringList texts = roomTabPaneTextsIn(Tr::LanguageId(language));
        QCOMPARE(texts.size(), 7);
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(!texts[i].isEmpty(), qPrintable(english[i]));
            if (language != Tr::English)
                QVERIFY2(texts[i] != english[i], qPrintable(english[i]));
        }
        // No two texts alike in one language.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    }

    void englishTexts()
    {
        QCOMPARE(roomTabPaneTextsIn(Tr::English),
                 QStringList({"My Chats", "Monitored Chats", "Accept Call", "Accept this call",
                              "Join Chat", "Join this Chat", "You: %1"}));
        // Spanish is expected to give the English texts unchanged.
        QCOMPARE(roomTabPaneTextsIn(Tr::Spanish), roomTabPaneTextsIn(Tr::English));
    }

    void iconsDrawInTheirColours_data()
    {
        QTest::addColumn<bool>("leaveButton");
        QTest::addColumn<uint>("colour");
        QTest::newRow("new message") << false << 0xFFFFDE65u;
        QTest::newRow("leave room") << true << 0xFF383838u;
    }
    void iconsDrawInTheirColours()
    {
        QFETCH(bool, leaveButton);
        QFETCH(uint, colour);
        using room_tab_pane_impl::Icons;
        const SvgIcon& icon = leaveButton ? Icons::leaveRoomButton() : Icons::newMessage();
        QVERIFY(!icon.isNull());
        const QImage image =
            icon.toImage(QSizeF(16, 16), DpiInfo(96, 96, 2.0), Qt::KeepAspectRatio);
        // 16 logical units at a ratio of 2.0 make 32 pixels a side.
        QCOMPARE(image.size(), QSize(32, 32));
        // Of 1024 pixels, the bubble must draw more than 512 and the cross more than 102.
        const auto [ink, drawn] = inkAndCoverage(image.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(ink, QRgb(colour));
        // A bubble fills most of its square, a cross of two lines far less.
        QVERIFY(drawn > 32 * 32 / (leaveButton ? 10 : 2));
        image.save(leaveButton ? QStringLiteral("leave-room-button.png")
                               : QStringLiteral("new-message.png"));
    }
};

QTEST_MAIN(RoomTabPaneTextsTest)
#include "tst_room_tab_pane_texts.moc"
