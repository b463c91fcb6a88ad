/*
 * Tests the validator's length limits, its translated hints and the empty result. The data-driven
 * tests build a new validator for each row and compare whole messages, so a changed wording in the
 * English templates or in a listed hint fails here. The display language is state shared by the
 * tests, which is why it is reset after each of them.
 */
#include "internationalization/tr.h"
#include "validation/abstract_input_validator.h"

#include <QTest>

class AbstractInputValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, so a language chosen by one row does not reach the
    // next, and lengthRule() can expect English.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void lengthRule_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");

        QTest::newRow("empty") << QString() << false << "Must be min 1 character(s) long";
        QTest::newRow("minimum") << "a" << true << QString();
        QTest::newRow("maximum") << QString(20, 'x') << true << QString();
        QTest::newRow("one past the maximum")
            << QString(21, 'x') << false << "Must be max 20 character(s) long";
        // The emoji lies outside the basic plane and takes two UTF-16 units: 19 + 2 = 21, one more
        // than the limit of 20, though a reader sees 20 characters.
        QTest::newRow("surrogate pair counts as two")
            << QString(19, 'x') + QString::fromUtf8("😀") << false
            << "Must be max 20 character(s) long";
    }
    void lengthRule()
    {
        QFETCH(QString, input);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        AbstractInputValidator validator(1, 20, nullptr);
        const InputValidationResult result = validator.validate(input);
        QCOMPARE(result.isValid, valid);
        // The input has to come back unchanged for rejected texts as well.
        QCOMPARE(result.input, input);
        QCOMPARE(result.message, message);
        QCOMPARE(result.messageColor, QStringLiteral("#ff0000"));
    }

    void hintFollowsTheDisplayLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("hint");
        QTest::newRow("German") << int(Tr::German)
                                << "Das Feld muss zwischen 1 und 32 Zeichen lang sein.";
        // The hint table has no Spanish entry, so this row covers the fallback.
        QTest::newRow("Spanish falls back to English")
            << int(Tr::Spanish) << "The field must be from 1 to 32 characters long.";
        QTest::newRow("French keeps its zero-width spaces")
            << int(Tr::French)
            << QString::fromUtf8("Le champ doit contenir entre 1 et 32 \u200B\u200Bcaractères.");
    }
    void hintFollowsTheDisplayLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, hint);
        // The language is set before hint() is called, since the text is chosen during that call.
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        AbstractInputValidator validator(1, 32, nullptr);
        QCOMPARE(validator.hint(), hint);
    }

    void emptyResult()
    {
        const InputValidationResult result = InputValidationResult::makeEmpty();
        QVERIFY(!result.isValid);
        // The colour is empty here too, unlike in a result from validate().
        QVERIFY(result.input.isEmpty() && result.message.isEmpty() &&
                result.messageColor.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AbstractInputValidatorTest)
#include "tst_abstract_input_validator.moc"
