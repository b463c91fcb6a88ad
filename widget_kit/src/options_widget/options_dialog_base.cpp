#include "options_widget/options_dialog_base.h"

#include "options_widget/options_widget.h"
#include "widget_util/widget_util.h"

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

OptionsDialogBase::~OptionsDialogBase() = default;

void OptionsDialogBase::popup(Profile* profile)
{
    popup(profile, QString());
}

void OptionsDialogBase::popup(Profile* profile, QString configSectionClassName)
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
    connect(widget, &QObject::destroyed, this, &QWidget::close);
    widget->installEventFilter(this);
    return widget;
}

bool OptionsDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_optionsWidget && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(m_optionsWidget->windowTitle());
    return QDialog::eventFilter(watched, event);
}

void OptionsDialogBase::closeEvent(QCloseEvent* event)
{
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
