/*
 * Checks the adapter through which a message editor uses its profile's spell checker. Adapters of
 * the same profile share one SpellChecker, which is a child of the profile and outlives them. The
 * tests cover that sharing, the signals passed on to the editor, and the splitting of text into
 * word, link and address tokens. Both profiles are made once and serve the whole run, so settings
 * saved by one test are still there for the next.
 */
#include "impl/text_message_editor_spell_checker_impl.h"

#include "application_config.h"
#include "impl/spell_checker_config.h"
#include "impl/user_dictionary.h"
#include "profile.h"
#include "spell_checker.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

using input_pane_impl::TextMessageEditorSpellCheckerImpl;
using spell_checker_impl::SpellCheckerConfig;

namespace {

// Type, text and position, to compare in one line.
QString describe(const HrefToken& token)
{
    // A null token gets a text of its own, so that it cannot be mistaken for an empty word at some
    // position.
    if (token.isNull())
        return QStringLiteral("null");
    // The type is written as its number: a plain word "big" at position 7 becomes "0 big@7".
    return QStringLiteral("%1 %2@%3")
        .arg(int(token.type()))
        .arg(token.text())
        .arg(token.position());
}

QStringList describe(const QList<HrefToken>& tokens)
{
    QStringList result;
    for (const HrefToken& token : tokens)
        result.append(describe(token));
    return result;
}

} // namespace

class TextMessageEditorSpellCheckerImplTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The names select the settings store, so they are set before QSettings is first used.
        // Clearing it drops what an earlier run left, before the configuration is created.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("input_pane_spelling"));
        QSettings().clear();
        m_config = std::make_unique<ApplicationConfig>();
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
        m_other = m_config->getOrCreateProfile(QStringLiteral("Beta"));
    }

    void cleanup()
    {
        // Jobs on the global pool finish first, so that none is still using the dictionary file
        // when it is removed. Without the removal, a word added by one test would be known to the
        // next.
        QThreadPool::globalInstance()->waitForDone();
        QFile::remove(spell_checker_impl::UserDictionary::filePath());
    }

    void cleanupTestCase() { m_config.reset(); }

    void onePerProfile()
    {
        TextMessageEditorSpellCheckerImpl first(m_profile, nullptr);
        // The checker is looked up by object name among the profile's direct children, which shows
        // where it is kept without asking the adapter.
        SpellChecker* shared = m_profile->findChild<SpellChecker*>(QStringLiteral("SpellChecker"),
                                                                   Qt::FindDirectChildrenOnly);
        QVERIFY(shared);
        QCOMPARE(shared->parent(), m_profile);
        {
            TextMessageEditorSpellCheckerImpl second(m_profile, nullptr);
            QCOMPARE(TextMessageEditorSpellCheckerImpl::spellCheckerOf(m_profile), shared);
        }
        // The second pane going does not take the profile's checker along.
        QCOMPARE(m_profile->findChildren<SpellChecker*>().size(), 1);
        // Sharing stops at the profile: another profile gets a checker of its own.
        QVERIFY(TextMessageEditorSpellCheckerImpl::spellCheckerOf(m_other) != shared);
    }

    void configuredIsRelayed()
    {
        TextMessageEditorSpellCheckerImpl adapter(m_profile, nullptr);
        QSignalSpy configured(&adapter, &TextMessageEditorSpellChecker::configured);
        // The signal is emitted by hand on the shared checker, so the test depends on the relay
        // alone and not on a dictionary being loaded.
        emit TextMessageEditorSpellCheckerImpl::spellCheckerOf(m_profile)->configured();
        QCOMPARE(configured.size(), 1);
    }

    void addingAWordConfiguresAlsoWhileOff()
    {
        SpellCheckerConfig off = SpellCheckerConfig::getFrom(m_profile);
        off.m_bDisableSpellChecker = true;
        // Nothing switches checking on again afterwards, so the later tests run with it off.
        // Splitting into tokens does not depend on it.
        off.saveTo(m_profile);
        // The profile's update, which the shared checker follows, comes on the next pass.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        TextMessageEditorSpellCheckerImpl adapter(m_profile, nullptr);
        TextMessageEditorSpellCheckerImpl otherPane(m_profile, nullptr);
        QVERIFY(!adapter.isEnabled());
        QSignalSpy configured(&adapter, &TextMessageEditorSpellChecker::configured);
        QSignalSpy otherConfigured(&otherPane, &TextMessageEditorSpellChecker::configured);
        adapter.addWordToUserDictionary(QStringLiteral("zorblat"));
        QCOMPARE(configured.size(), 1);
        // A signal from the shared checker would have reached both panes. Here only the adapter
        // that added the word reports it.
        QCOMPARE(otherConfigured.size(), 0);
        // While checking is off, even a nonsense word passes as correct and no suggestions are
        // offered.
        QVERIFY(adapter.isWordCorrect(QStringLiteral("qqqzzz")));
        QVERIFY(adapter.suggestions(QStringLiteral("colour")).isEmpty());
    }

    void wordTokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("empty") << QString() << QStringList();
        // Positions count UTF-16 units, so "ö" takes one place and "it's" starts at 14. The
        // apostrophe does not split the word.
        QTest::newRow("words") << "Hello, wörld! it's"
                               << QStringList{"0 Hello@0", "0 wörld@7", "0 it's@14"};
        QTest::newRow("hyphen separates") << "well-known" << QStringList{"0 well@0", "0 known@5"};
        QTest::newRow("links and addresses stay whole")
            << "see https://example.org/a-b or www.example.org, mail me@example.org"
            << QStringList{"0 see@0",   "1 https://example.org/a-b@4",
                           "0 or@28",   "2 www.example.org@31",
                           "0 mail@48", "3 me@example.org@53"};
        // U+FFFC is the character a text document holds in place of an embedded object. It
        // separates words and takes one position, so "there" starts at 3.
        QTest::newRow("emoticon object")
            << QString("hi\uFFFCthere") << QStringList{"0 hi@0", "0 there@3"};
    }
    void wordTokens()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        TextMessageEditorSpellCheckerImpl adapter(m_profile, nullptr);
        QCOMPARE(describe(adapter.wordTokens(text)), tokens);
    }

    void wordTokenAt_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("token");
        // "Hello, big world"
        QTest::newRow("start of a word") << 0 << "0 Hello@0";
        QTest::newRow("inside") << 3 << "0 Hello@0";
        // Position 5 is the comma, but a cursor there still touches the end of "Hello", so the
        // word counts.
        QTest::newRow("just after the last character") << 5 << "0 Hello@0";
        // At 6 the blank is on the position and the comma before it, so no word touches the
        // cursor.
        QTest::newRow("on a blank between two separators") << 6 << "null";
        QTest::newRow("just after a word before a blank") << 10 << "0 big@7";
        // The text has 16 characters, so 16 is the last valid cursor position, right behind
        // "world".
        QTest::newRow("end of the text") << 16 << "0 world@11";
        QTest::newRow("past the end") << 17 << "null";
        QTest::newRow("before the start") << -1 << "null";
    }
    void wordTokenAt()
    {
        QFETCH(int, position);
        QFETCH(QString, token);
        TextMessageEditorSpellCheckerImpl adapter(m_profile, nullptr);
        const HrefToken found = adapter.wordTokenAt(QStringLiteral("Hello, big world"), position);
        QCOMPARE(describe(found), token);
        // A miss must also equal a default-made token, not merely report itself as null.
        if (found.isNull())
            QCOMPARE(found, HrefToken());
    }

    void separators()
    {
        TextMessageEditorSpellCheckerImpl adapter(m_profile, nullptr);
        for (QChar c : QStringLiteral(" -,.\uFFFC"))
            QVERIFY2(adapter.isWordSeparator(c), qPrintable(QString(c)));
        // Digits and both apostrophes, the straight one and U+2019, belong to words.
        for (QChar c : QStringLiteral("a7'\u2019"))
            QVERIFY2(!adapter.isWordSeparator(c), qPrintable(QString(c)));
    }

    void showOptionsWidgetAsksTheProfile()
    {
        TextMessageEditorSpellCheckerImpl adapter(m_profile, nullptr);
        QSignalSpy requested(m_profile, &Profile::showOptionsWidgetRequested);
        adapter.showOptionsWidget();
        QCOMPARE(requested.size(), 1);
        // The signal's second argument names the section to open, here the spell checker's.
        QCOMPARE(requested.at(0).at(1).toString(),
                 SpellCheckerConfig::staticConfigSectionClassName());
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_profile = nullptr;
    Profile* m_other = nullptr;
};

QTEST_MAIN(TextMessageEditorSpellCheckerImplTest)

#include "tst_text_message_editor_spell_checker_impl.moc"
