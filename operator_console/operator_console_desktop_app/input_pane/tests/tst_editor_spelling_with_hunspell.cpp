/*
 * Checks that the message editor draws wavy underlines below misspelled words and that its context
 * menu offers corrections, with a dictionary loaded for a real profile. The setup step creates one
 * configuration and profile under test-only application names. The test switches spelling on in
 * that profile, waits until the checker rejects a known misspelling and only then hands the
 * checker to an editor. The underlines are read back from the text layout and the suggestions from
 * the actions of a menu.
 */
#include "application_config.h"
#include "generous_wait.h"
#include "impl/context_menu.h"
#include "impl/spell_checker_config.h"
#include "impl/text_edit.h"
#include "impl/text_message_editor_impl.h"
#include "impl/text_message_editor_spell_checker_impl.h"
#include "impl/text_message_editor_view_config_impl.h"
#include "profile.h"
#include "spell_checker.h"

#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QThreadPool>

#include <memory>

using input_pane_impl::TextMessageEditorSpellCheckerImpl;
using input_pane_impl::TextMessageEditorViewConfigImpl;
using spell_checker_impl::SpellCheckerConfig;
using text_message_editor_gui_impl::ContextMenu;
using text_message_editor_gui_impl::TextEdit;
using text_message_editor_gui_impl::TextMessageEditorImpl;

namespace {

// The underlines are searched in the additional formats of each block's layout, which are separate
// from the document's own character formats. A range's start counts from the beginning of its
// block, so it indexes block.text() and not the whole document.
QStringList wavyWords(const QTextDocument* document)
{
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange& range : ranges) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words.append(block.text().mid(range.start, range.length));
        }
    }
    return words;
}

} // namespace

// The editor over the profile's real spell checker and its English dictionary.
class TstEditorSpellingWithHunspell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("input_pane_hunspell"));
        // A default QSettings picks its store by the organization and application names, so they
        // have to be set first. Clearing it keeps values of an earlier run out of this one.
        QSettings().clear();
        m_config = std::make_unique<ApplicationConfig>();
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
    }

    void cleanupTestCase()
    {
        // Pool tasks have to finish before the configuration is destroyed, so that none is still
        // running during the teardown.
        QThreadPool::globalInstance()->waitForDone();
        m_config.reset();
    }

    void misspelledWordsAreUnderlinedWithSuggestions()
    {
        TextMessageEditorSpellCheckerImpl spelling(m_profile, nullptr);
        SpellCheckerConfig config = SpellCheckerConfig::getFrom(m_profile);
        // The checker already exists when these settings are saved, so it has to pick the change
        // up by itself.
        config.m_bDisableSpellChecker = false;
        config.m_dictionaries = QStringList{QStringLiteral("English (USA)")};
        config.saveTo(m_profile);
        QVERIFY(QTest::qWaitFor([&] { return !spelling.isWordCorrect(QStringLiteral("recieve")); },
                                generousWaitMs));

        TextMessageEditorViewConfigImpl viewConfig(m_profile, nullptr);
        const std::unique_ptr<TextMessageEditor> editor(
            TextMessageEditor::create(&viewConfig, nullptr));
        TextEdit* textEdit = static_cast<TextMessageEditorImpl*>(editor.get())->textEdit();
        editor->setText(QStringLiteral("We receive it, you recieve it."));
        editor->setSpellChecker(&spelling);
        // The correctly spelled "receive" in the same sentence must stay unmarked, so the exact
        // list is compared.
        QCOMPARE(wavyWords(textEdit->document()), QStringList{"recieve"});

        QMenu menu;
        // 19 is the offset of "recieve" in the text: "We receive it, you " takes positions 0 to
        // 18.
        new ContextMenu(HrefToken(HrefTokenType::None, QStringLiteral("recieve"), 19), textEdit,
                        &menu);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.append(action->text());
        QVERIFY2(texts.contains(QStringLiteral("receive")), qPrintable(texts.join(", ")));
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_profile = nullptr;
};

QTEST_MAIN(TstEditorSpellingWithHunspell)
#include "tst_editor_spelling_with_hunspell.moc"
