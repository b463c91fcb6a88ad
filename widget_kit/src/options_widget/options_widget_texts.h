#pragma once

#include <QString>

// The texts of the options widget, in the current display language.
class OptionsWidgetTexts
{
public:
    static const QString& ok();
    static const QString& cancel();
    static const QString& apply();
    static const QString& revert();
    static const QString& options();
    static const QString& unsavedChanges();
    static const QString& youHaveUnsavedChangesInTheFollowingSections();
    static const QString& doYouWantToSaveTheChanges();
    static const QString& save();
    static const QString& dontSave();
};
