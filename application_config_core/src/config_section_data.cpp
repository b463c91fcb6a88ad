/*
 * Implements a tree of text values in which each node has an ordered list of key/value pairs and a
 * list of named children. The typed accessors convert to and from text and rest on findString and
 * setString, which walk down the tree along the "/" in a key. QSettings names nested keys in the
 * same way, so a stored group can be read into a tree and a tree compared with the store key by
 * key.
 */
#include "config_section_data.h"

#include "impl/password_keys.h"
#include "prime/string_util.h"
#include "xml_util/xml_content.h"

#include <QDebug>
#include <QSettings>

namespace {

const QLatin1String sizeKey("Size");

// Splits "head/rest" at the first "/"; false for a key without one.
bool splitChildKey(const QString& key, QString& head, QString& rest)
{
    // Only the first slash counts: "a/b/c" gives head "a" and rest "b/c", and the recursion in the
    // callers splits the rest again.
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    head = key.left(slash);
    rest = key.mid(slash + 1);
    return true;
}

} // namespace

// Children are held by unique_ptr, so they are cloned one by one; each clone copies its own
// children through this same constructor. The copy shares no node with the source.
ConfigSectionData::ConfigSectionData(const ConfigSectionData& other)
    : m_pairs(other.m_pairs)
{
    m_children.reserve(other.m_children.size());
    for (const Child& child : other.m_children)
        m_children.push_back(Child{child.name, std::make_unique<ConfigSectionData>(*child.node)});
}

ConfigSectionData& ConfigSectionData::operator=(const ConfigSectionData& other)
{
    if (this != &other) {
        // Copied in full before anything is replaced, because the source may be a node inside this
        // very tree and would be destroyed along with the old children.
        ConfigSectionData copy(other);
        m_pairs = std::move(copy.m_pairs);
        m_children = std::move(copy.m_children);
    }
    return *this;
}

ConfigSectionData::~ConfigSectionData() = default;

bool ConfigSectionData::findString(const QString& key, QString& value) const
{
    QString head;
    QString rest;
    if (splitChildKey(key, head, rest)) {
        const ConfigSectionData* node = findChild(head);
        // A missing child counts as a missing key. The lookup creates no nodes, and value stays
        // untouched on failure.
        return node && node->findString(rest, value);
    }
    for (const auto& pair : m_pairs) {
        if (pair.first == key) {
            value = pair.second;
            return true;
        }
    }
    return false;
}

QString ConfigSectionData::getString(const QString& key, const QString& defaultValue) const
{
    QString value;
    return findString(key, value) ? value : defaultValue;
}

bool ConfigSectionData::getBool(const QString& key, bool defaultValue) const
{
    QString value;
    if (!findString(key, value))
        return defaultValue;
    // Case and surrounding blanks do not matter: " true " is read as TRUE. Other texts, such as
    // "1", are logged and give the default.
    const QString text = value.trimmed().toUpper();
    if (text == QLatin1String("TRUE"))
        return true;
    if (text == QLatin1String("FALSE"))
        return false;
    qCritical() << "Invalid strValue:" << text << "; TRUE or FALSE expected.";
    return defaultValue;
}

int ConfigSectionData::getInt(const QString& key, int defaultValue) const
{
    QString value;
    // A missing key gives the default silently; only a text that is present but does not parse is
    // logged.
    if (!findString(key, value))
        return defaultValue;
    const QString text = value.trimmed();
    int result = 0;
    if (StringUtil::parseInt32(text, result))
        return result;
    qCritical() << "Cannot parse string" << text << "as "
                << "qint32"
                << " (found by name" << key << "); Default value will be returned:" << defaultValue
                << ".";
    return defaultValue;
}

bool ConfigSectionData::findStringList(const QString& key, QStringList& list) const
{
    const ConfigSectionData* node = findChild(key);
    if (!node)
        return false;
    // -1 stands for a missing or unreadable size and means there is no list. A size of 0 is a
    // valid empty list and returns true.
    const int size = node->getInt(sizeKey, -1);
    if (size == -1)
        return false;
    QStringList items;
    for (int i = 0; i < size; ++i) {
        QString item;
        // One missing item rejects the whole list: with Size 3 and only the items "0" and "1",
        // getStringList returns its default. The items are gathered apart from list, so that a
        // partial result does not reach the caller.
        if (!node->findString(QString::number(i), item))
            return false;
        items.append(item);
    }
    list = items;
    return true;
}

QStringList ConfigSectionData::getStringList(const QString& key,
                                             const QStringList& defaultValue) const
{
    QStringList list;
    return findStringList(key, list) ? list : defaultValue;
}

void ConfigSectionData::setString(const QString& key, const QString& value)
{
    QString head;
    QString rest;
    if (splitChildKey(key, head, rest)) {
        // Creates the child when needed: setting "newVisitor/playSound" on an empty tree appends
        // the child "newVisitor" and puts "playSound" into it.
        child(head).setString(rest, value);
        return;
    }
    for (auto& pair : m_pairs) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    m_pairs.append(qMakePair(key, value));
}

void ConfigSectionData::setBool(const QString& key, bool value)
{
    setString(key, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void ConfigSectionData::setInt(const QString& key, int value)
{
    setString(key, QString::number(value));
}

void ConfigSectionData::setInt64(const QString& key, qint64 value)
{
    setString(key, QString::number(value));
}

void ConfigSectionData::setStringList(const QString& key, const QStringList& list)
{
    ConfigSectionData& node = child(key);
    // Emptied first, or a shorter list would leave old items behind: going from three items to one
    // would keep the keys "1" and "2". The list "a", "b" is then held as Size=2, 0=a, 1=b.
    node = ConfigSectionData();
    node.setInt(sizeKey, int(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        node.setString(QString::number(i), list.at(i));
}

// The returned reference points to a heap node, so it stays valid when more children are appended.
// It ends when this tree is assigned to or destroyed.
ConfigSectionData& ConfigSectionData::child(const QString& name)
{
    for (Child& child : m_children) {
        if (child.name == name)
            return *child.node;
    }
    m_children.push_back(Child{name, std::make_unique<ConfigSectionData>()});
    return *m_children.back().node;
}

ConfigSectionData ConfigSectionData::getChild(const QString& name,
                                              const ConfigSectionData& defaultNode) const
{
    const ConfigSectionData* node = findChild(name);
    // Returns a copy: changes to it do not reach this tree, unlike those made through child().
    return node ? *node : defaultNode;
}

QStringList ConfigSectionData::childNames() const
{
    QStringList names;
    for (const Child& child : m_children)
        names.append(child.name);
    return names;
}

void ConfigSectionData::writeXml(XmlContent& xml) const
{
    for (const auto& pair : m_pairs) {
        // The test sees the key alone, without the names of the enclosing children.
        const bool isPassword = application_config_core_impl::isPasswordKey(pair.first);
        xml.addElement(pair.first,
                       isPassword ? application_config_core_impl::passwordMask() : pair.second);
    }
    for (const Child& child : m_children) {
        xml.openTag(child.name);
        child.node->writeXml(xml);
        xml.closeTag();
    }
}

ConfigSectionData ConfigSectionData::readFromSettings(const QString& group, QSettings& settings)
{
    ConfigSectionData data;
    settings.beginGroup(group);
    // allKeys also lists the keys of subgroups, as paths like "newVisitor/playSound", and
    // setString turns those paths back into children.
    const QStringList keys = settings.allKeys();
    for (const QString& key : keys)
        data.setString(key, settings.value(key).toString());
    settings.endGroup();
    return data;
}

void ConfigSectionData::writeToSettings(const QString& group, QSettings& settings) const
{
    // An unchanged group stays untouched: any change rewrites and flushes the whole store.
    QList<QPair<QString, QString>> entries;
    collectEntries(QString(), entries);
    settings.beginGroup(group);
    const QStringList storedKeys = settings.allKeys();
    // With equal counts, finding each entry in the store with the same text means that nothing
    // differs. The count catches keys the tree has dropped: with a and b stored and only a in the
    // tree, 2 is not 1 and the group is rewritten. The order of the keys plays no part.
    bool unchanged = storedKeys.size() == entries.size();
    for (qsizetype i = 0; unchanged && i < entries.size(); ++i) {
        const QVariant stored = settings.value(entries.at(i).first);
        // isValid tells a missing key from a stored empty text; both would give an empty string.
        unchanged = stored.isValid() && stored.toString() == entries.at(i).second;
    }
    settings.endGroup();
    if (unchanged)
        return;
    // Runs after endGroup, since remove takes its key relative to the current group. Removing
    // first also clears subgroups that the tree no longer has.
    settings.remove(group);
    settings.beginGroup(group);
    writeEntries(settings);
    settings.endGroup();
}

const ConfigSectionData* ConfigSectionData::findChild(const QString& name) const
{
    for (const Child& child : m_children) {
        if (child.name == name)
            return child.node.get();
    }
    return nullptr;
}

void ConfigSectionData::collectEntries(const QString& prefix,
                                       QList<QPair<QString, QString>>& entries) const
{
    for (const auto& pair : m_pairs)
        entries.append({prefix + pair.first, pair.second});
    // The prefix grows by one name per level, as in "newVisitor/", so the paths have the form that
    // allKeys returns.
    for (const Child& child : m_children)
        child.node->collectEntries(prefix + child.name + QLatin1Char('/'), entries);
}

void ConfigSectionData::writeEntries(QSettings& settings) const
{
    for (const auto& pair : m_pairs)
        settings.setValue(pair.first, pair.second);
    for (const Child& child : m_children) {
        // Nested groups give the same key paths as collectEntries builds; the two must agree, or
        // an unchanged group would look changed at each save.
        settings.beginGroup(child.name);
        child.node->writeEntries(settings);
        settings.endGroup();
    }
}
