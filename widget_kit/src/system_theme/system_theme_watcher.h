#pragma once

#include <QObject>

#include <memory>

namespace widget_kit_impl {
class SystemThemeBackend;
}

// The process-wide observer of the system's light or dark application theme.
class SystemThemeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool darkTheme READ darkTheme)

public:
    // Created on first use with the desktop's back end and deleted when the
    // application object goes. While a watcher made with another back end
    // lives, it is the instance.
    static SystemThemeWatcher* instance();
    // Whether the system theme can be read and followed here.
    static bool isSupported();

    explicit SystemThemeWatcher(std::unique_ptr<widget_kit_impl::SystemThemeBackend> backend,
                                QObject* parent = nullptr);
    ~SystemThemeWatcher() override;

    // The system theme as the system last reported it; false where unsupported.
    bool darkTheme() const;

public slots:
    // Safe from any thread: darkThemeChanged follows on the watcher's thread.
    void emitDarkThemeChanged(bool isDarkTheme);

signals:
    // Once per change of the system theme.
    void darkThemeChanged(bool isDarkTheme);

private:
    void onBackendDarkThemeChanged(bool isDarkTheme);

    std::unique_ptr<widget_kit_impl::SystemThemeBackend> m_backend;
    bool m_lastDarkTheme = false;
};
