/*
 * Pins down the text form that PasswordScrambler writes and reads. Fixed samples guard forms
 * already stored, random texts check that unscramble() undoes scramble(), and damaged texts must
 * give an empty string. The first seed is a setting shared by all calls that pass no seed, so
 * cleanup() puts the default back after each test.
 */
#include "misc/password_scrambler.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <array>

class PasswordScramblerTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PasswordScrambler::setFirstSeed(PasswordScrambler::defaultFirstSeed); }

    // Stored passwords must stay readable: these forms were written with the default seed.
    void storedFormsStayReadable_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scrambled");
        // The form holds one group per UTF-16 unit, written backwards with its length digit last.
        // Read from the end, "cpk1467k241r214" gives 4 and 12r1, 4 and 2k76, 4 and 1kpc: three
        // groups for the NUL and the two surrogates.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("latin") << "secret"
                               << "0041456314ezc14fxc3akd148u214";
        QTest::newRow("nul and surrogate pair")
            << QString(QChar(0)) + QChar(0xD83D) + QChar(0xDE00) << "cpk1467k241r214";
    }
    void storedFormsStayReadable()
    {
        QFETCH(QString, plain);
        QFETCH(QString, scrambled);
        // The samples hold for the default seed only, so a seed left over from another test should
        // show up here first.
        QCOMPARE(PasswordScrambler::firstSeed(), PasswordScrambler::defaultFirstSeed);
        QCOMPARE(PasswordScrambler::scramble(plain), scrambled);
        QCOMPARE(PasswordScrambler::unscramble(scrambled), plain);
    }

    void roundTripsRandomUtf16()
    {
        // The fixed seed gives the same texts on each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 2000; ++round) {
            QString plain;
            // The upper bound is excluded, giving 0 to 39 steps. A step outside the basic plane
            // adds two units, so a text can reach 78.
            const int length = random.bounded(0, 40);
            for (int i = 0; i < length; ++i) {
                switch (random.bounded(4)) {
                case 0: // any unit, lone surrogates included
                    plain += QChar(char16_t(random.bounded(0x10000)));
                    break;
                case 1: // a character outside the basic plane
                    plain += QString::fromUcs4(
                        std::array{char32_t(random.bounded(0x10000, 0x110000))}.data(), 1);
                    break;
                case 2:
                    plain += QChar(0);
                    break;
                default:
                    plain += QChar(char16_t(random.bounded(0x20, 0x7F)));
                }
            }
            const QString scrambled = PasswordScrambler::scramble(plain);
            QCOMPARE(PasswordScrambler::unscramble(scrambled), plain);
            // The output uses only the base 36 digits, in lower case.
            QVERIFY(!scrambled.contains(QRegularExpression("[^0-9a-z]")));
        }
    }

    void samePrefixEndsAlike()
    {
        const QString a = PasswordScrambler::scramble("password1");
        const QString b = PasswordScrambler::scramble("password2");
        QCOMPARE(PasswordScrambler::scramble("password1"), a);
        const QString prefix = PasswordScrambler::scramble("password");
        // The first character ends up in the last group, so a common beginning gives a common
        // ending.
        QVERIFY(a.endsWith(prefix));
        QVERIFY(b.endsWith(prefix));
        QVERIFY(a != b);
    }

    void firstSeedIsASetting()
    {
        const QString plain = QStringLiteral("pässwörd");
        const QString withDefault = PasswordScrambler::scramble(plain);
        // Changes the seed for the calls below that do not name one; naming the same seed must
        // give the same text.
        PasswordScrambler::setFirstSeed(-123456);
        QCOMPARE(PasswordScrambler::firstSeed(), -123456);
        const QString withOther = PasswordScrambler::scramble(plain);
        QVERIFY(withOther != withDefault);
        QCOMPARE(PasswordScrambler::unscramble(withOther), plain);
        QCOMPARE(PasswordScrambler::scramble(plain, -123456), withOther);
        QCOMPARE(PasswordScrambler::unscramble(withDefault, PasswordScrambler::defaultFirstSeed),
                 plain);
        // Another seed reads a stored text as something else, without an error.
        QVERIFY(PasswordScrambler::unscramble(withDefault) != plain);
    }

    void malformedGivesEmpty_data()
    {
        QTest::addColumn<QString>("scrambled");
        const QString valid = PasswordScrambler::scramble("ab");
        // Reading starts at the end, so the added character is taken as the length digit.
        QTest::newRow("last character not a digit") << valid + "!";
        QTest::newRow("length digit zero") << valid + "0";
        QTest::newRow("no digits after the length") << QStringLiteral("3");
        // The 1 announces a single digit, and that is "#", which base 36 does not have.
        QTest::newRow("bad digit in a value") << valid + "x#1";
        // Eight z digits make 36^8 - 1 = 2821109907455, far beyond the int limit of 2147483647.
        QTest::newRow("value beyond int") << QStringLiteral("zzzzzzzz8");
        // The final d is a valid length digit, 13, but the text before it contains a space, which
        // is no digit.
        QTest::newRow("plain text") << QStringLiteral("my password");
    }
    void malformedGivesEmpty()
    {
        QFETCH(QString, scrambled);
        QCOMPARE(PasswordScrambler::unscramble(scrambled), QString());
    }

    void shortValueIsReadFromWhatRemains()
    {
        // A length digit announcing more digits than remain reads the rest.
        const QString one = PasswordScrambler::scramble("a"); // reversed: digits, then length
        const QString digits = one.chopped(1);
        // The length digit is itself base 36. A value of three digits, for example, gets a 4 here.
        const QString announcingMore = digits + QString::number(digits.size() + 1, 36);
        QCOMPARE(PasswordScrambler::unscramble(announcingMore), QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(PasswordScramblerTest)
#include "tst_password_scrambler.moc"
