/*
 * Checks the rules for names in login credentials: what validate reports for a text, and what hint
 * tells the user. Each row holds a text with the verdict, the corrected input and the message
 * expected for it, and the test compares them using a new validator per row.
 */
#include "impl/login_names_input_validator.h"

#include <QTest>

using core_actions_impl::LoginNamesInputValidator;

class LoginNamesInputValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        const QString rule = "Use only Latin letters and numbers, '_' or '-'.";
        QTest::newRow("one character") << "a" << true << "a" << QString();
        QTest::newRow("twenty characters")
            << QString(20, 'x') << true << QString(20, 'x') << QString();
        // Too long a text is cut to 20 characters and is still reported as invalid.
        QTest::newRow("twenty-one characters")
            << QString(21, 'x') << false << QString(20, 'x') << "Must be max 20 character(s) long";
        QTest::newRow("empty") << "" << false << ""
                               << "Must be min 1 character(s) long";
        // Capitals are lowered without making the text invalid: "A-b_9" passes and comes back as
        // "a-b_9".
        QTest::newRow("capitals, digit, '_' and '-'") << "A-b_9" << true << "a-b_9" << QString();
        QTest::newRow("a space") << "ann bob" << false << "annbob" << rule;
        QTest::newRow("umlaut") << "jörg" << false << "jrg" << rule;
        // Unicode lowers this letter to a plain i with a combining dot, and the Kelvin sign below
        // to a plain k. The filter must drop both whole, giving "van" and "ate", not "ivan" and
        // "kate".
        QTest::newRow("dotted capital I") << QString("\u0130van") << false << "van" << rule;
        QTest::newRow("Kelvin sign") << QString("\u212Aate") << false << "ate" << rule;
    }
    void validate()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, input);
        QFETCH(QString, message);
        LoginNamesInputValidator validator(nullptr);
        const InputValidationResult result = validator.validate(text);
        QCOMPARE(result.isValid, valid);
        QCOMPARE(result.input, input);
        QCOMPARE(result.message, message);
        QCOMPARE(result.messageColor, "#ff0000");
    }

    void hint()
    {
        LoginNamesInputValidator validator(nullptr);
        QCOMPARE(validator.hint(), "Names in login credentials must be unique, from 1 to 20 "
                                   "characters long, contain only Latin letters and numbers, "
                                   "'_' or '-'.");
    }
};

QTEST_GUILESS_MAIN(LoginNamesInputValidatorTest)
#include "tst_login_names_input_validator.moc"
