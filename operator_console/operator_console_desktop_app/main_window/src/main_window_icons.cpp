#include "main_window_icons.h"

#include "common_config.h"
#include "config.h"
#include "internationalization/tr.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTranslator>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initMainWindowResources()
{
    Q_INIT_RESOURCE(main_window);
}

namespace main_window_impl {

namespace {

const QLatin1String resourcePrefix(":/main_window/");

// Qt names its translation files by locale; only Chinese differs from our language code.
QString qtLocaleName(Tr::LanguageId language)
{
    if (language == Tr::Chinese)
        return QStringLiteral("zh_CN");
    return Tr::toLanguageCode(language);
}

void installQtTranslator()
{
    const Tr::LanguageId language = CommonConfig::getFrom(Config::instance()).m_displayLanguage;
    const QString fileName =
        resourcePrefix + QStringLiteral("qtbase_%1.qm").arg(qtLocaleName(language));
    if (!QFile::exists(fileName))
        return;
    // Lives as long as the application: Qt's texts never switch back.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(fileName))
        QCoreApplication::installTranslator(translator);
    else {
        qWarning() << "Cannot load Qt's translation" << fileName;
        delete translator;
    }
}

} // namespace

const MainWindowIcons& MainWindowIcons::instance()
{
    static const MainWindowIcons icons;
    return icons;
}

MainWindowIcons::MainWindowIcons()
{
    initMainWindowResources();
    aboutDialogHeader.load(resourcePrefix + QLatin1String("about-dialog-header.svg"));
    mainWindowIcon.load(resourcePrefix + QLatin1String("main-window-icon.svg"));
    installQtTranslator();
}

} // namespace main_window_impl
