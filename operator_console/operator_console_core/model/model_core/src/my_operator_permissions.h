/*
 * Declares a set of rights, eight flags and one text, each with a setter and a plain getter. The
 * setters go through one private template that reports to the model given at construction.
 */
#pragma once

#include <QObject>
#include <QString>

class Model;

// What the logged-in operator may do. Each setter announces a change only
// when the value changes.
class MyOperatorPermissions : public QObject
{
    Q_OBJECT

public:
    // The model becomes the QObject parent and so deletes this object. It must not be null,
    // because changes are emitted on it.
    explicit MyOperatorPermissions(Model* model);

    void setAutoAcceptChats(bool value);
    void setBlockVisitors(bool value);
    void setMonitorChats(bool value);
    void setUpdateOperatorCannedResponses(bool value);
    void setUpdateDepartmentCannedResponses(bool value);
    void setUpdateCompanyCannedResponses(bool value);
    void setDeleteMessages(bool value);
    void setEditMessages(bool value);
    void setSuperviseChats(const QString& value);
    // Everything false and the text null; announced once whatever the state was.
    void clear();

    bool autoAcceptChats() const { return m_autoAcceptChats; }
    bool blockVisitors() const { return m_blockVisitors; }
    bool monitorChats() const { return m_monitorChats; }
    bool updateOperatorCannedResponses() const { return m_updateOperatorCannedResponses; }
    bool updateDepartmentCannedResponses() const { return m_updateDepartmentCannedResponses; }
    bool updateCompanyCannedResponses() const { return m_updateCompanyCannedResponses; }
    bool deleteMessages() const { return m_deleteMessages; }
    bool editMessages() const { return m_editMessages; }
    // A reference to the live field: a later set or clear shows through it, so copy the text to
    // compare old with new.
    const QString& superviseChats() const { return m_superviseChats; }

private:
    // T is deduced from both arguments, so the field and the value must have the same type. The
    // body is in the .cpp, where the setters instantiate it.
    template <typename T>
    void set(T& member, const T& value);
    // Silent, so that the constructor can use it and clear can follow it with a single event.
    void reset();

    Model* m_model;
    bool m_autoAcceptChats = false;
    bool m_blockVisitors = false;
    bool m_monitorChats = false;
    bool m_updateOperatorCannedResponses = false;
    bool m_updateDepartmentCannedResponses = false;
    bool m_updateCompanyCannedResponses = false;
    bool m_deleteMessages = false;
    bool m_editMessages = false;
    QString m_superviseChats;
};
