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
    // The live options widget is reused for its own profile; an empty name
    // keeps its current (or remembered) page. For another profile it is
    // closed first, as closing the dialog would close it: with waiting
    // changes the unsaved-changes question comes up over the dialog, an
    // answer ends it and the widget of the profile asked for follows, and a
    // dismissed question leaves it as it was. While the question is open the
    // last request is the one served.
    void popup(Profile* profile, QString configSectionClassName);
    void popup(Profile* profile);

protected:
    // With the dialog as parent.
    virtual OptionsWidget* createOptionsWidget(Profile* profile) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showOptionsWidget(Profile* profile, const QString& configSectionClassName);
    OptionsWidget* getOrCreateOptionsWidget(Profile* profile);
    // Cuts the widget's ties to the dialog: it may end without closing it.
    void releaseOptionsWidget(OptionsWidget* widget);
    void onOptionsWidgetDestroyed();

    // A QWidget pointer: it is compared while the options widget is being
    // destroyed, when it is no OptionsWidget any more.
    QPointer<QWidget> m_optionsWidget;
    // A popup for another profile waiting for the answer about the live
    // widget's changes.
    bool m_isPopupWaiting = false;
    QPointer<Profile> m_waitingProfile;
    QString m_waitingConfigSectionClassName;
};
