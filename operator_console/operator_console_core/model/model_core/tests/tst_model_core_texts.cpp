/*
 * Checks the wording of the model's texts in each language the translation table lists. One data
 * row per language switches the current language, then looks through the texts for former program
 * names and requires the present name in one of them.
 */
#include "model_core_texts.h"

#include "internationalization/tr.h"

#include <QScopeGuard>
#include <QTest>

namespace model_core_texts_test {

using Text = const QString& (*)();

// The table holds the getters and not their strings, because the text has to be fetched after the
// language was switched.
const QList<QPair<const char*, Text>>& allTexts()
{
    static const QList<QPair<const char*, Text>> texts{
        {"visitorCallAccepted", &ModelCoreTexts::visitorCallAccepted},
        {"visitorCallMissed", &ModelCoreTexts::visitorCallMissed},
        {"nickname", &ModelCoreTexts::nickname},
        {"cannotInitiateProactiveChatTitle", &ModelCoreTexts::cannotInitiateProactiveChatTitle},
        {"cannotInitiateProactiveChat", &ModelCoreTexts::cannotInitiateProactiveChat},
        {"proactiveChatNotPossibleWhenAway", &ModelCoreTexts::proactiveChatNotPossibleWhenAway},
        {"pleaseChangeConsoleStatusToOnlineFirst",
         &ModelCoreTexts::pleaseChangeConsoleStatusToOnlineFirst},
        {"visitorAlreadyChattingWithOtherOperators",
         &ModelCoreTexts::visitorAlreadyChattingWithOtherOperators},
        {"operatorIsNow", &ModelCoreTexts::operatorIsNow},
    };
    return texts;
}

// Names the program went by in earlier wordings, in each language.
const QStringList otherNames{"Operator Console",  "Operatorkonsole", "Operator-Konsole",
                             "Консоль Оператора", "操作员控制台",    "App d'Agent"};

} // namespace model_core_texts_test

class ModelCoreTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void theProgramIsQuillmereConsoleInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        const auto& languages = Tr::languageInfoMap();
        for (auto it = languages.constBegin(); it != languages.constEnd(); ++it)
            QTest::newRow(qPrintable(it->code)) << int(it.key());
    }

    void theProgramIsQuillmereConsoleInEveryLanguage()
    {
        QFETCH(int, language);
        const Tr::LanguageId before = Tr::currentLanguageId();
        // The current language is shared by the whole process. The guard puts it back even when
        // QVERIFY2 fails, since that returns from the function at once.
        const auto restore = qScopeGuard([before] { Tr::setCurrentLanguageId(before); });
        Tr::setCurrentLanguageId(Tr::LanguageId(language));

        for (const auto& [name, text] : model_core_texts_test::allTexts()) {
            // The search ignores case, so a former name inside a sentence is found however it is
            // capitalised. The failure message shows the text's key and its wording.
            for (const QString& other : model_core_texts_test::otherNames) {
                QVERIFY2(!text().contains(other, Qt::CaseInsensitive),
                         qPrintable(QLatin1String(name) + ": " + text()));
            }
        }
        // This text has to carry the name itself, spelled the same in every language.
        QVERIFY2(ModelCoreTexts::proactiveChatNotPossibleWhenAway().contains("Quillmere Console"),
                 qPrintable(ModelCoreTexts::proactiveChatNotPossibleWhenAway()));
    }
};

QTEST_GUILESS_MAIN(ModelCoreTextsTest)
#include "tst_model_core_texts.moc"
