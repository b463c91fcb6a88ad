#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class CarouselWidget;
class MButton;
class OptionsPage;
class Profile;
class ConfigUpdatedEvent;

namespace options_widget_impl {

class OptionsPageStackedWidget;
class OptionsPageTabBarScrollArea;
class UnsavedChangesBox;

// The working half of OptionsWidget: the tab list, the page stack, the
// buttons and, in the compact layout, the carousel; loading, saving and the
// modified mark (the window-modified flag, "* " in the title).
class OptionsWidgetImpl : public QWidget
{
    Q_OBJECT

public:
    OptionsWidgetImpl(Profile* profile, QWidget* parent);
    ~OptionsWidgetImpl() override;

    Profile* profile() const { return m_profile; }
    void addOptionsPage(OptionsPage* page);
    // Saves every page with unsaved changes.
    void apply();
    QList<OptionsPage*> optionsPagesWithUnsavedChanges() const;
    // Asks about the unsaved changes; onDone gets the answer, but only while
    // this widget lives. A question already open is kept and nothing new is
    // asked. The box goes when this widget goes.
    void askAboutUnsavedChanges(const std::function<void(bool isSaveRequested)>& onDone);

    OptionsPageTabBarScrollArea* tabBarScrollArea() const { return m_tabBarScrollArea; }
    OptionsPageStackedWidget* stackedWidget() const { return m_stackedWidget; }
    // Null in the wide layout.
    CarouselWidget* carouselWidget() const { return m_carouselWidget; }
    MButton* okButton() const { return m_okButton; }
    MButton* cancelButton() const { return m_cancelButton; }
    MButton* applyButton() const { return m_applyButton; }
    MButton* revertButton() const { return m_revertButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Loads every page, dropping waiting changes.
    void load();

signals:
    // The question ended and this widget stays: it went without an answer
    // (Escape, a click beside it), or it was about a page left in the compact
    // layout.
    void unsavedChangesQuestionEndedOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onChangeCurrentTabPermissionRequested(bool* allowChange);
    void onCurrentTabChanged(QString configSectionClassName);
    void onOkButtonClicked();
    void onHasUnsavedChangesToggled();
    void onProfileDeleted(Profile* deletedProfile);
    void onCarouselWidgetLeaveCurrentEvent(bool* allow);
    void onConfigUpdated();
    void updateWindowTitle();

private:
    void loadPages(const QList<OptionsPage*>& pages);
    // Changes of this page, shown now, are saved at once rather than waiting.
    bool savesAtOnce(const OptionsPage* page) const;
    void updateButtons();
    void updateLayout();
    void setCarouselMode(bool compact);
    bool confirmLeavingCurrentPage();
    void setToolWidgetTitleBarVisible(bool visible);

    // Cleared by onProfileDeleted, before the profile goes.
    Profile* m_profile;
    OptionsPageTabBarScrollArea* m_tabBarScrollArea;
    OptionsPageStackedWidget* m_stackedWidget;
    CarouselWidget* m_carouselWidget = nullptr;
    MButton* m_okButton;
    MButton* m_cancelButton;
    MButton* m_applyButton;
    MButton* m_revertButton;
    QPointer<UnsavedChangesBox> m_unsavedChangesBox;
};

} // namespace options_widget_impl
