#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSettings;
class XmlContent;

// The key/value text tree one settings section saves and loads. Values are
// texts with fixed encodings: booleans "TRUE"/"FALSE", decimal integers, lists
// as a child holding "Size" and the items "0" to "n-1", records as children.
// A key with "/" given to the string, bool and int accessors addresses a child
// ("newVisitor/playSound"); child(), getChild() and the list functions take
// names whole. Unreadable values log a critical line and yield the default.
class ConfigSectionData
{
public:
    ConfigSectionData() = default;
    ConfigSectionData(const ConfigSectionData& other);
    ConfigSectionData& operator=(const ConfigSectionData& other);
    ~ConfigSectionData();

    bool findString(const QString& key, QString& value) const;
    QString getString(const QString& key, const QString& defaultValue) const;
    bool getBool(const QString& key, bool defaultValue) const;
    int getInt(const QString& key, int defaultValue) const;
    // Leaves `list` unchanged unless the whole list is there.
    bool findStringList(const QString& key, QStringList& list) const;
    QStringList getStringList(const QString& key, const QStringList& defaultValue) const;

    // A key set again keeps its place; new keys are appended.
    void setString(const QString& key, const QString& value);
    void setBool(const QString& key, bool value);
    void setInt(const QString& key, int value);
    void setInt64(const QString& key, qint64 value);
    void setStringList(const QString& key, const QStringList& list);

    // The child of exactly that name, appended empty when missing.
    ConfigSectionData& child(const QString& name);
    ConfigSectionData getChild(const QString& name, const ConfigSectionData& defaultNode) const;

    const QList<QPair<QString, QString>>& pairs() const { return m_pairs; }
    QStringList childNames() const;
    bool isEmpty() const { return m_pairs.isEmpty() && m_children.empty(); }

    // Password values come out as "******".
    void writeXml(XmlContent& xml) const;

    // `group` is a path from the store's root; a missing group gives an empty tree.
    static ConfigSectionData readFromSettings(const QString& group, QSettings& settings);
    // Replaces the whole group, so keys the tree no longer has leave the store.
    void writeToSettings(const QString& group, QSettings& settings) const;

private:
    struct Child
    {
        QString name;
        std::unique_ptr<ConfigSectionData> node;
    };

    const ConfigSectionData* findChild(const QString& name) const;
    // Every value with its key path from this node, as the store lists them.
    void collectEntries(const QString& prefix, QList<QPair<QString, QString>>& entries) const;
    void writeEntries(QSettings& settings) const;

    QList<QPair<QString, QString>> m_pairs;
    std::vector<Child> m_children;
};
