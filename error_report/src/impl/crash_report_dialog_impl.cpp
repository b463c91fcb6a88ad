/*
 * Builds the window that shows a finished crash text: one edit widget, with its header hidden,
 * fills the whole layout. The dialog must be created on the heap, because closing it deletes it,
 * and no pointer to it may be used after exec() returns.
 */
#include "impl/crash_report_dialog_impl.h"

#include "error_report_texts.h"
#include "impl/error_report_edit_widget.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace error_report_impl {

CrashReportDialogImpl::CrashReportDialogImpl(const QString& text, QWidget* parent)
    : CrashReportDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A title bar with a close button only: the program cannot go on.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ErrorReportTexts::fatalError() + QLatin1String(" - ") +
                   QCoreApplication::applicationName());
    new MPaletteWatcher(MPalette::forObject(parent), this);

    m_editWidget = new ErrorReportEditWidget(text, this);
    m_editWidget->setHeaderVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editWidget);
    resize(sizeHint());
}

QSize CrashReportDialogImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(550, 640));
}

QSize CrashReportDialogImpl::minimumSizeHint() const
{
    // Equal to the starting size, so the user can enlarge the window but not shrink it below 550
    // by 640 scaled units.
    return sizeHint();
}

} // namespace error_report_impl
