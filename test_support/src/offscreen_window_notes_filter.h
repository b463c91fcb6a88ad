#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform keeps no window opacity and raises nothing, and
// says so each time; tests of windows that fade or come to the front install
// this in initTestCase and remove it in cleanupTestCase.
class OffscreenWindowNotesFilter
{
public:
    static void install()
    {
        previous() = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith(QLatin1String("This plugin does not support")))
                    previous()(type, context, text);
            });
    }
    static void remove() { qInstallMessageHandler(previous()); }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};
