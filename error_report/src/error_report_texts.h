#pragma once

#include <QString>

// The user-visible texts of the error reports, in the current display
// language; read each time a widget is built.
class ErrorReportTexts
{
public:
    static QString copyToClipboard();
    static QString errorOccurredWhileSending();
    static QString errorReport();
    static QString fatalError();
    static QString helpUsImprove();
    static QString reproduceInstructionsHint();
    static QString leaveBlankHint();
    static QString ok();
    // %1 link colour, %2 link address.
    static QString contactSupportChat();
    static QString enterCommentsPrompt();
    static QString saveAs();
    static QString saveErrorReport();
    static QString sendLogFilesContent();
    static QString sendingErrorReport();
    static QString submitInformation();
    static QString technicalInformation();
    static QString textFiles();
    static QString confidentialityNote();
    static QString errorReportSent();
    // %1 the file's path.
    static QString cannotSaveFile();
};
