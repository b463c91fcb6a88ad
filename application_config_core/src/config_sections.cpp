/*
 * Implements an owning set of sections with at most one section per class name, kept sorted by
 * that name. Copies are deep, and equality goes pair by pair, which works because of the common
 * order. Loading and saving give each section its own group below the holder's group and go
 * through one SettingsAccess for the whole set.
 */
#include "config_sections.h"

#include "config_section.h"
#include "impl/settings_access.h"
#include "xml_util/xml_content.h"

#include <QMap>

#include <algorithm>
#include <utility>

using application_config_core_impl::SettingsAccess;

namespace {

QString sectionGroup(const QString& group, const ConfigSection& section)
{
    // For the holder "common_configs" and a section named "general" this gives
    // "common_configs/general".
    return group + QLatin1Char('/') + section.sectionName();
}

QList<ConfigSection*> clonesOf(const QList<ConfigSection*>& sections)
{
    QList<ConfigSection*> clones;
    clones.reserve(sections.size());
    for (const ConfigSection* section : sections)
        clones.append(section->clone());
    return clones;
}

} // namespace

// Takes ownership of the sections passed in, which must therefore be separate heap objects. Of two
// with the same class name the first is kept and the later one deleted.
ConfigSections::ConfigSections(const QList<ConfigSection*>& sections)
{
    // QMap orders QString keys by their UTF-16 code units.
    QMap<QString, ConfigSection*> byClassName;
    for (ConfigSection* section : sections) {
        const QString& className = section->configSectionClassName();
        if (byClassName.contains(className))
            delete section;
        else
            byClassName.insert(className, section);
    }
    // values() follows the key order, so two sets with the same classes line up whatever the order
    // of registration.
    m_sections = byClassName.values();
}

ConfigSections::ConfigSections(const ConfigSections& other)
    : m_sections(clonesOf(other.m_sections))
{}

ConfigSections& ConfigSections::operator=(const ConfigSections& other)
{
    // Without this test, assigning a set to itself would delete the sections before they could be
    // cloned.
    if (this != &other) {
        clear();
        m_sections = clonesOf(other.m_sections);
    }
    return *this;
}

ConfigSections::ConfigSections(ConfigSections&& other) noexcept
    : m_sections(std::exchange(other.m_sections, {}))
{}

ConfigSections& ConfigSections::operator=(ConfigSections&& other) noexcept
{
    if (this != &other) {
        clear();
        // Leaves the source empty, so each section has one owner and is deleted once.
        m_sections = std::exchange(other.m_sections, {});
    }
    return *this;
}

ConfigSections::~ConfigSections()
{
    clear();
}

bool ConfigSections::operator==(const ConfigSections& other) const
{
    // Taking both end iterators makes sets of different length unequal instead of reading past the
    // shorter one.
    return std::equal(m_sections.begin(), m_sections.end(), other.m_sections.begin(),
                      other.m_sections.end(),
                      [](const ConfigSection* a, const ConfigSection* b) { return a->equals(*b); });
}

// The section stays owned by the set. The pointer is not const, which lets copyTo overwrite the
// values in place.
ConfigSection* ConfigSections::findByClassName(const QString& className) const
{
    for (ConfigSection* section : m_sections) {
        if (section->configSectionClassName() == className)
            return section;
    }
    return nullptr;
}

ConfigSections ConfigSections::merged(const ConfigSections& base, const ConfigSections& other)
{
    QList<ConfigSection*> clones = clonesOf(base.m_sections);
    for (const ConfigSection* section : other.m_sections) {
        // For a class in both sets the base wins with its present values: base A, B and other B, C
        // give A and B from the base and C from the other. Both inputs stay unchanged, since only
        // clones go into the result.
        if (!base.findByClassName(section->configSectionClassName()))
            clones.append(section->clone());
    }
    return ConfigSections(clones);
}

void ConfigSections::clear()
{
    qDeleteAll(m_sections);
    m_sections.clear();
}

void ConfigSections::writeXml(XmlContent& xml) const
{
    xml.openTag(QStringLiteral("config-sections"));
    for (const ConfigSection* section : m_sections)
        section->writeXml(xml);
    xml.closeTag();
}

void ConfigSections::loadFromSettings(const QString& group, ConfigSections& sections)
{
    SettingsAccess access(SettingsAccess::ForReading);
    access.checkReadable();
    // A section whose group is missing gets an empty tree, from which load sets its defaults.
    for (ConfigSection* section : sections.m_sections)
        section->load(
            ConfigSectionData::readFromSettings(sectionGroup(group, *section), access.settings()));
}

void ConfigSections::saveToSettings(const QString& group, const ConfigSections& sections)
{
    SettingsAccess access(SettingsAccess::ForWriting);
    // Groups are compared and written one by one, so a change in one section leaves the groups of
    // the others alone. Groups of classes that are not in this set are not touched.
    for (const ConfigSection* section : sections.m_sections)
        section->save().writeToSettings(sectionGroup(group, *section), access.settings());
}
