/*
 * Exercises ConfigSections, an owning set of polymorphic sections ordered by class name, and the
 * way a section finds its counterpart in such a set. Sections are handed over as new objects or
 * clones, then looked up, copied, merged, printed as XML, or saved to and loaded from QSettings
 * under a holder key. NamedSection serves the tests of order and ownership, while the ready-made
 * test sections serve those that call getFrom and copyTo. The storage tests share one settings
 * file, so each prepares the state it depends on, and the last two remove the file or its folder
 * first.
 */
#include "config_section.h"
#include "config_sections.h"
#include "config_test_sections.h"
#include "message_recorder.h"
#include "xml_util/xml_content.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

namespace {

// A section whose class name is chosen at run time; counts its deletions.
class NamedSection : public ConfigSection
{
public:
    explicit NamedSection(const QString& className, int value = 0)
        : ConfigSection(className.toLower())
        , m_className(className)
        , m_value(value)
    {}
    // The counter is shared by all instances and never resets itself, so a test has to zero it
    // before the deletions it wants to count.
    ~NamedSection() override { ++s_deleted; }

    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setInt(QStringLiteral("value"), m_value);
        return data;
    }
    // A missing value loads as 0 instead of keeping the old number.
    void load(const ConfigSectionData& data) override
    {
        m_value = data.getInt(QStringLiteral("value"), 0);
    }
    const QString& configSectionClassName() const override { return m_className; }
    // The implicit copy constructor takes over both name and value. The caller owns the new
    // object.
    ConfigSection* clone() const override { return new NamedSection(*this); }
    // The cast is unchecked, so other must be a NamedSection. Its value is taken over, while this
    // section keeps its own class name.
    void copyFrom(const ConfigSection& other) override
    {
        m_value = static_cast<const NamedSection&>(other).m_value;
    }
    // Compares the value alone and has the same precondition on the type as copyFrom.
    bool equals(const ConfigSection& other) const override
    {
        return m_value == static_cast<const NamedSection&>(other).m_value;
    }

    QString m_className;
    int m_value;
    static inline int s_deleted = 0;
};

QStringList classNames(const ConfigSections& sections)
{
    QStringList names;
    for (const ConfigSection* section : sections.sections())
        names.append(section->configSectionClassName());
    return names;
}

// Returns the permission bits of a path, or -1 if stat fails, which no expected mode equals. The
// mask 07777 removes the file type: a folder with st_mode 040700 gives 0700.
int modeOf(const QString& path)
{
    struct stat info;
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// The class must be present in the set and be a NamedSection: findByClassName gives null for an
// unknown name, and the result is dereferenced unchecked.
int valueOf(const ConfigSections& sections, const QString& className)
{
    return static_cast<const NamedSection*>(sections.findByClassName(className))->m_value;
}

} // namespace

class TestConfigSections : public QObject
{
    Q_OBJECT

private slots:
    // These names decide which file a default-constructed QSettings opens, so they must be set
    // before the first storage test. The application name differs from that of the other test
    // program, which keeps the two stores apart.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("config_sections"));
    }

    void buildsASetInOrdinalClassNameOrder()
    {
        // The value 2 marks the duplicate. It stands last in the list below, so the GeneralConfig
        // with value 1 is the one to stay.
        auto* secondGeneral = new NamedSection(QStringLiteral("GeneralConfig"), 2);
        NamedSection::s_deleted = 0;
        const ConfigSections sections({new NamedSection(QStringLiteral("ViewConfig")),
                                       new NamedSection(QStringLiteral("GeneralConfig"), 1),
                                       new NamedSection(QStringLiteral("aConfig")),
                                       new NamedSection(QStringLiteral("CommonConfig")),
                                       secondGeneral});
        // Upper-case letters sort before lower-case ones.
        QCOMPARE(classNames(sections),
                 (QStringList{"CommonConfig", "GeneralConfig", "ViewConfig", "aConfig"}));
        // The set takes ownership of what it is given, including the duplicate it does not keep,
        // which it must delete at once.
        QCOMPARE(NamedSection::s_deleted, 1);
        QCOMPARE(valueOf(sections, QStringLiteral("GeneralConfig")), 1);
        // Lookup by class name is case-sensitive.
        QCOMPARE(sections.findByClassName(QStringLiteral("generalconfig")), nullptr);
    }

    void copiesCloneAndCompareByPosition()
    {
        ConfigSections sections(
            {new NamedSection(QStringLiteral("A"), 1), new NamedSection(QStringLiteral("B"), 2)});
        const ConfigSections copy(sections);
        ConfigSections assigned;
        assigned = sections;
        QVERIFY(copy == sections);
        // Equal sets hold different objects. With shared pointers, the change made next would
        // reach the copies, and both owners would delete the same section.
        QVERIFY(copy.sections().first() != sections.sections().first());

        static_cast<NamedSection*>(sections.findByClassName(QStringLiteral("B")))->m_value = 3;
        QVERIFY(copy != sections);
        QCOMPARE(valueOf(copy, QStringLiteral("B")), 2);
        QCOMPARE(valueOf(assigned, QStringLiteral("B")), 2);
        // Sets of different size are unequal, even though the first section of copy matches here.
        QVERIFY(ConfigSections({new NamedSection(QStringLiteral("A"), 1)}) != copy);
        QVERIFY(ConfigSections() == ConfigSections());
    }

    // The result holds every class found in either set. AlphaConfig exists in both, so the base's
    // count of 9 beats the prototype's 3, while LoginConfig comes from the prototypes with its
    // defaults. Both inputs stay as they were.
    void mergesWithTheBaseWinning()
    {
        AlphaConfig changed;
        changed.m_count = 9;
        const ConfigSections base({changed.clone()});
        const ConfigSections prototypes({new AlphaConfig, new LoginTestConfig});
        const ConfigSections result = ConfigSections::merged(base, prototypes);
        QCOMPARE(classNames(result), (QStringList{"AlphaConfig", "LoginConfig"}));
        QCOMPARE(AlphaConfig::getFrom(result).m_count, 9);
        QVERIFY(LoginTestConfig::getFrom(result).equals(LoginTestConfig()));
        QCOMPARE(base.size(), 1);
        QCOMPARE(AlphaConfig::getFrom(prototypes).m_count, 3);
    }

    void copyToFindsTheSectionOfItsClass()
    {
        ConfigSections sections({new AlphaConfig, new BetaConfig});
        AlphaConfig alpha;
        alpha.m_text = QStringLiteral("changed");
        // copyTo looks up the section of the same class in the set and overwrites its contents, so
        // the set needs to hold such a section beforehand.
        alpha.copyTo(sections);
        QCOMPARE(AlphaConfig::getFrom(sections).m_text, QStringLiteral("changed"));

        ConfigSections withoutLogin(sections);
        QTest::ignoreMessage(QtCriticalMsg,
                             "\"ConfigSection type is not registered: LoginConfig. Use "
                             "ApplicationConfig::register* methods to register this ConfigSection "
                             "type.\"");
        // Without a LoginConfig in the set, copyTo logs and changes nothing. It does not add the
        // section, as the comparison with the original set shows.
        LoginTestConfig().copyTo(withoutLogin);
        QVERIFY(withoutLogin == sections);
    }

    void getFromWithoutTheClassGivesOneDefaultInstance()
    {
        const ConfigSections empty;
        MessageRecorder counter;
        const QByteArray line = "\"ConfigSection not found by configSectionClassName=AlphaConfig\"";
        // One ignoreMessage call covers one message. Both failed lookups log, so the line is
        // announced twice.
        QTest::ignoreMessage(QtCriticalMsg, line.constData());
        QTest::ignoreMessage(QtCriticalMsg, line.constData());
        const AlphaConfig& first = AlphaConfig::getFrom(empty);
        // The temporary set is gone after this statement. The reference stays usable because a
        // failed lookup refers to the shared default instance, not to anything inside the set.
        const AlphaConfig& second = AlphaConfig::getFrom(ConfigSections({new BetaConfig}));
        QCOMPARE(&first, &second);
        QVERIFY(first.equals(AlphaConfig()));
        QCOMPARE(counter.criticals(), 2);
        // Logged where the lookup was made, not inside the library.
        QVERIFY(counter.lastCriticalFile().endsWith("tst_config_sections.cpp"));
    }

    // A successful lookup returns the set's own section without copying it, so the reference lives
    // no longer than the set.
    void getFromPointsIntoTheSet()
    {
        const ConfigSections sections({new BetaConfig, new AlphaConfig});
        MessageRecorder counter;
        QCOMPARE(&AlphaConfig::getFrom(sections), sections.findByClassName("AlphaConfig"));
        QCOMPARE(counter.criticals(), 0);
    }

    void writesXmlInSetOrderWithPasswordsMasked()
    {
        LoginTestConfig login;
        login.m_login = QStringLiteral("op");
        login.m_password = QStringLiteral("secret");
        ProxyTestConfig proxy;
        proxy.m_host = QStringLiteral("proxy.quillmere.example");
        proxy.m_password = QStringLiteral("secret2");
        // The sections are passed in reverse on purpose: the output follows the set's class name
        // order, not the order of this list. BetaConfig therefore comes first in the expected
        // text.
        const ConfigSections sections({proxy.clone(), login.clone(), new BetaConfig});
        XmlContent xml;
        sections.writeXml(xml);
        QCOMPARE(xml.text(),
                 QStringLiteral("<config-sections>\r\n"
                                "\t<subsystem-config>\r\n"
                                "\t\t<m_level>1</m_level>\r\n"
                                "\t</subsystem-config>\r\n"
                                "\t<subsystem-config>\r\n"
                                "\t\t<m_szOperatorLogin>op</m_szOperatorLogin>\r\n"
                                "\t\t<m_szOperatorPassword>******</m_szOperatorPassword>\r\n"
                                "\t</subsystem-config>\r\n"
                                "\t<subsystem-config>\r\n"
                                "\t\t<m_proxyHost>proxy.quillmere.example</m_proxyHost>\r\n"
                                "\t\t<m_proxyUserPasswd>******</m_proxyUserPasswd>\r\n"
                                "\t</subsystem-config>\r\n"
                                "</config-sections>\r\n"));

        // The store keeps what save() produced.
        ConfigSections::saveToSettings(QStringLiteral("xml"), sections);
        const QString stored =
            QSettings().value(QStringLiteral("xml/login/m_szOperatorPassword")).toString();
        // Masking belongs to the XML output. The store receives the text that save() makes of the
        // password, and that text must be convertible back, since savesAndLoadsASet expects to
        // load the original password.
        QCOMPARE(stored, login.save().getString(QStringLiteral("m_szOperatorPassword"), {}));
        QVERIFY(stored != QLatin1String("secret"));
    }

    void savesAndLoadsASet()
    {
        AlphaConfig alpha;
        alpha.m_bFlag = true;
        alpha.m_items = QStringList{"x", "y"};
        alpha.m_playSound = false;
        LoginTestConfig login;
        login.m_password = QStringLiteral("p w");
        ConfigSections::saveToSettings(QStringLiteral("holder"),
                                       ConfigSections({alpha.clone(), login.clone()}));
        QCOMPARE(QSettings().value(QStringLiteral("holder/alpha/newVisitor/playSound")).toString(),
                 QStringLiteral("FALSE"));

        // Loading fills sections that are already in the set, so it must contain one of each class
        // to be read.
        ConfigSections loaded({new AlphaConfig, new LoginTestConfig, new BetaConfig});
        BetaConfig beta;
        // 7 differs from the default of 1. Loading must reset a section that has nothing stored,
        // not skip it, or the 7 would remain.
        beta.m_level = 7;
        beta.copyTo(loaded);
        ConfigSections::loadFromSettings(QStringLiteral("holder"), loaded);
        QVERIFY(AlphaConfig::getFrom(loaded) == alpha);
        QCOMPARE(LoginTestConfig::getFrom(loaded).m_password, QStringLiteral("p w"));
        // Nothing stored: the defaults.
        QCOMPARE(BetaConfig::getFrom(loaded).m_level, 1);
    }

    // Every write replaces the store file: a start that saves what is stored
    // already must not rewrite (and flush) it.
    void anUnchangedSetLeavesTheStoreAlone()
    {
        const QString file = QSettings().fileName();
        // Gives the inode number of the store file, or 0 if it cannot be examined. A replaced file
        // has a new inode, so comparing numbers detects a rewrite even when the contents are the
        // same.
        const auto inode = [&file] {
            struct stat status
            {};
            return stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
        };
        AlphaConfig alpha;
        alpha.m_text = QStringLiteral("first");
        alpha.m_items = {QStringLiteral("a"), QStringLiteral("b")};
        ConfigSections::saveToSettings(QStringLiteral("holder"),
                                       ConfigSections({alpha.clone(), new BetaConfig}));
        const ino_t before = inode();
        QVERIFY(before != 0);

        // The sections are new objects with the same contents, so the decision not to write has to
        // rest on the stored values and not on object identity.
        ConfigSections::saveToSettings(QStringLiteral("holder"),
                                       ConfigSections({alpha.clone(), new BetaConfig}));
        QCOMPARE(inode(), before);

        alpha.m_text = QStringLiteral("second");
        // The text differs and BetaConfig is left out, so this save has to write. Loading
        // afterwards confirms that the new file holds the new text.
        ConfigSections::saveToSettings(QStringLiteral("holder"), ConfigSections({alpha.clone()}));
        QVERIFY(inode() != before);
        ConfigSections loaded({new AlphaConfig});
        ConfigSections::loadFromSettings(QStringLiteral("holder"), loaded);
        QCOMPARE(AlphaConfig::getFrom(loaded).m_text, QStringLiteral("second"));
    }

    void keepsTheStorePrivate()
    {
        // Under mask 022 a new folder would normally get 0755 and a new file 0644. The expected
        // 0700 and 0600 can then come only from the saving code, not from the mask the tests were
        // started with.
        const mode_t oldMask = umask(022);
        const QString file = QSettings().fileName();
        const QString folder = QFileInfo(file).absolutePath();
        // Removing the folder makes the next save create both folder and file, which covers the
        // modes on creation.
        QVERIFY(QDir(folder).removeRecursively());

        ConfigSections::saveToSettings(QStringLiteral("holder"), ConfigSections({new BetaConfig}));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(file), 0600);

        // Opens up the existing store, so that the next save has to tighten the modes of a folder
        // and file it did not create.
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        QCOMPARE(chmod(QFile::encodeName(file).constData(), 0644), 0);
        // Saves a different section than before, because a set that matches the store would not be
        // written.
        ConfigSections::saveToSettings(QStringLiteral("holder"), ConfigSections({new AlphaConfig}));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(file), 0600);
        // The mask belongs to the whole process, so it is put back for the tests that follow.
        umask(oldMask);
    }

    void logsAStoreThatCannotBeWritten()
    {
        const QString file = QSettings().fileName();
        QFile::remove(file);
        // A folder in place of the file makes the store impossible to open for writing. This does
        // not depend on permissions, which would not stop a test run as root.
        QVERIFY(QDir().mkpath(file));
        // The path varies between machines, so a pattern stands in for it. Status 1 is
        // QSettings::AccessError.
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("^Cannot write the settings store \".*\" status 1$"));
        ConfigSections::saveToSettings(QStringLiteral("holder"), ConfigSections({new BetaConfig}));
        // rmdir succeeds on an empty folder only, so this also checks that the failed save left
        // nothing inside. It clears the path for the next run.
        QVERIFY(QDir().rmdir(file));
    }
};

// Runs the private slots in the order of their declaration, with a QCoreApplication but no GUI.
QTEST_GUILESS_MAIN(TestConfigSections)
#include "tst_config_sections.moc"
