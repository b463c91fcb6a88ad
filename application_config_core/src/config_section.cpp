/*
 * Carries a section's values back to the profile or configuration that holds it, and supplies the
 * non-template helpers behind the getFrom lookups. Saving works on whole sets: the holder's set is
 * copied, the section of the same class in the copy is overwritten, and the set goes back to the
 * holder. The other sections thus return with the values they had when the copy was taken.
 */
#include "config_section.h"

#include "application_config.h"
#include "config_sections.h"
#include "profile.h"
#include "xml_util/xml_content.h"

#include <QDebug>
#include <QMessageLogger>

ConfigSection::ConfigSection(const QString& sectionName)
    : m_sectionName(sectionName)
{}

ConfigSection::~ConfigSection() = default;

void ConfigSection::copyTo(ConfigSections& target) const
{
    ConfigSection* section = target.findByClassName(configSectionClassName());
    // A class that is not registered is not added: the target stays as it was and only the log
    // tells of it.
    if (!section) {
        qCritical() << (QLatin1String("ConfigSection type is not registered: ") +
                        configSectionClassName() +
                        QLatin1String(". Use ApplicationConfig::register* methods to register "
                                      "this ConfigSection type."));
        return;
    }
    section->copyFrom(*this);
}

void ConfigSection::saveTo(Profile* profile) const
{
    ConfigSections sections = profile->configSections();
    copyTo(sections);
    profile->setConfigSections(sections);
}

void ConfigSection::saveTo(ApplicationConfig* config) const
{
    // A deep copy, so the holder can still compare the new set with its own. When copyTo finds no
    // section of this class, the copy stays equal and setCommonConfigSections neither stores nor
    // signals.
    ConfigSections sections = config->commonConfigSections();
    copyTo(sections);
    config->setCommonConfigSections(sections);
}

void ConfigSection::writeXml(XmlContent& xml) const
{
    xml.openTag(QStringLiteral("subsystem-config"));
    save().writeXml(xml);
    xml.closeTag();
}

const ConfigSection* ConfigSection::findForLookup(const ConfigSections& sections,
                                                  const QString& className,
                                                  const std::source_location& location)
{
    const ConfigSection* section = sections.findByClassName(className);
    if (!section) {
        // Logs under the location passed in, by default that of the getFrom call, so the message
        // points at the code that asked for the section.
        QMessageLogger(location.file_name(), int(location.line()), location.function_name())
                .critical()
            << (QLatin1String("ConfigSection not found by configSectionClassName=") + className);
    }
    return section;
}

// Defined here because the header only declares Profile and ApplicationConfig, while its templates
// need their sets.
const ConfigSections& ConfigSection::sectionsOf(const Profile* profile)
{
    return profile->configSections();
}

const ConfigSections& ConfigSection::sectionsOf(const ApplicationConfig* config)
{
    return config->commonConfigSections();
}

void ConfigSection::logCopyFromOtherClass(const ConfigSection& target, const ConfigSection& source)
{
    qCritical() << "Cannot copy" << source.configSectionClassName() << "into"
                << target.configSectionClassName();
}
