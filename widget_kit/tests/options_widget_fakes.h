#pragma once

#include "maction/m_action.h"
#include "options_widget/impl/unsaved_changes_box.h"
#include "options_widget/options_page.h"

#include <QCoreApplication>
#include <QEvent>

#include <QLineEdit>
#include <QVBoxLayout>

// A page that edits one text kept in the page itself: enough to see when the
// options widget loads and saves it.
class FakeOptionsPage : public OptionsPage
{
public:
    FakeOptionsPage(OptionsWidget* optionsWidget, const QString& title, int saveMode)
        : OptionsPage(optionsWidget)
        , m_edit(new QLineEdit(this))
    {
        setTitle(title);
        setConfigSectionClassName(title + QStringLiteral("Config"));
        setSaveMode(saveMode);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_edit);
        watchControls({m_edit});
    }

    void load() override
    {
        ++loadCount;
        m_edit->setText(stored);
        adjustControls();
    }

    void save() override
    {
        ++saveCount;
        stored = m_edit->text();
    }

    QLineEdit* edit() const { return m_edit; }

    QString stored = QStringLiteral("initial");
    int loadCount = 0;
    int saveCount = 0;

private:
    QLineEdit* m_edit;
};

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
