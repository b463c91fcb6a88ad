/*
 * Holds the process's single options window behind a guarded pointer, which turns null once the
 * window is destroyed, so the next request builds another, and creates its options widget.
 */
#include "options_dialog.h"

#include "operator_console_options_widget.h"

#include <QPointer>

OptionsDialog* OptionsDialog::instance()
{
    static QPointer<OptionsDialog> dialog;
    if (!dialog) {
        dialog = new OptionsDialog;
        // Device-independent on purpose: the pages scale their own contents.
        dialog->resize(640, 480);
    }
    return dialog;
}

void OptionsDialog::deleteInstance()
{
    instance()->deleteLater();
}

OptionsWidget* OptionsDialog::createOptionsWidget(Profile* profile)
{
    return new options_dialog_impl::OperatorConsoleOptionsWidget(profile, this);
}
