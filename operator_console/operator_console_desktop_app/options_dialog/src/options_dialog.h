#pragma once

#include "options_widget/options_dialog_base.h"

// The one options window of the process, used by the profile manager; main
// windows dock their own copies of the options widget instead.
class OptionsDialog : public OptionsDialogBase
{
    Q_OBJECT

public:
    // Builds the dialog, hidden, when none is alive.
    static OptionsDialog* instance();
    // The next instance() after the event loop ran builds a fresh dialog, so
    // its pages pick up the current language.
    static void deleteInstance();

protected:
    OptionsWidget* createOptionsWidget(Profile* profile) override;
};
