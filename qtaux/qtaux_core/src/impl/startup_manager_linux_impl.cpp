/*
 * Turns start at login on and off by writing or deleting one desktop file in the user's autostart
 * folder. The file name and the entry's Name both come from valueName(), so registering and
 * unregistering meet on the same file. The program path passes through two layers of escaping on
 * its way into the Exec line: the quoting of an argument first, then the string escapes of the
 * file format. Failures are logged and not returned to the caller.
 */
#include "impl/startup_manager_linux_impl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace qtaux_core_impl {

void StartupManagerLinuxImpl::registerApplication()
{
    const QString path = autostartFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCritical() << "Cannot create folder:" << QFileInfo(path).absolutePath() << ".";
        return;
    }
    // Replacing the file whole leaves exactly one entry, also when it existed.
    QSaveFile file(path);
    // Nothing appears under the final name until commit() succeeds, so a failed write leaves an
    // earlier entry untouched.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(desktopEntry(QCoreApplication::applicationFilePath())) < 0 || !file.commit()) {
        qCritical() << "Cannot write autostart file:" << path << file.errorString();
    }
}

void StartupManagerLinuxImpl::unregisterApplication()
{
    QFile file(autostartFilePath());
    if (file.exists() && !file.remove())
        qCritical() << "Cannot remove autostart file:" << file.fileName() << file.errorString();
}

QString StartupManagerLinuxImpl::valueName()
{
    // The first non-empty name is kept for the life of the process. An application name set after
    // that no longer changes the file path, so set it before the first call.
    static QString cached;
    if (!cached.isEmpty())
        return cached;
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty()) {
        name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            name.chop(4);
    }
    cached = name;
    return cached;
}

QString StartupManagerLinuxImpl::autostartFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/autostart/") + valueName() + QLatin1String(".desktop");
}

QByteArray StartupManagerLinuxImpl::desktopEntry(const QString& programPath)
{
    // The flag stays outside the quotes so that it arrives as an argument of its own.
    const QString exec = quoteExecArgument(programPath) + QLatin1String(" --autostart");
    const QString text = QLatin1String("[Desktop Entry]\n"
                                       "Type=Application\n"
                                       "Name=") +
                         escapeDesktopString(valueName()) + QLatin1String("\nExec=") +
                         escapeDesktopString(exec) + QLatin1String("\nTerminal=false\n");
    return text.toUtf8();
}

QString StartupManagerLinuxImpl::quoteExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // For example, a$b%c becomes "a\$b%%c" with the quotes included; escapeDesktopString()
        // later doubles that backslash, and a reader undoes the two layers in reverse order.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        // A lone "%" would start a field code, even inside quotes.
        else if (c == u'%')
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString StartupManagerLinuxImpl::escapeDesktopString(const QString& value)
{
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\')
            escaped += QLatin1String("\\\\");
        else if (c == u'\n')
            escaped += QLatin1String("\\n");
        else if (c == u'\r')
            escaped += QLatin1String("\\r");
        else if (c == u'\t')
            escaped += QLatin1String("\\t");
        // Readers trim leading white space from values.
        else if (c == u' ' && i == 0)
            escaped += QLatin1String("\\s");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace qtaux_core_impl
