#pragma once

#include "maction/m_action.h"
#include "options_widget/impl/unsaved_changes_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>

// The options widget's "Unsaved changes" question as a test meets it. Include
// it only where the test links the widget kit.

// The unsaved-changes box last put up in the window, or null.
inline options_widget_impl::UnsavedChangesBox* unsavedChangesBoxIn(QWidget* window)
{
    const auto boxes = window->findChildren<options_widget_impl::UnsavedChangesBox*>();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

// Answers the box as a click on that answer would; false when it has none.
inline bool answerUnsavedChangesBox(options_widget_impl::UnsavedChangesBox* box,
                                    const QString& text)
{
    for (MAction* action : box->findChildren<MAction*>()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Options widgets end through chains of deferred deletions.
inline void finishDeferredDeletes()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
