#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class Model;
class ModelEvent;

// Records the model's events while it lives: their type names in order, and
// hands each to an optional inspector while the event is still alive.
class ModelEventRecorder : public QObject
{
    Q_OBJECT

public:
    explicit ModelEventRecorder(Model* model);

    const QStringList& names() const { return m_names; }
    // Names without the "ModelEvent" suffix, for short expectations.
    QStringList shortNames() const;
    // How many events of one type were recorded.
    int count(const QString& name) const { return int(m_names.count(name)); }
    void clear() { m_names.clear(); }

    void setInspector(std::function<void(const ModelEvent&)> inspector)
    {
        m_inspector = std::move(inspector);
    }

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    QStringList m_names;
    std::function<void(const ModelEvent&)> m_inspector;
};

// A fresh model with a recorder on it: make one in a test's init(), drop it in cleanup().
struct RecordedModel
{
    RecordedModel();
    ~RecordedModel();

    std::unique_ptr<Model> model;
    std::unique_ptr<ModelEventRecorder> recorder;
};
