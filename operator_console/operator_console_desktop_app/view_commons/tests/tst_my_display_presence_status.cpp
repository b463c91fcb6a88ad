/*
 * Checks the presence status shown to the operator, and the shared texts, in the languages the
 * program offers. The display language is one setting for the whole process: the tests switch it
 * through Tr and then ask the same status or getter again. Known status values are checked row by
 * row, an unknown one by its fallback and its log message, and the shared texts through a table of
 * getters that is walked once per language.
 */
#include "my_display_presence_status.h"
#include "view_commons_texts.h"

#include "internationalization/tr.h"

#include <QTest>

namespace {

// Pairs a getter with the English text it must give.
struct Text
{
    // The getter is kept instead of its result, so that each call gives the text in the language
    // set at that moment.
    const QString& (*text)();
    // Also serves as the failure message, so a failing check tells which text it was about.
    const char* english;
};

// The language tests see only what is listed here, so a text added to ViewCommonsTexts needs a row
// of its own to be covered.
const QList<Text>& allTexts()
{
    static const QList<Text> texts{
        {&ViewCommonsTexts::authenticating, "Authenticating"},
        {&ViewCommonsTexts::away, "Away"},
        {&ViewCommonsTexts::cancel, "Cancel"},
        {&ViewCommonsTexts::cancelLogin, "Cancel Login"},
        {&ViewCommonsTexts::chats, "Chats"},
        {&ViewCommonsTexts::choosingServer, "Choosing server"},
        {&ViewCommonsTexts::connecting, "Connecting"},
        {&ViewCommonsTexts::dateAndTime, "Date & Time"},
        {&ViewCommonsTexts::details, "Details"},
        {&ViewCommonsTexts::events, "Events"},
        {&ViewCommonsTexts::information, "Information"},
        {&ViewCommonsTexts::location, "Location"},
        {&ViewCommonsTexts::login, "Login"},
        {&ViewCommonsTexts::logout, "Logout"},
        {&ViewCommonsTexts::offline, "Offline"},
        {&ViewCommonsTexts::online, "Online"},
        {&ViewCommonsTexts::options, "Options"},
        {&ViewCommonsTexts::optionsEllipsis, "Options..."},
        {&ViewCommonsTexts::reconnecting, "Reconnecting"},
        {&ViewCommonsTexts::team, "Team"},
        {&ViewCommonsTexts::visitors, "Visitors"},
    };
    return texts;
}

} // namespace

class MyDisplayPresenceStatusTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and data row, also after a failed one, so a language left set
    // cannot reach the next test, which counts on English at its start.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void namesAndDisplayTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Rows are named by the numeric value of the status. The name stays the same in each
        // language, while the display text is translated: value 1 is named "ChoosingServer" but
        // shown as "Choosing server" or "Serverauswahl".
        QTest::newRow("0") << 0 << "Offline"
                           << "Offline"
                           << "Offline";
        QTest::newRow("1") << 1 << "ChoosingServer"
                           << "Choosing server"
                           << "Serverauswahl";
        QTest::newRow("2") << 2 << "Connecting"
                           << "Connecting"
                           << "Verbindungsaufbau";
        QTest::newRow("3") << 3 << "Reconnecting"
                           << "Reconnecting"
                           << "Wiederverbindung";
        QTest::newRow("4") << 4 << "Authenticating"
                           << "Authenticating"
                           << "Authentifizierung";
        QTest::newRow("5") << 5 << "Online"
                           << "Online"
                           << "Online";
        QTest::newRow("6") << 6 << "Away"
                           << "Away"
                           << "Abwesend";
    }
    void namesAndDisplayTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const MyDisplayPresenceStatus status(value);
        QCOMPARE(status.name(), name);
        QCOMPARE(status.displayName(), english);
        // The status object made under English is asked again, so its display text must be looked
        // up at the call and not stored when it was made.
        Tr::setCurrentLanguageId(Tr::German);
        QCOMPARE(status.displayName(), german);
    }

    void unexpectedValueIsLoggedAndShownOffline()
    {
        // One past the last known value, 6. The name falls back to the number itself, the display
        // text to that of Offline.
        const MyDisplayPresenceStatus status(7);
        // An ignored message covers one occurrence, and the test fails if it does not come. Both
        // calls log, so it is announced before each of them.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected case: 7");
        QCOMPARE(status.name(), QStringLiteral("7"));
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected case: 7");
        QCOMPARE(status.displayName(), QStringLiteral("Offline"));
        QVERIFY(MyDisplayPresenceStatus() == MyDisplayPresenceStatus::Offline);
    }

    void everyTextInTheFiveLanguages()
    {
        // For German and French only an empty text counts as an error, since some of their words
        // equal the English ones, such as the German "Offline".
        for (Tr::LanguageId language : {Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (const Text& text : allTexts())
                QVERIFY2(!text.text().isEmpty(), text.english);
        }
        // Russian and Chinese share no word with English.
        for (Tr::LanguageId language : {Tr::Russian, Tr::Chinese}) {
            Tr::setCurrentLanguageId(language);
            for (const Text& text : allTexts())
                QVERIFY2(text.text() != QLatin1String(text.english), text.english);
        }
        // Spanish and Ukrainian can be selected, but are expected to give the English texts.
        for (Tr::LanguageId language : {Tr::English, Tr::Spanish, Tr::Ukrainian}) {
            Tr::setCurrentLanguageId(language);
            for (const Text& text : allTexts())
                QCOMPARE(text.text(), QLatin1String(text.english));
        }
    }
};

// Needs no display: the main function creates only a QCoreApplication.
QTEST_GUILESS_MAIN(MyDisplayPresenceStatusTest)
#include "tst_my_display_presence_status.moc"
