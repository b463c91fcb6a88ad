#pragma once

#include "options_widget/options_page.h"
#include "unsaved_changes_question.h"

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
