/*
 * Logs the type name of each event a model emits and passes the event on to an inspector if one is
 * set. RecordedModel pairs a model with such a recorder and takes them down in a fixed order.
 */
#include "model_event_recorder.h"

#include "model.h"
#include "model_event.h"

ModelEventRecorder::ModelEventRecorder(Model* model)
{
    // A direct connection runs the slot inside the emit, while the referenced event still exists.
    connect(model, &Model::modelEvent, this, &ModelEventRecorder::onModelEvent,
            Qt::DirectConnection);
}

QStringList ModelEventRecorder::shortNames() const
{
    QStringList result;
    // The suffix has 10 characters, so "FooModelEvent" becomes "Foo"; a name without it stays
    // whole.
    for (const QString& name : m_names)
        result.append(name.endsWith(QLatin1String("ModelEvent")) ? name.chopped(10) : name);
    return result;
}

void ModelEventRecorder::onModelEvent(const ModelEvent& event)
{
    m_names.append(event.type().name());
    if (m_inspector)
        m_inspector(event);
}

RecordedModel::RecordedModel()
    : model(new Model)
    , recorder(new ModelEventRecorder(model.get()))
{}

RecordedModel::~RecordedModel()
{
    // The recorder goes first, so nothing the model emits while being deleted reaches it or its
    // inspector.
    recorder.reset();
    model.reset();
}
