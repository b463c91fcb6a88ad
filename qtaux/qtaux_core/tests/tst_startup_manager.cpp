/*
 * Proves that an autostart entry can be read back to exactly the program path it was built from,
 * and that switching autostart on and off leaves one file or none. The data-driven test builds an
 * entry in memory for each awkward path, splits it into lines, picks out single keys and undoes
 * both layers of Exec encoding. The other test works on the real autostart folder below the
 * configuration location and expects to find no other files there.
 */
#include "impl/startup_manager_linux_impl.h"
#include "startup_manager/startup_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using qtaux_core_impl::StartupManagerLinuxImpl;

namespace {

// Reads an Exec value back the way a desktop environment does: string escapes first,
// then the quoting of arguments. A field code or a broken quote gives {"<invalid>"}.
QStringList parseExec(const QString& value)
{
    const QStringList invalid{"<invalid>"};
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            unescaped += value[i];
            continue;
        }
        // The index steps onto the escaped character here and the loop then steps past it. A
        // backslash at the very end has nothing to escape, so the value is invalid.
        if (++i == value.size())
            return invalid;
        const QChar c = value[i];
        // An unlisted escape stands for the character itself. Four backslashes in the file
        // therefore become two here, and one once the quoting pass below has run.
        unescaped += c == u's'   ? u' '
                     : c == u'n' ? u'\n'
                     : c == u't' ? u'\t'
                     : c == u'r' ? u'\r'
                                 : c;
    }
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    // Tells an empty quoted argument from no argument at all: "" yields an empty string, while a
    // run of spaces yields nothing.
    bool inArgument = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        // Tested before the quote state, so a percent sign must be doubled inside quotes too:
        // 100%%u reads as 100%u, while 100%u is a field code and invalid.
        if (c == u'%') {
            if (i + 1 == unescaped.size() || unescaped[i + 1] != u'%')
                return invalid;
            current += c;
            ++i;
            inArgument = true;
        } else if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\') {
                if (++i == unescaped.size())
                    return invalid;
                current += unescaped[i];
            } else {
                current += c;
            }
        } else if (c == u'"') {
            inQuotes = inArgument = true;
        } else if (c == u' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inQuotes)
        return invalid;
    // The last argument has no space behind it, so it is added here.
    if (inArgument)
        arguments << current;
    return arguments;
}

QStringList entryLines(const QByteArray& entry)
{
    return QString::fromUtf8(entry).split(u'\n', Qt::SkipEmptyParts);
}

QString keyValue(const QStringList& lines, const QString& key)
{
    // A key must occur exactly once. Otherwise the count is returned, as in "<2 times>", which
    // fails the caller's comparison and shows why.
    QStringList values;
    for (const QString& line : lines) {
        if (line.startsWith(key + "="))
            values << line.mid(key.size() + 1);
    }
    return values.size() == 1 ? values.first() : QStringLiteral("<%1 times>").arg(values.size());
}

} // namespace

class StartupManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void execQuotesTheProgramPath_data()
    {
        QTest::addColumn<QString>("programPath");
        QTest::newRow("plain") << "/opt/quillmere/console";
        QTest::newRow("spaces") << "/home/a b/my console";
        QTest::newRow("double quote") << "/x/a\"b";
        QTest::newRow("single quote") << "/x/it's";
        QTest::newRow("shell expansions") << "/x/$(rm -rf ~)`id`$HOME";
        QTest::newRow("field codes") << "/x/100%u %f%%";
        QTest::newRow("backslashes") << "/x/a\\b\\\\c\\";
        // Written raw, this path would add a second Exec line, which keyValue would report as "<2
        // times>".
        QTest::newRow("line break") << "/x/a\nExec=/bin/evil";
        QTest::newRow("tab and return") << "/x/a\tb\rc";
        QTest::newRow("leading space") << " /x";
    }
    void execQuotesTheProgramPath()
    {
        QFETCH(QString, programPath);
        const QStringList lines = entryLines(StartupManagerLinuxImpl::desktopEntry(programPath));
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        QCOMPARE(keyValue(lines, "Type"), QStringLiteral("Application"));
        QCOMPARE(parseExec(keyValue(lines, "Exec")), QStringList({programPath, "--autostart"}));
    }

    void registeringTwiceLeavesOneEntry()
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
        QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        StartupManager::setAutostartEnabled(true);
        StartupManager::setAutostartEnabled(true);

        const QString name = QCoreApplication::applicationName();
        // The list must match exactly, hidden files included, so a second entry or a leftover
        // temporary file fails here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{name + ".desktop"});
        QFile file(folder + "/" + name + ".desktop");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = entryLines(file.readAll());
        QCOMPARE(keyValue(lines, "Name"), name);
        QCOMPARE(parseExec(keyValue(lines, "Exec")),
                 QStringList({QCoreApplication::applicationFilePath(), "--autostart"}));

        StartupManager::setAutostartEnabled(false);
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        StartupManager::setAutostartEnabled(false); // nothing to remove: silently nothing
        QVERIFY(QDir(folder).exists());
    }
};

// Creates a QCoreApplication, which applicationFilePath needs, without requiring a display.
QTEST_GUILESS_MAIN(StartupManagerTest)
#include "tst_startup_manager.moc"
