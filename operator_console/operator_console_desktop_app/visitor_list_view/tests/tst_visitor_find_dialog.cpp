/*
 * Tests the find dialog through its widgets and through the phrases file it keeps in the
 * application data folder. Each test starts with that folder removed and a new dialog; a test that
 * needs a history writes the file before calling show, since the phrases are expected to be
 * offered from then on. The checks cover the offered list, the order and length of the history
 * after a search, the file's exact bytes and access modes, and that a file which cannot be opened
 * is logged without stopping the search.
 */
#include "impl/find_dialog.h"

#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using visitor_list_view_impl::FindDialog;

namespace find_dialog_test {

// The form the dialog is expected to write: UTF-8 with CR LF after each line, the last included,
// so {"a", "b"} gives "a\r\nb\r\n".
QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Counts from 1: numbered("p", 3) gives p1, p2, p3.
QStringList numbered(const QString& prefix, int count)
{
    QStringList phrases;
    for (int i = 1; i <= count; ++i)
        phrases.append(prefix + QString::number(i));
    return phrases;
}

// The mask drops the file type and keeps the permission, set-id and sticky bits, so the result
// compares directly with 0600. A failed stat gives -1, which equals no mode.
int modeOf(const QString& path)
{
    struct stat info;
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QStringList itemsOf(const QComboBox* comboBox)
{
    QStringList items;
    for (int i = 0; i < comboBox->count(); ++i)
        items.append(comboBox->itemText(i));
    return items;
}

} // namespace find_dialog_test

using namespace find_dialog_test;

// Qt Test runs initTestCase once and init and cleanup around each test and each data row. A slot
// ending in _data supplies the rows for the slot of the same name.
class VisitorFindDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the standard paths away from the user's own; without it, init would delete
    // real application data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        m_dialog = std::make_unique<FindDialog>(nullptr);
    }
    void cleanup() { m_dialog.reset(); }

    void theFileLivesInTheApplicationData()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                               QStringLiteral("/saved_search_phrases");
        // Constructing the dialog must leave the disk alone; it is asking for the path that
        // creates the folder.
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(FindDialog::savedPhrasesFilePath(), folder + QStringLiteral("/phrases.ssp"));
        QVERIFY(QDir(folder).exists());
    }

    void withoutAFileNothingIsOfferedAndFindWaitsForText()
    {
        m_dialog->show();
        QCOMPARE(m_dialog->findTextComboBox()->count(), 0);
        QCOMPARE(m_dialog->findText(), QString());
        QVERIFY(!m_dialog->findButton()->isEnabled());
        QTest::keyClicks(m_dialog->findTextComboBox()->lineEdit(), QStringLiteral("a"));
        QVERIFY(m_dialog->findButton()->isEnabled());
        // Emptying the field again must disable the button, not just the initial state.
        QTest::keyClick(m_dialog->findTextComboBox()->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!m_dialog->findButton()->isEnabled());
    }

    void offeredOnShow_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("newest first, the newest in the field")
            << crlfLines({"lamps", "chairs"}) << QStringList{"lamps", "chairs"};
        // More than the twenty that a search keeps: showing alone must not cut the list.
        QTest::newRow("thirty lines written by hand, all of them")
            << crlfLines(numbered("p", 30)) << numbered("p", 30);
        QTest::newRow("line feeds alone") << QByteArray("x\ny\n") << QStringList{"x", "y"};
        QTest::newRow("an empty line is an empty entry")
            << crlfLines({"a", "", "b"}) << QStringList{"a", "", "b"};
        QTest::newRow("UTF-8") << crlfLines({"Größe", "東京"}) << QStringList{"Größe", "東京"};
        QTest::newRow("no end after the last line")
            << QByteArray("a\r\nb") << QStringList{"a", "b"};
    }

    void offeredOnShow()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, offered);
        writePhrasesFile(file);
        m_dialog->show();
        QCOMPARE(itemsOf(m_dialog->findTextComboBox()), offered);
        // The newest phrase is placed in the field, which makes Find available without typing.
        QCOMPARE(m_dialog->findText(), offered.first());
        QCOMPARE(m_dialog->findButton()->isEnabled(), !offered.first().isEmpty());
    }

    void findKeepsTheHistory_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("history");
        QTest::newRow("first phrase") << QByteArray() << "abc" << QStringList{"abc"};
        QTest::newRow("a known phrase moves to the front")
            << crlfLines({"a", "b", "c"}) << "c" << QStringList{"c", "a", "b"};
        QTest::newRow("letter case makes another phrase")
            << crlfLines({"abc"}) << "ABC" << QStringList{"ABC", "abc"};
        // "new" goes to the front and p20 falls off, leaving p1 to p19 behind it.
        QTest::newRow("the 21st drops the oldest")
            << crlfLines(numbered("p", 20)) << "new" << QStringList{"new"} + numbered("p", 19);
        // p25 moves to the front and p1 to p19 fill the list up to twenty, so p20 to p24 and p26
        // to p30 are dropped.
        QTest::newRow("thirty are cut to twenty")
            << crlfLines(numbered("p", 30)) << "p25" << QStringList{"p25"} + numbered("p", 19);
        // The history is compared through crlfLines, so the file must come back with CR LF though
        // it was read with line feeds alone.
        QTest::newRow("line feeds are rewritten")
            << QByteArray("x\ny\n") << "y" << QStringList{"y", "x"};
        QTest::newRow("empty entries stay")
            << crlfLines({"a", "", "b"}) << "b" << QStringList{"b", "a", ""};
    }

    void findKeepsTheHistory()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QStringList, history);
        // Null stands for no file at all, as in the "first phrase" row, which is not the same as
        // an empty file.
        if (!file.isNull())
            writePhrasesFile(file);
        m_dialog->show();
        // Made before the click, as a spy counts only what is emitted after its construction.
        QSignalSpy finds(m_dialog.get(), &FindDialog::findPressed);
        m_dialog->findTextComboBox()->setEditText(text);
        m_dialog->findButton()->click();

        QCOMPARE(finds.size(), 1);
        QCOMPARE(m_dialog->findText(), text);
        QCOMPARE(itemsOf(m_dialog->findTextComboBox()), history);
        // The list on screen and the file must agree after a search, down to the line ends.
        QCOMPARE(readPhrasesFile(), crlfLines(history));
        QVERIFY(m_dialog->isVisible());

        // Another list of the user finds the same history.
        FindDialog other(nullptr);
        other.show();
        QCOMPARE(itemsOf(other.findTextComboBox()), history);
    }

    void theHistoryIsPrivate_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("made anew") << false;
        QTest::newRow("left open by an earlier version") << true;
    }

    void theHistoryIsPrivate()
    {
        QFETCH(bool, openBefore);
        // A permissive mask, so that only the dialog's own care keeps others out.
        struct MaskRestorer
        {
            // Holds the former mask, which umask returns. The destructor puts it back even when a
            // failing check leaves the test early. Under 022 a plainly created file would get 0644
            // and a folder 0755, so the modes expected below cannot come from the mask.
            mode_t old;
            ~MaskRestorer() { umask(old); }
        } restorer{umask(022)};
        const QString path = FindDialog::savedPhrasesFilePath();
        const QString folder = QFileInfo(path).path();
        if (openBefore) {
            writePhrasesFile(crlfLines({"lamps"}));
            // The file becomes 0644 and the folder 0705, both open to others, so the dialog has to
            // tighten what already exists and not only what it creates.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        }
        m_dialog->show();
        m_dialog->findTextComboBox()->setEditText(QStringLiteral("visitor@example.org"));
        m_dialog->findButton()->click();

        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(path), 0600);
        QVERIFY(readPhrasesFile().startsWith("visitor@example.org\r\n"));
    }

    void caseSensitivityIsTheCheckBoxs()
    {
        QVERIFY(!m_dialog->isCaseSensitive());
        m_dialog->caseSensitiveCheckBox()->setChecked(true);
        QVERIFY(m_dialog->isCaseSensitive());
    }

    void anUnreadableFileGivesAnEmptyHistory()
    {
        // A folder in the file's place cannot be read as a file, not even by root.
        QVERIFY(QDir().mkpath(FindDialog::savedPhrasesFilePath()));
        // Must come before the message is logged. Qt Test fails the test if an announced message
        // does not appear, so this also checks that the error is reported.
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(
                "^Cannot open user saved search phrases file: .*/phrases\\.ssp; error: "));
        m_dialog->show();
        QCOMPARE(m_dialog->findTextComboBox()->count(), 0);

        // The search goes on all the same.
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(
                "^Cannot create user saved search phrases file: .*/phrases\\.ssp; error: "));
        QSignalSpy finds(m_dialog.get(), &FindDialog::findPressed);
        m_dialog->findTextComboBox()->setEditText(QStringLiteral("lamps"));
        m_dialog->findButton()->click();
        // The signal and the text must still arrive although the history could not be saved.
        QCOMPARE(finds.size(), 1);
        QCOMPARE(m_dialog->findText(), QStringLiteral("lamps"));
    }

    void cancelHides()
    {
        m_dialog->show();
        QVERIFY(m_dialog->isVisible());
        // Picks the second MButton among the dialog's children, so the index depends on the order
        // in which the dialog creates its buttons.
        m_dialog->findChildren<MButton*>().at(1)->click();
        QVERIFY(!m_dialog->isVisible());
    }

private:
    // Asking for the path also creates the folder, so the file can be opened for writing. A
    // failing check here returns only from this helper, while the calling test is marked as failed
    // and runs on.
    static void writePhrasesFile(const QByteArray& content)
    {
        QFile file(FindDialog::savedPhrasesFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    static QByteArray readPhrasesFile()
    {
        QFile file(FindDialog::savedPhrasesFilePath());
        // The marker makes a failed open visible in the comparison, where an empty result could
        // pass for an empty file.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("(unreadable)");
        return file.readAll();
    }

    // Replaced in init and released in cleanup, so no state of the dialog passes from one test to
    // the next.
    std::unique_ptr<FindDialog> m_dialog;
};

// Supplies the main function with the application object that widgets need.
QTEST_MAIN(VisitorFindDialogTest)
#include "tst_visitor_find_dialog.moc"
