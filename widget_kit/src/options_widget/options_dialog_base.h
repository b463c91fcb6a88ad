#pragma once

#include <QDialog>
#include <QPointer>

class OptionsWidget;
class Profile;

// A top-level dialog hosting one options widget at a time, made on demand by
// the derived dialog. It mirrors the widget's title and closes when the
// widget ends; while the widget refuses to close (it asks about unsaved
// changes), the dialog stays shown under the question.
class OptionsDialogBase : public QDialog
{
    Q_OBJECT

public:
    OptionsDialogBase();
    ~OptionsDialogBase() override;

    OptionsWidget* optionsWidget() const;

public slots:
    // An existing options widget is reused whatever profile is asked for; an
    // empty name keeps the widget's current (or remembered) page.
    void popup(Profile* profile, QString configSectionClassName);
    void popup(Profile* profile);

protected:
    // With the dialog as parent.
    virtual OptionsWidget* createOptionsWidget(Profile* profile) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    OptionsWidget* getOrCreateOptionsWidget(Profile* profile);

    // A QWidget pointer: it is compared while the options widget is being
    // destroyed, when it is no OptionsWidget any more.
    QPointer<QWidget> m_optionsWidget;
};
