#pragma once

#include <QList>
#include <QString>

class ConfigSection;
class XmlContent;

// An owning set of sections, at most one per class name, always in ascending
// ordinal order of class names: two sets of the same classes hold them at the
// same positions. Copies clone every section.
class ConfigSections
{
public:
    ConfigSections() = default;
    // Takes ownership of every section; of two sections of one class the first
    // is kept and the later one deleted.
    explicit ConfigSections(const QList<ConfigSection*>& sections);
    ConfigSections(const ConfigSections& other);
    ConfigSections& operator=(const ConfigSections& other);
    ConfigSections(ConfigSections&& other) noexcept;
    ConfigSections& operator=(ConfigSections&& other) noexcept;
    ~ConfigSections();

    // Pairs the sections by position.
    bool operator==(const ConfigSections& other) const;
    bool operator!=(const ConfigSections& other) const { return !(*this == other); }

    const QList<ConfigSection*>& sections() const { return m_sections; }
    qsizetype size() const { return m_sections.size(); }
    ConfigSection* findByClassName(const QString& className) const;

    // Clones of `base` plus clones of those classes of `other` that base lacks.
    static ConfigSections merged(const ConfigSections& base, const ConfigSections& other);

    void clear();
    void writeXml(XmlContent& xml) const;

    // `group` holds one subgroup per section, named by sectionName(). Loading a
    // section that has nothing stored gives its defaults.
    static void loadFromSettings(const QString& group, ConfigSections& sections);
    static void saveToSettings(const QString& group, const ConfigSections& sections);

private:
    QList<ConfigSection*> m_sections;
};
