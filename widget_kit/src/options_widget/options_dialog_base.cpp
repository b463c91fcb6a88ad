#include "options_widget/options_dialog_base.h"

#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_widget.h"
#include "widget_util/widget_util.h"

#include "profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

OptionsDialogBase::OptionsDialogBase()
    : QDialog(nullptr, WidgetUtil::dialogWindowFlags())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

OptionsDialogBase::~OptionsDialogBase()
{
    // The widget goes with the dialog's children, after this part of the
    // dialog is gone: nothing of it may be called back then.
    if (OptionsWidget* widget = optionsWidget())
        releaseOptionsWidget(widget);
}

void OptionsDialogBase::popup(Profile* profile)
{
    popup(profile, QString());
}

void OptionsDialogBase::popup(Profile* profile, QString configSectionClassName)
{
    OptionsWidget* current = optionsWidget();
    if (current && (m_isPopupWaiting || current->profile() != profile)) {
        m_isPopupWaiting = true;
        m_waitingProfile = profile;
        m_waitingConfigSectionClassName = configSectionClassName;
        if (!current->close()) {
            // The question is up over the dialog and does not block: its
            // answer ends the widget, and onOptionsWidgetDestroyed goes on.
            WidgetUtil::bringToFront(this);
            return;
        }
        // Closed, it is deleted later, and must not close the dialog then.
        releaseOptionsWidget(current);
        m_isPopupWaiting = false;
    }
    showOptionsWidget(profile, configSectionClassName);
}

void OptionsDialogBase::showOptionsWidget(Profile* profile, const QString& configSectionClassName)
{
    OptionsWidget* widget = getOrCreateOptionsWidget(profile);
    if (!widget)
        return;
    setWindowTitle(widget->windowTitle());
    if (!configSectionClassName.isEmpty())
        widget->showOptionsPage(configSectionClassName);
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
        WidgetUtil::centerOver(this, active);
    WidgetUtil::bringToFront(this);
}

OptionsWidget* OptionsDialogBase::optionsWidget() const
{
    return qobject_cast<OptionsWidget*>(m_optionsWidget.data());
}

OptionsWidget* OptionsDialogBase::getOrCreateOptionsWidget(Profile* profile)
{
    if (OptionsWidget* existing = optionsWidget())
        return existing;
    OptionsWidget* widget = createOptionsWidget(profile);
    if (!widget)
        return nullptr;
    m_optionsWidget = widget;
    layout()->addWidget(widget);
    resize(widget->sizeHint());
    widget->setAttribute(Qt::WA_DeleteOnClose);
    connect(widget, &QObject::destroyed, this, &OptionsDialogBase::onOptionsWidgetDestroyed);
    // "Cancel" on the question, or a question that was never about closing:
    // the operator stays with this widget.
    connect(widget->impl(),
            &options_widget_impl::OptionsWidgetImpl::unsavedChangesQuestionEndedOpen, this,
            [this] { m_isPopupWaiting = false; });
    widget->installEventFilter(this);
    return widget;
}

void OptionsDialogBase::releaseOptionsWidget(OptionsWidget* widget)
{
    disconnect(widget, nullptr, this, nullptr);
    if (widget->impl())
        disconnect(widget->impl(), nullptr, this, nullptr);
    widget->removeEventFilter(this);
    layout()->removeWidget(widget);
    if (m_optionsWidget == widget)
        m_optionsWidget = nullptr;
}

void OptionsDialogBase::onOptionsWidgetDestroyed()
{
    // The guard may not have noticed yet.
    m_optionsWidget = nullptr;
    const bool isPopupWaiting = m_isPopupWaiting;
    m_isPopupWaiting = false;
    // A profile deleted meanwhile has no options left to show.
    if (isPopupWaiting && m_waitingProfile)
        showOptionsWidget(m_waitingProfile, m_waitingConfigSectionClassName);
    else
        close();
}

bool OptionsDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_optionsWidget && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(m_optionsWidget->windowTitle());
    return QDialog::eventFilter(watched, event);
}

void OptionsDialogBase::closeEvent(QCloseEvent* event)
{
    // Closing wins over a popup still waiting for the question's answer.
    m_isPopupWaiting = false;
    // The widget asks about unsaved changes over this dialog, so the dialog
    // must stay shown until it is answered.
    if (m_optionsWidget && !m_optionsWidget->close()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void OptionsDialogBase::keyPressEvent(QKeyEvent* event)
{
    // Escape closes like the close button, asking first; QDialog would only
    // hide the dialog and leave the question out.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
