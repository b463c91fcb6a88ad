/*
 * Checks the texts of the error report window in each listed language, and the HTML template of
 * its heading. A table pairs the text functions with printable names, and the language test walks
 * through it once per data row. Each text is fetched by switching the process-wide language,
 * calling the function and switching back, then compared with its English counterpart.
 */
#include "error_report_texts.h"
#include "impl/heading_html_template.h"

#include "internationalization/tr.h"

#include <QColor>
#include <QTest>

namespace {

using TextFunction = QString (*)();

// Keeps the function and not its result, because the text depends on the language current at the
// time of the call.
struct NamedText
{
    // Printed by QVERIFY2 to show which text failed.
    const char* name;
    TextFunction function;
};

// Built on the first call and then reused. A text function not entered here is not covered by the
// language test.
const QList<NamedText>& allTexts()
{
    static const QList<NamedText> texts = {
        {"copyToClipboard", &ErrorReportTexts::copyToClipboard},
        {"errorOccurredWhileSending", &ErrorReportTexts::errorOccurredWhileSending},
        {"errorReport", &ErrorReportTexts::errorReport},
        {"fatalError", &ErrorReportTexts::fatalError},
        {"helpUsImprove", &ErrorReportTexts::helpUsImprove},
        {"reproduceInstructionsHint", &ErrorReportTexts::reproduceInstructionsHint},
        {"leaveBlankHint", &ErrorReportTexts::leaveBlankHint},
        {"ok", &ErrorReportTexts::ok},
        {"contactSupportChat", &ErrorReportTexts::contactSupportChat},
        {"enterCommentsPrompt", &ErrorReportTexts::enterCommentsPrompt},
        {"saveAs", &ErrorReportTexts::saveAs},
        {"saveErrorReport", &ErrorReportTexts::saveErrorReport},
        {"sendLogFilesContent", &ErrorReportTexts::sendLogFilesContent},
        {"sendingErrorReport", &ErrorReportTexts::sendingErrorReport},
        {"submitInformation", &ErrorReportTexts::submitInformation},
        {"technicalInformation", &ErrorReportTexts::technicalInformation},
        {"textFiles", &ErrorReportTexts::textFiles},
        {"confidentialityNote", &ErrorReportTexts::confidentialityNote},
        {"errorReportSent", &ErrorReportTexts::errorReportSent},
        {"cannotSaveFile", &ErrorReportTexts::cannotSaveFile},
    };
    return texts;
}

// Restores the former language before returning, so calls for different languages can follow each
// other in any order.
QString textIn(Tr::LanguageId language, TextFunction function)
{
    const Tr::LanguageId previous = Tr::currentLanguageId();
    Tr::setCurrentLanguageId(language);
    const QString text = function();
    Tr::setCurrentLanguageId(previous);
    return text;
}

} // namespace

class ErrorReportTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Counts the template with its placeholders still unfilled, so even a changed blank is
    // noticed.
    void headingTemplateLength() { QCOMPARE(error_report_impl::headingHtmlTemplate().size(), 109); }

    // The arg overload with several strings fills the placeholders in one pass and does not look
    // at inserted text again. With chained calls, the %1 in "100%1 sure" would be taken for a
    // placeholder by a later call.
    void headingFilledInOneCall()
    {
        const QString html = error_report_impl::headingHtmlTemplate().arg(
            QStringLiteral("2"), QStringLiteral("100%1 sure"), QStringLiteral("%2 and %4"),
            QColor(0xff3b30).name());
        QCOMPARE(html, QStringLiteral("<div style='text-align:center;'><h2 style='margin: 0;'>"
                                      "100%1 sure</h2><p style='margin: 0; color: #ff3b30;'>"
                                      "%2 and %4</p></div>"));
    }

    // The flag tells whether a language has its own wording; the rows with false expect the
    // English text throughout.
    void everyLanguageHasEveryText_data()
    {
        QTest::addColumn<Tr::LanguageId>("language");
        QTest::addColumn<bool>("ownWording");
        QTest::newRow("English") << Tr::English << true;
        QTest::newRow("Russian") << Tr::Russian << true;
        QTest::newRow("Chinese") << Tr::Chinese << true;
        QTest::newRow("German") << Tr::German << true;
        QTest::newRow("French") << Tr::French << true;
        QTest::newRow("Turkish") << Tr::Turkish << false;
        QTest::newRow("Hungarian") << Tr::Hungarian << false;
        QTest::newRow("Spanish") << Tr::Spanish << false;
        QTest::newRow("Ukrainian") << Tr::Ukrainian << false;
    }
    void everyLanguageHasEveryText()
    {
        QFETCH(Tr::LanguageId, language);
        QFETCH(bool, ownWording);
        int differentFromEnglish = 0;
        for (const NamedText& named : allTexts()) {
            const QString text = textIn(language, named.function);
            const QString english = textIn(Tr::English, named.function);
            QVERIFY2(!text.isEmpty(), named.name);
            if (!ownWording)
                QCOMPARE(text, english);
            // Adds 1 for a text that differs from English and 0 otherwise.
            differentFromEnglish += text != english;
            // The placeholders survive the translation.
            for (const QString& placeholder : {QStringLiteral("%1"), QStringLiteral("%2")})
                QVERIFY2(text.contains(placeholder) == english.contains(placeholder), named.name);
        }
        // Up to two texts may equal the English ones, so with 20 entries at least 18 must differ.
        // English itself is left out, as its count is 0.
        if (ownWording && language != Tr::English)
            QVERIFY(differentFromEnglish >= allTexts().size() - 2);
    }
};

QTEST_GUILESS_MAIN(ErrorReportTextsTest)
#include "tst_error_report_texts.moc"
