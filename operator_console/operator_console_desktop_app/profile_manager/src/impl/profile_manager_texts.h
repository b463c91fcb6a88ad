/*
 * Declares the wording shown by the profile manager's windows and its name check. The plain texts
 * are handed out by reference, the help text by value.
 */
#pragma once

#include <QString>

namespace profile_manager_impl {

// The profile manager's texts, in the current display language.
class ProfileManagerTexts
{
public:
    static const QString& cancel();
    static const QString& close();
    static const QString& closed();
    static const QString& createANewProfile();
    static const QString& createProfile();
    static const QString& createProfileForAnotherAccount();
    static const QString& deleteText();
    static const QString& deleteProfileQuestion();
    static const QString& open();
    static const QString& options();
    static const QString& profilePrefix();
    static const QString& profiles();
    static const QString& rename();
    // The rename window adds a blank and the profile's name: for "Alpha" the title reads "Rename
    // Profile: Alpha".
    static const QString& renameProfilePrefix();
    static const QString& showProfileWindow();
    static const QString& deleteConfirmation();
    static const QString& profileNameTitle();
    // Needs two place markers, which the validator fills with the shortest and the longest length,
    // 1 and 32.
    static const QString& profileNameHint();
    static const QString& useEnglishLettersNumbersAndPunctuation();
    static const QString& removeExtraSpaces();
    static const QString& profileNameIsAlreadyTaken();
    // The window's help text; built afresh for every help button.
    static QString help();
};

} // namespace profile_manager_impl
