/*
 * Reads the view's texts in one language after another and compares them with the English ones,
 * then checks that the two icons load and have the expected colours. The language is a setting
 * shared through Tr, so accessRestrictionsTextsIn() is the one place here that switches it, and it
 * goes back to English before it returns.
 */
#include "access_restrictions_view_icons.h"
#include "access_restrictions_view_texts.h"
#include "internationalization/tr.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

// Gives the texts in one fixed order, so the same index means the same text in two lists;
// englishAndFallback() also relies on blockedIps being first. The strings are collected before the
// language is switched back.
QStringList accessRestrictionsTextsIn(Tr::LanguageId language)
{
    using T = AccessRestrictionsViewTexts;
    const QList<std::function<QString()>> all{T::blockedIps,    T::blockedIpsPlaceholder,
                                              T::cancel,        T::close,
                                              T::error,         T::ipAddress,
                                              T::search,        T::unblock,
                                              T::unblockThisIp, T::unblockThisIpAddress,
                                              T::unblockingIp};
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    for (const auto& text : all)
        texts << text();
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

} // namespace

class AccessRestrictionsViewTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void translated_data()
    {
        // The id travels as an int and is cast back in translated(), so the column needs no meta
        // type for LanguageId.
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << int(Tr::Russian);
        QTest::newRow("Chinese") << int(Tr::Chinese);
        QTest::newRow("German") << int(Tr::German);
        QTest::newRow("French") << int(Tr::French);
    }
    void translated()
    {
        QFETCH(int, language);
        const QStringList english = accessRestrictionsTextsIn(Tr::English);
        const QStringList texts = accessRestrictionsTextsIn(Tr::LanguageId(language));
        for (int i = 0; i < texts.size(); ++i) {
            // A text equal to its English form counts as untranslated; the failure message names
            // it by the English text.
            QVERIFY2(!texts[i].isEmpty() && texts[i] != english[i], qPrintable(english[i]));
            // The error text runs straight into the service's words.
            if (english[i] == "Error: ")
                QVERIFY(texts[i].endsWith(' ') || texts[i].endsWith(u'\uff1a'));
        }
    }

    void englishAndFallback()
    {
        const QStringList english = accessRestrictionsTextsIn(Tr::English);
        QCOMPARE(english.first(), "Blocked IPs");
        QVERIFY(english.contains("Unblock this IP address?"));
        // Spanish is expected to give the whole English list, text by text.
        QCOMPARE(accessRestrictionsTextsIn(Tr::Spanish), english);
    }

    // The bin is grey, so a button draws it in its own text colour; the
    // magnifier is white, so it can be tinted.
    void iconsLoad()
    {
        const AccessRestrictionsViewIcons& icons = AccessRestrictionsViewIcons::instance();
        QVERIFY(!icons.remove.isNull());
        QVERIFY(!icons.search.isNull());
        const QImage bin = icons.remove.toImage(QSize(16, 16), Qt::IgnoreAspectRatio);
        QVERIFY(bin.isGrayscale());
        QCOMPARE(bin.convertToFormat(QImage::Format_ARGB32).pixel(8, 2), 0xFF383838);
        const QImage magnifier = icons.search.toImage(QSize(14, 14), Qt::IgnoreAspectRatio)
                                     .convertToFormat(QImage::Format_ARGB32);
        // One opaque white pixel is enough, since smoothed edges are partly transparent; both
        // loops stop at the first one found.
        bool white = false;
        for (int y = 0; y < magnifier.height() && !white; ++y) {
            for (int x = 0; x < magnifier.width() && !white; ++x)
                white = magnifier.pixel(x, y) == 0xFFFFFFFF;
        }
        QVERIFY(white);
    }
};

QTEST_MAIN(AccessRestrictionsViewTextsTest)
#include "tst_access_restrictions_view_texts.moc"
