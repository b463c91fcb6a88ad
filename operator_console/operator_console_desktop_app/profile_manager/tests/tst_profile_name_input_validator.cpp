/*
 * Checks how a proposed profile name is accepted or refused, and that the texts shown around
 * profiles exist in the supported languages. The naming cases are table driven: each row pairs an
 * input with the exact English message expected, and an empty message means the name is valid. One
 * profile, "Alpha", is created up front so that the rows about taken names have something to
 * collide with. The interface language is process-wide state, so it is put back to English after
 * each test function.
 */
#include "impl/profile_manager_texts.h"
#include "profile_name_input_validator.h"

#include "internationalization/tr.h"
#include "profile_manager_fixture.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>

using profile_manager_impl::ProfileManagerTexts;

class ProfileNameInputValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_config = makeProfileManagerTestConfig(QStringLiteral("profile_name_input_validator"));
        m_config->getOrCreateProfile(QStringLiteral("Alpha"));
    }
    void cleanupTestCase() { m_config.reset(); }
    // QtTest calls this after each test function and each data row, even when a check failed.
    // everyTextInEveryLanguage ends in Ukrainian, and the messages expected elsewhere are English.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    // The rows also fix the order of the checks: length first, then characters, then blanks, then
    // uniqueness among names that pass. Keep the rows that break two rules at once, because they
    // alone show which message wins.
    void validate_data()
    {
        const QString characters = QStringLiteral("Use English letters, numbers and punctuation");
        const QString blanks = QStringLiteral("Remove extra spaces");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Must be min 1 character(s) long";
        QTest::newRow("33 characters") << QString(33, 'a') << "Must be max 32 character(s) long";
        // 32 letters plus one accented letter make 33 characters, so both the length and the
        // character rule are broken, and the length message must win.
        QTest::newRow("33 with a bad character") << QString(32, 'a') + "é"
                                                 << "Must be max 32 character(s) long";
        QTest::newRow("leading blank") << " Sales" << blanks;
        QTest::newRow("trailing blank") << "Sales " << blanks;
        QTest::newRow("double blank") << "Sales  EU" << blanks;
        // Three blanks satisfy the minimum length, so this is reported as extra spaces and not as
        // an empty name.
        QTest::newRow("blanks only") << "   " << blanks;
        QTest::newRow("accent") << "Café" << characters;
        QTest::newRow("Cyrillic") << "Продажи" << characters;
        // A tab counts as a forbidden character, not as a blank to remove.
        QTest::newRow("tab") << "Sales\tEU" << characters;
        QTest::newRow("characters before blanks") << " Café  EU" << characters;
        QTest::newRow("slash") << "a/b" << characters;
        QTest::newRow("backslash") << "a\\b" << characters;
        // Code 127 lies just past the accepted range, which ends at 126.
        QTest::newRow("delete") << QString("a") + QChar(127) << characters;
        QTest::newRow("taken") << "Alpha"
                               << "This profile name is already taken";
        // Uniqueness ignores case: "aLPHA" collides with the existing "Alpha".
        QTest::newRow("taken in another case") << "aLPHA"
                                               << "This profile name is already taken";
        QTest::newRow("punctuation and capitals") << "Sales-EU (2)"
                                                  << "";
        QTest::newRow("32 characters") << QString(32, 'b') << "";
        QTest::newRow("single blanks") << "Sales EU North"
                                       << "";
        // These 30 characters are what remains of the range without the blank, digits, letters,
        // slash and backslash. They fit in one name because the limit is 32.
        QTest::newRow("every other code from 32 to 126")
            << QString::fromLatin1("!\"#$%&'()*+,-.:;<=>?@[]^_`{|}~") << "";
        QTest::newRow("one character") << "x"
                                       << "";
    }
    void validate()
    {
        QFETCH(QString, input);
        QFETCH(QString, message);
        // The configuration is not passed in, so the "taken" rows depend on the profile that
        // initTestCase created.
        ProfileNameInputValidator validator(nullptr);
        const InputValidationResult result = validator.validate(input);
        QCOMPARE(result.message, message);
        QCOMPARE(result.isValid, message.isEmpty());
        // The input comes back unchanged, extra blanks included: validation reports a problem and
        // never corrects the name.
        QCOMPARE(result.input, input);
        QCOMPARE(result.messageColor, "#ff0000");
    }

    void hintNamesTheRange()
    {
        ProfileNameInputValidator validator(nullptr);
        // The numbers 1 and 32 fill the two placeholders of the hint text and must agree with the
        // limits tested in validate_data.
        QCOMPARE(validator.hint(), "Profile name must be unique, from 1 to 32 characters long, "
                                   "contain only lowercase English letters, numbers and - _ chars");
    }

    void everyTextInEveryLanguage()
    {
        // The functions are stored, not their results, so each call reads the text in the language
        // set at that moment.
        const QList<std::function<QString()>> texts{
            &ProfileManagerTexts::cancel,
            &ProfileManagerTexts::close,
            &ProfileManagerTexts::closed,
            &ProfileManagerTexts::createANewProfile,
            &ProfileManagerTexts::createProfile,
            &ProfileManagerTexts::createProfileForAnotherAccount,
            &ProfileManagerTexts::deleteText,
            &ProfileManagerTexts::deleteProfileQuestion,
            &ProfileManagerTexts::open,
            &ProfileManagerTexts::options,
            &ProfileManagerTexts::profilePrefix,
            &ProfileManagerTexts::profiles,
            &ProfileManagerTexts::rename,
            &ProfileManagerTexts::renameProfilePrefix,
            &ProfileManagerTexts::showProfileWindow,
            &ProfileManagerTexts::deleteConfirmation,
            &ProfileManagerTexts::profileNameTitle,
            &ProfileManagerTexts::profileNameHint,
            &ProfileManagerTexts::useEnglishLettersNumbersAndPunctuation,
            &ProfileManagerTexts::removeExtraSpaces,
            &ProfileManagerTexts::profileNameIsAlreadyTaken,
            &ProfileManagerTexts::help,
        };
        for (Tr::LanguageId language :
             {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (const auto& text : texts)
                QVERIFY(!text().isEmpty());
            // The placeholders must survive translation exactly once, since a lost or doubled one
            // would spoil the text when the name or the limits are filled in.
            QCOMPARE(ProfileManagerTexts::deleteConfirmation().count("<b>%1</b>"), 1);
            QCOMPARE(ProfileManagerTexts::profileNameHint().count("%1"), 1);
            QCOMPARE(ProfileManagerTexts::profileNameHint().count("%2"), 1);
        }
        Tr::setCurrentLanguageId(Tr::English);
        const QString english = ProfileManagerTexts::help();
        QVERIFY(english.startsWith("You can login to several accounts concurrently."));
        // Turkish has a help text of its own, while the three languages in the next loop fall back
        // to English for both the help and the title.
        Tr::setCurrentLanguageId(Tr::Turkish);
        QVERIFY(ProfileManagerTexts::help() != english);
        for (Tr::LanguageId language : {Tr::Hungarian, Tr::Spanish, Tr::Ukrainian}) {
            Tr::setCurrentLanguageId(language);
            QCOMPARE(ProfileManagerTexts::help(), english);
            QCOMPARE(ProfileManagerTexts::profiles(), "Profiles");
        }
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_GUILESS_MAIN(ProfileNameInputValidatorTest)
#include "tst_profile_name_input_validator.moc"
