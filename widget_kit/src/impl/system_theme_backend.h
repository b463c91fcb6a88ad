#pragma once

#include <QObject>

namespace widget_kit_impl {

// Where the system theme comes from. Reports arrive on the back end's thread.
class SystemThemeBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual bool isDarkTheme() const = 0;

signals:
    // The system reported its theme; it may be the theme it had before.
    void darkThemeReported(bool isDarkTheme);
};

} // namespace widget_kit_impl
