#pragma once

#include <QObject>

class Model;
class ModelEvent;
class Profile;
class ProfileUpdatedEvent;
class QTimer;

namespace main_window_impl {

// Rings the visitor-call sound every 4 s while a visitor calls in a room the
// operator talks in: one sound per ring, however many rooms call.
class VisitorCallAlarmer : public QObject
{
public:
    VisitorCallAlarmer(Profile* profile, Model* model, QObject* parent);

private:
    void ring();
    void restartAndRing();
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    Profile* m_profile;
    Model* m_model;
    QTimer* m_timer;
};

} // namespace main_window_impl
