/*
 * Gives the side bar's widgets and tests one source for every caption, so that a test can compare
 * against the function instead of a literal. All members are static and no object is needed. Each
 * returns a reference to a string the caller does not own.
 */
#pragma once

#include <QString>

// The side bar's texts, in the current display language.
class SideBarTexts
{
public:
    static const QString& noActiveChats();
    static const QString& automaticTranslation();
    static const QString& browser();
    // This and currentPage() end in a colon; the other captions do not.
    static const QString& calledFrom();
    static const QString& copy();
    static const QString& copyLink();
    static const QString& copyRoomDetails();
    static const QString& currentPage();
    static const QString& host();
    static const QString& ip();
    static const QString& localTime();
    static const QString& location();
    static const QString& navigations();
    static const QString& notDetected();
    static const QString& os();
    static const QString& referrer();
    static const QString& selectAll();
    static const QString& technology();
    static const QString& translation();
    static const QString& userAgent();
    static const QString& visitorDetails();
    static const QString& visitorLanguage();
};
