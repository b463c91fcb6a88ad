#pragma once

#include <QList>
#include <QString>

#include <functional>

// The input pane's texts, in the current display language.
class InputPaneTexts
{
public:
    static const QString& send();
    static const QString& sendTheMessage();
    static const QString& invite();
    static const QString& waitingForServer();
    static const QString& cancelEdit();
    static const QString& selectSmiley();

    // Every text above, for tests that walk them all.
    static QList<std::function<const QString&()>> all();
};
