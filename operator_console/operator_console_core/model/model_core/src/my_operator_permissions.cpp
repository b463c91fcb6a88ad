/*
 * Stores the operator's rights and emits changes directly on the model's signal. The setters share
 * one template that compares, stores and then emits, so a listener already reads the new value.
 */
#include "my_operator_permissions.h"

#include "account_model_events.h"
#include "model.h"

MyOperatorPermissions::MyOperatorPermissions(Model* model)
    : QObject(model)
    , m_model(model)
{
    // The model is still building its members at this point, so the defaults are set without an
    // event.
    reset();
}

template <typename T>
void MyOperatorPermissions::set(T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    // The event does not say which right changed; listeners have to read the values again.
    emit m_model->modelEvent(MyOperatorPermissionsChangedModelEvent());
}

void MyOperatorPermissions::setAutoAcceptChats(bool value)
{
    set(m_autoAcceptChats, value);
}

void MyOperatorPermissions::setBlockVisitors(bool value)
{
    set(m_blockVisitors, value);
}

void MyOperatorPermissions::setMonitorChats(bool value)
{
    set(m_monitorChats, value);
}

void MyOperatorPermissions::setUpdateOperatorCannedResponses(bool value)
{
    set(m_updateOperatorCannedResponses, value);
}

void MyOperatorPermissions::setUpdateDepartmentCannedResponses(bool value)
{
    set(m_updateDepartmentCannedResponses, value);
}

void MyOperatorPermissions::setUpdateCompanyCannedResponses(bool value)
{
    set(m_updateCompanyCannedResponses, value);
}

void MyOperatorPermissions::setDeleteMessages(bool value)
{
    set(m_deleteMessages, value);
}

void MyOperatorPermissions::setEditMessages(bool value)
{
    set(m_editMessages, value);
}

// QString treats null and empty as equal, so setting an empty text over a null one changes
// nothing.
void MyOperatorPermissions::setSuperviseChats(const QString& value)
{
    set(m_superviseChats, value);
}

void MyOperatorPermissions::clear()
{
    reset();
    emit m_model->modelEvent(MyOperatorPermissionsChangedModelEvent());
}

// A new field has to be reset here too, or its value would survive into the next login.
void MyOperatorPermissions::reset()
{
    m_autoAcceptChats = false;
    m_blockVisitors = false;
    m_monitorChats = false;
    m_updateOperatorCannedResponses = false;
    m_updateDepartmentCannedResponses = false;
    m_updateCompanyCannedResponses = false;
    m_deleteMessages = false;
    m_editMessages = false;
    m_superviseChats = QString();
}
