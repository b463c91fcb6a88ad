/*
 * Hands callers a ControllerImpl behind the abstract interface, so they need not include its
 * header.
 */
#include "controller.h"

#include "impl/controller_impl.h"

Controller::Controller(QObject* parent)
    : QObject(parent)
{}

Controller* Controller::create(ControllerNeeds* needs, QObject* parent)
{
    return new controller_impl::ControllerImpl(needs, parent);
}
