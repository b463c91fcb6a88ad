#pragma once

#include "icons/svg_icon.h"

#include <QWidget>

class OptionsWidget;
class UiControlChangeWatcher;

// The base of every options page: it edits one settings section through
// ordinary controls and carries its identity, its save mode and whether its
// controls differ from what was last loaded or saved. The options widget
// decides when to load and save.
class OptionsPage : public QWidget
{
    Q_OBJECT

public:
    enum SaveMode
    {
        // Saved at once in the compact layout, on Apply or Ok in the wide one.
        DefaultSaveMode = 0,
        // Every change saved at once.
        ImmediateSaveMode = 1,
        // Always waits for Apply, Ok or the answer to the unsaved-changes box.
        DeferredSaveMode = 2
    };

    OptionsPage(OptionsWidget* optionsWidget, QWidget* parent = nullptr);
    ~OptionsPage() override;

    void setTitle(const QString& title) { m_title = title; }
    const QString& title() const { return m_title; }
    void setIcon(const SvgIcon& icon) { m_icon = icon; }
    const SvgIcon& icon() const { return m_icon; }
    // The static class name of the section the page edits; its key in an
    // options widget.
    void setConfigSectionClassName(const QString& name) { m_configSectionClassName = name; }
    const QString& configSectionClassName() const { return m_configSectionClassName; }
    void setSaveMode(int saveMode) { m_saveMode = saveMode; }
    int saveMode() const { return m_saveMode; }
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    OptionsWidget* optionsWidget() const { return m_optionsWidget; }

    // From now on every change of these controls marks the page.
    void watchControls(const QList<QObject*>& controls);

    // The loading bracket and the reset after saving, for the options widget.
    void beginLoading();
    void endLoading();
    void resetUnsavedChanges();

    // Copies the edited sections into the controls and ends with
    // adjustControls(); the base does nothing.
    virtual void load();
    // Stores the sections built from the controls; the base does nothing.
    virtual void save();

signals:
    void hasUnsavedChangesToggled();

public slots:
    // Brings dependent states (enabled and the like) in line with the values.
    virtual void adjustControls();

protected slots:
    void onOptionChanged();

private:
    void setHasUnsavedChanges(bool value);

    int m_saveMode = DefaultSaveMode;
    bool m_hasUnsavedChanges = false;
    bool m_isLoading = false;
    SvgIcon m_icon;
    QString m_title;
    QString m_configSectionClassName;
    UiControlChangeWatcher* m_uiControlChangeWatcher;
    OptionsWidget* m_optionsWidget;
};
