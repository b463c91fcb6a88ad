/*
 * Stores the model and network pointers without taking ownership of either.
 */
#include "controller_needs.h"

ControllerNeeds::ControllerNeeds(Model* model, Network* network, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_network(network)
{}
