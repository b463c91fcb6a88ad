#pragma once

#include <QString>

// The live-update module's own texts, in the current display language (English,
// Russian, Chinese, German and French; the other languages get English). %1 and
// %2 are filled by the caller; a few carry markup or a blank at an end where
// the caller joins them to another piece.
class LiveUpdateTexts
{
public:
    static QString invalidSetupFileChecksum();
    static QString cancel();
    static QString cannotCalculateChecksum();
    static QString cannotOpenFileForWriting();
    static QString cannotRemoveCorruptedSetupFile();
    static QString cannotWriteDataIntoFile();
    static QString checksumIsIncorrect();
    static QString checksumIsOk();
    static QString continueButtonText();
    static QString downloadAndInstall();
    static QString downloadCompleteVerifyingChecksum();
    static QString downloadItManually();
    static QString downloadSuccessfullyFinished();
    static QString downloadProgress();
    static QString errorCannotRetrieve();
    static QString fileName();
    static QString forMoreInformation();
    static QString closeOtherConsoles();
    static QString serversChanged();
    static QString isCritical();
    static QString networkOrOtherError();
    static QString newIsReadyToInstall();
    static QString newVersionAvailable();
    static QString no();
    static QString openingForWriting();
    static QString platform();
    static QString retrievingChecksum();
    static QString startingDownload();
    static QString startDownloadingFromOffset();
    static QString downloadedAndReadyToInstall();
    static QString changesNotCompatible();
    static QString toSetupNewVersion();
    static QString tryDownloadAgain();
    static QString update();
    static QString updateFromServer();
    static QString updateInformation();
    static QString version();
    static QString whatsNewInThisVersion();
    static QString whenYouClickContinue();
    static QString yes();
    static QString youCanAlso();
    static QString yourIsUpToDate();
    // The box shown when the setup program cannot be started, and its causes.
    static QString cannotStartSetupProgram();
    static QString setupProgramMissing();
    static QString setupProgramNotInSetupFolder();
};
