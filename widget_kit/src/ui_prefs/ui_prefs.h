#pragma once

#include <QString>
#include <QVariant>

class QSize;
class QWidget;

// One location of user-interface preferences in the settings store: under
// profile/<profile>/UiPrefs/<name>, or common/UiPrefs/<name> without profile.
// Every call opens the store anew; nothing is cached.
class UiPrefs
{
public:
    UiPrefs(const QString& profileName, const QString& name);

    const QString& profileName() const { return m_profileName; }
    const QString& name() const { return m_name; }
    // The settings group of the location.
    QString group() const;

    QVariant value(const QString& key, const QVariant& defaultValue) const;
    bool boolValue(const QString& key, bool defaultValue) const;
    int intValue(const QString& key, int defaultValue) const;
    QString stringValue(const QString& key, const QString& defaultValue) const;

    void setValue(const QString& key, const QVariant& value) const;
    void setBoolValue(const QString& key, bool value) const;
    void setIntValue(const QString& key, int value) const;
    void setStringValue(const QString& key, const QString& value) const;

    // The stored geometry fitted to the screen it lies on; centred on the
    // primary screen when stored on none, or in the default size when none
    // is stored. Sizes already scaled for the window's DPI.
    void restoreGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* window) const;
    void saveGeometry(QWidget* window) const;

private:
    QString m_profileName;
    QString m_name;
};
