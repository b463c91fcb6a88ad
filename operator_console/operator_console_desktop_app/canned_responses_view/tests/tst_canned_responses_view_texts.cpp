/*
 * Checks the texts and icons of the canned responses view. One helper lists the text getters
 * uncalled, and another calls them under a given language, so the tests can compare two languages
 * index by index. The current language is shared by the whole process: whoever changes it puts it
 * back to English for the tests that follow.
 */
#include "canned_responses_view_icons.h"
#include "canned_responses_view_texts.h"
#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "internationalization/tr.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

using CannedResponsesText = std::function<QString()>;

// The getters are returned rather than their strings because a text depends on the language
// current at the moment of the call. Cancel has to stay first, since a test below compares the
// first text with "Cancel". A new text joins the translation checks only when it is added here.
QList<CannedResponsesText> allCannedResponsesTexts()
{
    using T = CannedResponsesViewTexts;
    return {T::cancel,
            T::cannedResponseText,
            T::cannedResponseTitle,
            T::cannedResponses,
            T::close,
            T::companyGroup,
            T::departmentGroup,
            T::operatorGroup,
            T::copy,
            T::createNewCannedResponseFor,
            T::createNewCannedResponseInGroup,
            T::creatingNewCannedResponse,
            T::deleteLabel,
            T::deletingCannedResponse,
            T::doYouReallyWantToDelete,
            T::error,
            T::hideCannedResponsesEditingPanel,
            T::insert,
            T::save,
            T::search,
            T::send,
            T::showCannedResponsesEditingPanel,
            T::text,
            T::title,
            T::update,
            T::updatingCannedResponse};
}

QStringList cannedResponsesTextsIn(Tr::LanguageId language)
{
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    for (const CannedResponsesText& text : allCannedResponsesTexts())
        texts << text();
    // Goes back to English whatever was current before, so a list fetched in German leaves nothing
    // German behind for the caller.
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

} // namespace

class CannedResponsesViewTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void translated_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << int(Tr::Russian);
        QTest::newRow("Chinese") << int(Tr::Chinese);
        QTest::newRow("German") << int(Tr::German);
        QTest::newRow("French") << int(Tr::French);
    }
    void translated()
    {
        QFETCH(int, language);
        const QStringList english = cannedResponsesTextsIn(Tr::English);
        const QStringList texts = cannedResponsesTextsIn(Tr::LanguageId(language));
        int differing = 0;
        for (int i = 0; i < texts.size(); ++i) {
            // The English text serves as the failure message, as it tells which entry came back
            // empty.
            QVERIFY2(!texts[i].isEmpty(), qPrintable(english[i]));
            // Placeholders and group slashes survive translation.
            QCOMPARE(texts[i].contains("%1"), english[i].contains("%1"));
            QCOMPARE(texts[i].endsWith('/'), english[i].endsWith('/'));
            differing += texts[i] != english[i];
        }
        // Some words may be the same in both languages, so not every text has to differ. With the
        // 26 texts listed, half is 13 and at least 14 must differ, which a language falling back
        // to English would not reach.
        QVERIFY(differing > texts.size() / 2);
    }

    void missingTranslationFallsBackToEnglish()
    {
        const QStringList english = cannedResponsesTextsIn(Tr::English);
        QCOMPARE(english.first(), "Cancel");
        QVERIFY(english.contains("Do you really want to delete this canned response?"));
        // A language without translations must give the whole English list in the same order, not
        // empty strings.
        QCOMPARE(cannedResponsesTextsIn(Tr::Spanish), english);
        QCOMPARE(cannedResponsesTextsIn(Tr::Turkish), english);
    }

    void keyboardActionsStayEnglish()
    {
        Tr::setCurrentLanguageId(Tr::German);
        QCOMPARE(CannedResponsesViewTexts::goToCannedResponses(), "Go to Canned Responses");
        QCOMPARE(CannedResponsesViewTexts::sendCannedResponse(),
                 "Send Canned Response to current chat");
        Tr::setCurrentLanguageId(Tr::English);
    }

    void iconsLoad()
    {
        const CannedResponsesViewIcons& icons = CannedResponsesViewIcons::instance();
        for (const SvgIcon* icon : {&icons.search, &icons.treeExpand, &icons.treeExpanded,
                                    &icons.treeElement, &icons.triangleUp, &icons.triangleDown}) {
            QVERIFY(!icon->isNull());
            // White shapes: something opaque and white is drawn.
            const QImage image = icon->toImage(QSize(24, 24), Qt::IgnoreAspectRatio)
                                     .convertToFormat(QImage::Format_ARGB32);
            // The search ends at the first pixel with full alpha, red, green and blue.
            // Half-transparent pixels at the edges of a shape don't count.
            bool white = false;
            for (int y = 0; y < image.height() && !white; ++y) {
                for (int x = 0; x < image.width() && !white; ++x)
                    white = image.pixel(x, y) == 0xFFFFFFFF;
            }
            QVERIFY(white);
        }
    }
};

QTEST_MAIN(CannedResponsesViewTextsTest)
#include "tst_canned_responses_view_texts.moc"
