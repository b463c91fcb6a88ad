/*
 * Runs the options widget: a tab list and a page stack side by side with buttons or, when narrow,
 * both inside a carousel. Whether m_carouselWidget is set tells the two modes apart, and saving,
 * titles and leaving a page depend on it. A tab click passes confirmLeavingCurrentPage() before
 * onCurrentTabChanged() switches the stack. The window's modified flag stands for waiting edits
 * and drives the title mark and the Apply and Revert buttons.
 */
#include "options_widget/impl/options_widget_impl.h"

#include "carousel/carousel_widget.h"
#include "carousel/carousel_widget_title_bar.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "options_widget/impl/options_page_stacked_widget.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/unsaved_changes_box.h"
#include "options_widget/options_page.h"
#include "options_widget/options_widget_texts.h"
#include "tool_widget/tool_widget_frame.h"
#include "tool_widget/tool_widget_title_bar.h"
#include "widget_util/widget_util.h"

#include "application_config.h"
#include "graphics/dpi_info.h"
#include "profile.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace options_widget_impl {

namespace {

// Scaled for the DPI in resizeEvent(): at a factor of 1.5 the carousel would start below 720.
const int compactWidthLimit = 480;

bool isInside(const QWidget* widget, const QWidget* container)
{
    // isAncestorOf() is false for the widget itself, hence the separate comparison. A null
    // container holds nothing.
    return container && (widget == container || container->isAncestorOf(widget));
}

} // namespace

OptionsWidgetImpl::OptionsWidgetImpl(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_tabBarScrollArea(new OptionsPageTabBarScrollArea(this))
    , m_stackedWidget(new OptionsPageStackedWidget(this))
    , m_okButton(new MButton(OptionsWidgetTexts::ok(), this))
    , m_cancelButton(new MButton(OptionsWidgetTexts::cancel(), this))
    , m_applyButton(new MButton(OptionsWidgetTexts::apply(), this))
    , m_revertButton(new MButton(OptionsWidgetTexts::revert(), this))
{
    for (MButton* button : {m_okButton, m_cancelButton, m_applyButton, m_revertButton}) {
        button->setButtonStyle(MButtonStyleBase::defaultStyle());
        // Return belongs to the pages (save and close), never to a dialog's
        // default button.
        button->setAutoDefault(false);
    }
    OptionsPageTabBar* tabBar = m_tabBarScrollArea->tabBar();
    connect(tabBar, &OptionsPageTabBar::changeCurrentTabPermissionRequested, this,
            &OptionsWidgetImpl::onChangeCurrentTabPermissionRequested);
    connect(tabBar, &OptionsPageTabBar::currentTabChanged, this,
            &OptionsWidgetImpl::onCurrentTabChanged);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_revertButton, &QPushButton::clicked, this, &OptionsWidgetImpl::load);
    connect(m_applyButton, &QPushButton::clicked, this, &OptionsWidgetImpl::apply);
    connect(m_okButton, &QPushButton::clicked, this, &OptionsWidgetImpl::onOkButtonClicked);

    updateButtons();
    updateLayout();
    updateWindowTitle();

    ApplicationConfig* config = ApplicationConfig::instance();
    connect(config, &ApplicationConfig::configUpdated, this, &OptionsWidgetImpl::onConfigUpdated);
    connect(config, &ApplicationConfig::profileDeleted, this, &OptionsWidgetImpl::onProfileDeleted);

    setAutoFillBackground(true);
    // An explicit minimum takes the place of minimumSizeHint(), so the widget can become narrower
    // than its contents ask for.
    setMinimumSize(1, 1);
    // After the derived widget added its pages and the host chose one.
    QTimer::singleShot(0, this, &OptionsWidgetImpl::load);
}

OptionsWidgetImpl::~OptionsWidgetImpl()
{
    // Popped up, the box lives in the window's overlay, not under this widget.
    // Going with the widget, it was not dismissed.
    if (m_unsavedChangesBox)
        disconnect(m_unsavedChangesBox, nullptr, this, nullptr);
    delete m_unsavedChangesBox;
}

void OptionsWidgetImpl::askAboutUnsavedChanges(
    const std::function<void(bool isSaveRequested)>& onDone)
{
    // While one question is open a further one is dropped, and its onDone is not called.
    if (m_unsavedChangesBox)
        return;
    auto* box = new UnsavedChangesBox(this);
    m_unsavedChangesBox = box;
    const QPointer<OptionsWidgetImpl> self = this;
    // A box that goes without an answer counts as dismissed: the question has ended and the widget
    // stays open.
    connect(box, &QObject::destroyed, this, &OptionsWidgetImpl::unsavedChangesQuestionEndedOpen);
    // The box is the context object, so the connection does not end with this widget; self catches
    // that case.
    connect(box, &UnsavedChangesBox::done, box, [self, box, onDone](bool isSaveRequested) {
        if (!self)
            return;
        // Answered, the box goes later without being a dismissal.
        disconnect(box, &QObject::destroyed, self.data(), nullptr);
        onDone(isSaveRequested);
    });
    box->popup();
}

void OptionsWidgetImpl::addOptionsPage(OptionsPage* page)
{
    m_tabBarScrollArea->addTab(page);
    m_stackedWidget->addOptionsPage(page);
    connect(page, &OptionsPage::hasUnsavedChangesToggled, this,
            &OptionsWidgetImpl::onHasUnsavedChangesToggled);
    updateButtons();
}

QList<OptionsPage*> OptionsWidgetImpl::optionsPagesWithUnsavedChanges() const
{
    QList<OptionsPage*> pages;
    for (OptionsPage* page : m_stackedWidget->optionsPages()) {
        if (page && page->hasUnsavedChanges())
            pages.append(page);
    }
    return pages;
}

void OptionsWidgetImpl::load()
{
    // Reloads pages with waiting edits too, unlike onConfigUpdated(). Revert relies on that.
    loadPages(m_stackedWidget->optionsPages());
}

void OptionsWidgetImpl::onConfigUpdated()
{
    // Waiting edits survive a change saved elsewhere (or by another page).
    QList<OptionsPage*> cleanPages;
    for (OptionsPage* page : m_stackedWidget->optionsPages()) {
        if (page && !page->hasUnsavedChanges())
            cleanPages.append(page);
    }
    loadPages(cleanPages);
}

void OptionsWidgetImpl::loadPages(const QList<OptionsPage*>& pages)
{
    for (OptionsPage* page : pages) {
        page->beginLoading();
        page->load();
        page->endLoading();
    }
    // The flag falls only when no page has edits left. If onConfigUpdated() reloads two clean
    // pages beside an edited one, the title keeps its mark.
    if (isWindowModified() && optionsPagesWithUnsavedChanges().isEmpty()) {
        setWindowModified(false);
        updateWindowTitle();
    }
    // Runs on all pages, not just the reloaded ones, and only after the whole batch is loaded.
    for (OptionsPage* page : m_stackedWidget->optionsPages()) {
        if (page)
            page->adjustControls();
    }
    updateButtons();
    updateWindowTitle();
}

void OptionsWidgetImpl::apply()
{
    for (OptionsPage* page : m_stackedWidget->optionsPages()) {
        if (page && page->hasUnsavedChanges()) {
            page->save();
            // The mark goes after save(): should saving set off onConfigUpdated(), a page still
            // marked is left out of that reload.
            page->resetUnsavedChanges();
        }
    }
    if (isWindowModified()) {
        setWindowModified(false);
        updateWindowTitle();
    }
    updateButtons();
}

void OptionsWidgetImpl::onHasUnsavedChangesToggled()
{
    const OptionsPage* page = m_stackedWidget->currentOptionsPage();
    if (!page) {
        qCritical() << "optionsPage == nullptr";
        return;
    }
    // The current page's mode decides, whichever page sent the signal.
    const bool saveAtOnce = savesAtOnce(page);
    if (saveAtOnce) {
        // Saves every page with waiting changes, not just the current one.
        apply();
    } else if (!isWindowModified() && !optionsPagesWithUnsavedChanges().isEmpty()) {
        // This slot only raises the flag; loadPages() and apply() lower it.
        setWindowModified(true);
        updateWindowTitle();
    }
    updateButtons();
}

bool OptionsWidgetImpl::savesAtOnce(const OptionsPage* page) const
{
    switch (page->saveMode()) {
    case OptionsPage::ImmediateSaveMode:
        return true;
    case OptionsPage::DeferredSaveMode:
        return false;
    default:
        // Other modes follow the layout: the carousel has no button row, so changes are saved at
        // once, while side by side they wait for OK or Apply.
        return m_carouselWidget != nullptr;
    }
}

void OptionsWidgetImpl::updateButtons()
{
    // Tab follows the order of the button row in updateLayout(): OK, Cancel, Revert, Apply.
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_revertButton);
    setTabOrder(m_revertButton, m_applyButton);

    const OptionsPage* page = m_stackedWidget->currentOptionsPage();
    // The buttons matter exactly where changes wait for them.
    const bool visible = !page || !savesAtOnce(page);
    for (MButton* button : {m_okButton, m_cancelButton, m_revertButton, m_applyButton})
        button->setVisible(visible);
    m_revertButton->setEnabled(isWindowModified());
    m_applyButton->setEnabled(isWindowModified());
    m_okButton->setEnabled(true);
    m_cancelButton->setEnabled(true);
}

void OptionsWidgetImpl::updateWindowTitle()
{
    QString title;
    if (isWindowModified())
        title += QStringLiteral("* ");
    const OptionsPage* page = m_stackedWidget->currentOptionsPage();
    // Without a previous widget the carousel stands at its first entry, the tab list, and the
    // title is the general one.
    const bool showsTabList = m_carouselWidget && !m_carouselWidget->previousWidget();
    title += page && !showsTabList ? page->title() : OptionsWidgetTexts::options();
    // An edited page "General" with a profile "Work" gives "* General - Work - " and then the
    // application's display name.
    if (m_profile)
        title += QStringLiteral(" - ") + m_profile->profileName();
    title += QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
    // The title holds no "[*]" placeholder: the mark is written out.
    setWindowTitle(title);
    if (m_carouselWidget)
        m_carouselWidget->setWindowTitle(title);
}

void OptionsWidgetImpl::onCurrentTabChanged(QString configSectionClassName)
{
    // The stack switches first, so the carousel slides to the page that was chosen.
    m_stackedWidget->setCurrentOptionsPage(configSectionClassName);
    if (m_carouselWidget)
        m_carouselWidget->slideForward();
    // The new page may have another save mode, which decides whether the buttons show.
    updateButtons();
    updateWindowTitle();
}

void OptionsWidgetImpl::onChangeCurrentTabPermissionRequested(bool* allowChange)
{
    *allowChange = confirmLeavingCurrentPage();
}

void OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent(bool* allow)
{
    *allow = confirmLeavingCurrentPage();
}

bool OptionsWidgetImpl::confirmLeavingCurrentPage()
{
    // Side by side, edits can wait in their pages while another page is shown, so only the
    // carousel asks.
    if (!m_carouselWidget)
        return true;
    const OptionsPage* page = m_tabBarScrollArea->tabBar()->currentOptionsPage();
    if (!page || !page->hasUnsavedChanges())
        return true;
    // The answer comes later, so the caller is refused for now. Once answered, the callback saves
    // or reloads and then slides back itself, so the user need not repeat the step.
    askAboutUnsavedChanges([this](bool isSaveRequested) {
        if (isSaveRequested)
            apply();
        else
            load();
        if (m_carouselWidget)
            m_carouselWidget->slideBackward();
        // An answered box no longer reports through destroyed, so the end of the question is
        // announced here.
        emit unsavedChangesQuestionEndedOpen();
    });
    return false;
}

void OptionsWidgetImpl::onOkButtonClicked()
{
    if (isWindowModified())
        apply();
    close();
}

void OptionsWidgetImpl::onProfileDeleted(Profile* deletedProfile)
{
    // Without a profile, a null argument would equal m_profile and close the widget.
    if (!deletedProfile || deletedProfile != m_profile)
        return;
    // Cleared before close(), so that a title update during closing cannot read the deleted
    // profile.
    m_profile = nullptr;
    close();
}

void OptionsWidgetImpl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (!confirmLeavingCurrentPage()) {
            event->accept();
            return;
        }
        // QWidget normally ignores the key, so Escape travels on to the parent, such as a dialog
        // that closes on it.
        QWidget::keyPressEvent(event);
        return;
    }
    // The base class may ignore the event, so accept() has to come after this call.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isWindowModified())
            apply();
        // The key is used up here; a dialog around must not act on it again.
        event->accept();
        close();
    }
}

void OptionsWidgetImpl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Called on each resize; setCarouselMode() returns at once unless the limit was crossed.
    setCarouselMode(width() < DpiInfo(this).scaled(compactWidthLimit));
}

bool OptionsWidgetImpl::focusNextPrevChild(bool next)
{
    // Moves the focus by hand to keep Tab out of the tab list and of pages that are not current.
    // Each path returns true, so Qt does not look for a target outside this widget.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        return true;
    QWidget* page = m_stackedWidget->currentWidget();
    QWidget* widget = start;
    while (true) {
        widget = WidgetUtil::nextFocusWidget(this, widget, next, true);
        // Coming round to the start means that no other widget qualifies, and the focus stays
        // where it is.
        if (!widget || widget == start)
            return true;
        const bool inCurrentPage = isInside(widget, page);
        const bool elsewhere =
            !isInside(widget, m_stackedWidget) && !isInside(widget, m_tabBarScrollArea);
        if (inCurrentPage || elsewhere) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
}

void OptionsWidgetImpl::setCarouselMode(bool compact)
{
    if (compact == (m_carouselWidget != nullptr))
        return;
    if (compact) {
        m_carouselWidget = new CarouselWidget(this);
        m_carouselWidget->setTitleBar(new CarouselWidgetTitleBar(m_carouselWidget));
        // Closing the carousel is caught in eventFilter(), where waiting edits can still hold it
        // back.
        m_carouselWidget->installEventFilter(this);
        // The carousel has a title bar of its own, so the surrounding frame's bar would be a
        // second one.
        setToolWidgetTitleBarVisible(false);
        connect(m_carouselWidget, &CarouselWidget::leaveCurrentEvent, this,
                &OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent);
        connect(m_carouselWidget, &CarouselWidget::currentChanged, this,
                &OptionsWidgetImpl::updateWindowTitle);
        connect(this, &QWidget::windowTitleChanged, m_carouselWidget, &QWidget::setWindowTitle);
    } else {
        // Both are taken back first, as widgets still inside the carousel would be deleted with
        // it.
        m_tabBarScrollArea->setParent(this);
        m_stackedWidget->setParent(this);
        delete m_carouselWidget;
        m_carouselWidget = nullptr;
        setToolWidgetTitleBarVisible(true);
    }
    updateButtons();
    updateLayout();
    updateWindowTitle();
}

void OptionsWidgetImpl::setToolWidgetTitleBarVisible(bool visible)
{
    // Only the nearest frame counts; without one around, nothing happens.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* frame = qobject_cast<ToolWidgetFrame*>(ancestor)) {
            if (frame->titleBar())
                frame->titleBar()->setVisible(visible);
            return;
        }
    }
}

void OptionsWidgetImpl::updateLayout()
{
    delete layout();
    const DpiInfo dpi(this);
    if (m_carouselWidget) {
        // The order matters: the tab list has to be the first entry, as updateWindowTitle() and
        // the slide directions assume.
        m_carouselWidget->addWidget(m_tabBarScrollArea);
        m_carouselWidget->addWidget(m_stackedWidget);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_carouselWidget);
    } else {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_tabBarScrollArea, 0, Qt::AlignLeft);
        auto* pageColumn = new QVBoxLayout;
        pageColumn->setContentsMargins(0, 0, 0, 0);
        pageColumn->setSpacing(0);
        pageColumn->addWidget(m_stackedWidget);
        auto* buttonRow = new QHBoxLayout;
        buttonRow->setContentsMargins(dpi.margins(8));
        buttonRow->setSpacing(dpi.scaled(12));
        buttonRow->addStretch();
        for (MButton* button : {m_okButton, m_cancelButton, m_revertButton, m_applyButton})
            buttonRow->addWidget(button);
        pageColumn->addLayout(buttonRow);
        layout->addLayout(pageColumn);
    }
    // setParent() hides a widget, so both need showing after a change of mode.
    m_tabBarScrollArea->show();
    m_stackedWidget->show();
}

bool OptionsWidgetImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_carouselWidget && event->type() == QEvent::Close) {
        if (!confirmLeavingCurrentPage()) {
            event->ignore();
            return true;
        }
        // Deferred, because the carousel is a child of this widget and is still handling its close
        // event.
        deleteLater();
    }
    return QWidget::eventFilter(watched, event);
}

QSize OptionsWidgetImpl::sizeHint() const
{
    const DpiInfo dpi(this);
    const QSize tabs = m_tabBarScrollArea->sizeHint();
    const QSize pages = m_stackedWidget->sizeHint();
    // Only the tabs set the height, as the pages can scroll.
    return {tabs.width() + pages.width() + dpi.scaled(16), tabs.height() + dpi.scaled(16)};
}

QSize OptionsWidgetImpl::minimumSizeHint() const
{
    const DpiInfo dpi(this);
    const QSize tabs = m_tabBarScrollArea->sizeHint();
    const QSize pages = m_stackedWidget->sizeHint();
    // The wider part is enough here, since the carousel shows one at a time: tabs of 180 and pages
    // of 400 give 416, against 596 in sizeHint(), at a scale of 1.
    return {qMax(tabs.width(), pages.width()) + dpi.scaled(16), tabs.height() + dpi.scaled(16)};
}

} // namespace options_widget_impl
