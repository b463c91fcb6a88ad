#pragma once

#include "crash_report_dialog.h"

#include <chrono>

namespace error_report_impl {

class ErrorReportEditWidget;

class CrashReportDialogImpl : public CrashReportDialog
{
public:
    CrashReportDialogImpl(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    ErrorReportEditWidget* editWidget() const { return m_editWidget; }

private:
    ErrorReportEditWidget* m_editWidget;
};

// How long a crashed thread waits for the GUI thread to take its crash.
constexpr std::chrono::milliseconds DefaultHandOverTimeout{10000};
// For tests.
void setHandOverTimeout(std::chrono::milliseconds timeout);

} // namespace error_report_impl
