#pragma once

#include "test_case/test_case_config_data.h"

#include <QObject>
#include <QString>

// The process-wide diagnostic overrides: a sectioned key/value text such as
//   [dispatchers]
//   host-a.example
//   [live_update]
//   checkUpdateIntervalInSeconds = 60
// read by paths "section/key". Used on the GUI thread only.
class TestCaseConfig : public QObject
{
    Q_OBJECT

public:
    // The program uses the one instance(); other objects serve tests.
    explicit TestCaseConfig(QObject* parent = nullptr);

    static TestCaseConfig* instance();

    // Emits changed() before returning when the parsed text differs from the current data.
    void setData(const QString& text);
    const TestCaseConfigData& data() const { return m_data; }

    // The section of exactly that name, else a null section.
    const TestCaseConfigSection& section(const QString& name) const;
    // "a/b/c" reads key "c" of section "a/b"; a path without "/" reads the unnamed section.
    QString value(const QString& path, const QString& defaultValue) const;
    int intValue(const QString& path, int defaultValue) const;

    static TestCaseConfigData parse(const QString& text);

signals:
    void changed();

private:
    TestCaseConfigData m_data;
};
