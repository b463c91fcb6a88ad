/*
 * Stores and reads interface preferences under a settings group made from the profile and the
 * preference name. The typed getters and setters all pass through value() and setValue(), which
 * open the settings for one access and select the group. Window geometry is one more value under
 * its own key; restoring it also corrects the size and position for the screens present now.
 */
#include "ui_prefs/ui_prefs.h"

#include "widget_util/widget_util.h"

#include "impl/settings_access.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

using application_config_core_impl::SettingsAccess;

UiPrefs::UiPrefs(const QString& profileName, const QString& name)
    : m_profileName(profileName)
    , m_name(name)
{}

// An empty profile and an empty name give "common/UiPrefs"; a name adds one more level below that.
QString UiPrefs::group() const
{
    // The store's own encoding of profile names, so "a/b" stays one profile.
    QString group = m_profileName.isEmpty()
                        ? QStringLiteral("common")
                        : application_config_core_impl::profileGroup(m_profileName);
    group += QStringLiteral("/UiPrefs");
    if (!m_name.isEmpty())
        group += QLatin1Char('/') + application_config_core_impl::encodeGroupName(m_name);
    return group;
}

QVariant UiPrefs::value(const QString& key, const QVariant& defaultValue) const
{
    SettingsAccess access(SettingsAccess::ForReading);
    access.settings().beginGroup(group());
    return access.settings().value(key, defaultValue);
}

bool UiPrefs::boolValue(const QString& key, bool defaultValue) const
{
    return value(key, defaultValue).toBool();
}

int UiPrefs::intValue(const QString& key, int defaultValue) const
{
    // The default stands in for a missing key only. A stored value that cannot be converted to a
    // number yields 0, not the default.
    return value(key, defaultValue).toInt();
}

QString UiPrefs::stringValue(const QString& key, const QString& defaultValue) const
{
    return value(key, defaultValue).toString();
}

void UiPrefs::setValue(const QString& key, const QVariant& value) const
{
    SettingsAccess access(SettingsAccess::ForWriting);
    access.settings().beginGroup(group());
    application_config_core_impl::setChangedValue(access.settings(), key, value);
}

void UiPrefs::setBoolValue(const QString& key, bool value) const
{
    setValue(key, value);
}

void UiPrefs::setIntValue(const QString& key, int value) const
{
    setValue(key, value);
}

void UiPrefs::setStringValue(const QString& key, const QString& value) const
{
    setValue(key, value);
}

void UiPrefs::restoreGeometry(const QSize& defaultSize, const QSize& minimumSize,
                              QWidget* window) const
{
    if (!window->isWindow()) {
        qCritical() << "Window expected";
        return;
    }
    QRect rect = value(QStringLiteral("geometry"), QRect()).toRect();
    bool centre = false;
    // A missing key gives a null QRect, whose width and height are both 0, so this is the case of
    // nothing having been saved.
    if (rect.width() == 0 && rect.height() == 0) {
        rect = QRect(0, 0, std::max(defaultSize.width(), minimumSize.width()),
                     std::max(defaultSize.height(), minimumSize.height()));
        centre = true;
    }
    // setWidth() keeps the left edge and moves the right one. This runs before the screen is
    // chosen because it shifts the centre used there.
    if (rect.width() < minimumSize.width())
        rect.setWidth(minimumSize.width());
    if (rect.height() < minimumSize.height())
        rect.setHeight(minimumSize.height());

    QScreen* screen = nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* candidate : screens) {
        // The full screen area is tested, so a centre behind a panel still counts. Without saved
        // geometry the rectangle starts at (0, 0): a size of 800 x 600 is looked up by the point
        // (399, 299).
        if (candidate->geometry().contains(rect.center())) {
            screen = candidate;
            break;
        }
    }
    // The centre is on no current screen, as when a monitor was unplugged, so the old position is
    // dropped and the window is centred on the primary screen.
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
        centre = true;
    }
    // The handle is null until the native window has been created.
    if (QWindow* handle = window->windowHandle())
        handle->setScreen(screen);

    const QRect available = screen->availableGeometry();
    rect = WidgetUtil::fitIntoRect(rect, QSize(0, 0), available);
    // Done after fitting, so the final size is what gets centred: 800 wide in an area of 1920 from
    // 0 gives left 560.
    if (centre) {
        rect.moveTopLeft(QPoint(available.left() + (available.width() - rect.width()) / 2,
                                available.top() + (available.height() - rect.height()) / 2));
    }
    window->setGeometry(rect);
}

void UiPrefs::saveGeometry(QWidget* window) const
{
    if (!window->isWindow()) {
        qCritical() << "Window expected";
        return;
    }
    // geometry() leaves out the window frame, matching the setGeometry() call that restores it, so
    // the window does not creep by the frame's thickness with each round trip.
    setValue(QStringLiteral("geometry"), window->geometry());
}
