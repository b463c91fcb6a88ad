#pragma once

#include <QString>

// The canned responses module's texts, in the current display language.
class CannedResponsesViewTexts
{
public:
    static const QString& cancel();
    static const QString& cannedResponseText();
    static const QString& cannedResponseTitle();
    static const QString& cannedResponses();
    static const QString& close();
    // Group names end with "/": they start a response's full path.
    static const QString& companyGroup();
    static const QString& departmentGroup();
    static const QString& operatorGroup();
    static const QString& copy();
    // "%1" is the operator's nick name.
    static const QString& createNewCannedResponseFor();
    // "%1" is the group's last segment.
    static const QString& createNewCannedResponseInGroup();
    static const QString& creatingNewCannedResponse();
    static const QString& deleteLabel();
    static const QString& deletingCannedResponse();
    static const QString& doYouReallyWantToDelete();
    static const QString& error();
    static const QString& hideCannedResponsesEditingPanel();
    static const QString& insert();
    static const QString& save();
    static const QString& search();
    static const QString& send();
    static const QString& showCannedResponsesEditingPanel();
    static const QString& text();
    static const QString& title();
    static const QString& update();
    static const QString& updatingCannedResponse();

    // The keyboard actions keep their English names in every language.
    static QString goToCannedResponses();
    static QString goToCannedResponsesSearch();
    static QString pasteCannedResponse();
    static QString sendCannedResponse();
};
