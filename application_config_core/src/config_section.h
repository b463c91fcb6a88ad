#pragma once

#include "config_section_data.h"

#include <QString>

#include <source_location>

class ApplicationConfig;
class ConfigSections;
class Profile;
class XmlContent;

// One settings section: a small value class whose members are written into a
// ConfigSectionData tree (save) and read back (load), each member with its own
// default. The store keeps a section's tree in the group named sectionName()
// under its holder ("common_configs" or the profile's group).
//
// A concrete section derives from ProfileConfigSection<Self> (registered per
// profile) or ApplicationWideConfigSection<Self> (registered application-wide),
// which supply clone, copyFrom, equals, configSectionClassName and the getFrom
// lookups; the class itself writes save, load and operator==:
//
//   class GeneralConfig : public ProfileConfigSection<GeneralConfig>
//   {
//   public:
//       // The lookup key: a process-wide constant, usually the class name.
//       static const QString& staticConfigSectionClassName();
//       GeneralConfig() : ProfileConfigSection("general") { load(ConfigSectionData()); }
//       ConfigSectionData save() const override;
//       void load(const ConfigSectionData& data) override;  // the only place of defaults
//       bool operator==(const GeneralConfig&) const = default;
//       bool m_bAutostart;
//   };
//
// Reading: GeneralConfig::getFrom(profile).m_bAutostart. The reference points
// into the profile's set and lives until that set is next replaced: copy what
// you keep. Changing: copy the section, change the copy, copy.saveTo(profile).
// Registration: the configuration root hands one default-constructed section of
// each class to ApplicationConfig::registerCommonConfigSections or
// registerProfileConfigSections; a module that starts later registers its own
// with registerProfileConfigSection.
class ConfigSection
{
public:
    explicit ConfigSection(const QString& sectionName);
    virtual ~ConfigSection();

    virtual ConfigSectionData save() const = 0;
    // Members whose keys are missing or unreadable take their defaults.
    virtual void load(const ConfigSectionData& data) = 0;
    virtual const QString& configSectionClassName() const = 0;
    // Owned by the caller.
    virtual ConfigSection* clone() const = 0;
    // Both take a section of the same class.
    virtual void copyFrom(const ConfigSection& other) = 0;
    virtual bool equals(const ConfigSection& other) const = 0;

    const QString& sectionName() const { return m_sectionName; }

    // Copies this section's values into the target's section of the same class.
    void copyTo(ConfigSections& target) const;
    // Stores the section at once; profileUpdated / configUpdated follow on the
    // next pass of the event loop.
    void saveTo(Profile* profile) const;
    void saveTo(ApplicationConfig* config) const;

    void writeXml(XmlContent& xml) const;

protected:
    ConfigSection(const ConfigSection&) = default;
    ConfigSection& operator=(const ConfigSection&) = default;

    // The section of that class in the set, or null after the critical line
    // "ConfigSection not found by configSectionClassName=..." logged with the
    // caller's location.
    static const ConfigSection* findForLookup(const ConfigSections& sections,
                                              const QString& className,
                                              const std::source_location& location);
    static const ConfigSections& sectionsOf(const Profile* profile);
    static const ConfigSections& sectionsOf(const ApplicationConfig* config);
    static void logCopyFromOtherClass(const ConfigSection& target, const ConfigSection& source);

private:
    QString m_sectionName;
};

// The class-bound half of the contract; Self needs a default constructor,
// operator== and a static staticConfigSectionClassName().
template <typename Self>
class ConfigSectionOf : public ConfigSection
{
public:
    using ConfigSection::ConfigSection;

    const QString& configSectionClassName() const override
    {
        return Self::staticConfigSectionClassName();
    }

    ConfigSection* clone() const override { return new Self(static_cast<const Self&>(*this)); }

    void copyFrom(const ConfigSection& other) override
    {
        if (const auto* source = dynamic_cast<const Self*>(&other))
            static_cast<Self&>(*this) = *source;
        else
            logCopyFromOtherClass(*this, other);
    }

    bool equals(const ConfigSection& other) const override
    {
        const auto* that = dynamic_cast<const Self*>(&other);
        return that && static_cast<const Self&>(*this) == *that;
    }

    // Lets Self default its operator==.
    bool operator==(const ConfigSectionOf& other) const
    {
        return sectionName() == other.sectionName();
    }

    // The section of this class in the set; when there is none, a critical
    // line and the class's default instance (built on the first miss, never changed).
    static const Self&
    getFrom(const ConfigSections& sections,
            const std::source_location& location = std::source_location::current())
    {
        const ConfigSection* found =
            findForLookup(sections, Self::staticConfigSectionClassName(), location);
        // A class-name clash must not hand out another class's members.
        if (const auto* section = dynamic_cast<const Self*>(found))
            return *section;
        static const Self defaultInstance;
        return defaultInstance;
    }
};

template <typename Self>
class ProfileConfigSection : public ConfigSectionOf<Self>
{
public:
    using ConfigSectionOf<Self>::ConfigSectionOf;
    using ConfigSectionOf<Self>::getFrom;

    static const Self&
    getFrom(const Profile* profile,
            const std::source_location& location = std::source_location::current())
    {
        return getFrom(ConfigSection::sectionsOf(profile), location);
    }
};

template <typename Self>
class ApplicationWideConfigSection : public ConfigSectionOf<Self>
{
public:
    using ConfigSectionOf<Self>::ConfigSectionOf;
    using ConfigSectionOf<Self>::getFrom;

    static const Self&
    getFrom(const ApplicationConfig* config,
            const std::source_location& location = std::source_location::current())
    {
        return getFrom(ConfigSection::sectionsOf(config), location);
    }
};
