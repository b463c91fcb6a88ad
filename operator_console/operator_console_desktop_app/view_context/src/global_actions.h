#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The application's actions, one instance for the whole program. Every getter
// hands out the same action each time; the actions belong to the implementation.
class GlobalActions : public QObject
{
    // So that the application's child of this kind can be found among its others.
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QAction* exitAction() = 0;
    virtual QAction* profileManagerAction() = 0;
    virtual QAction* languageAction() = 0;
    virtual QAction* simulateDivisionByZeroAction() = 0;
    virtual QAction* simulateAssertFailureAction() = 0;
    virtual QAction* simulateFatalErrorAction() = 0;
    virtual QAction* openLogViewerAction() = 0;
    virtual QAction* onlineUserManualAction() = 0;
    virtual QAction* faqAction() = 0;
    virtual QAction* faqShortcutsAction() = 0;
    virtual QAction* homePageAction() = 0;
    virtual QAction* pricesAction() = 0;
    // A new menu of the display languages, owned by `parent`.
    virtual QMenu* createLanguageMenu(QWidget* parent) = 0;
    // Sets the actions' texts again after a change of display language.
    virtual void retranslate() = 0;
};
