#pragma once

#include <QObject>
#include <QString>

class Profile;

// What the profile manager asks of the program around it. The manager's
// window owns the object (it becomes its parent).
class ProfileManagerNeeds : public QObject
{
    Q_OBJECT

public:
    explicit ProfileManagerNeeds(QObject* parent)
        : QObject(parent)
    {}

    virtual void showOptions(Profile* profile) = 0;
    // Opens the profile's main window when needed and brings it to the front.
    virtual void showMainWindow(Profile* profile) = 0;
    // A context-menu request (reason: mouse) for the widget under the cursor.
    virtual void popupContextMenuAtCursor(Profile* profile) = 0;
    // One line on the profile's account and operator login, shown as it is.
    virtual QString loginInfoText(Profile* profile) = 0;
    // What the info button beside the new profile's name field explains.
    virtual QString newProfileHintText() = 0;
};
