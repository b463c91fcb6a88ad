#pragma once

#include "events_config.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class MButton;
class QHBoxLayout;
class QLabel;
class QTextBrowser;
class QUrl;
class SvgIcon;
class ViewContext;

namespace corner_notifications_impl {

// The window of one corner pop-up: an icon, a rich text cut to fit, and a row
// of buttons below. It never takes the focus, follows the main window's
// palette, and hands itself to the notification area once the subclass has
// filled it in.
class NotificationWidget : public QWidget
{
public:
    explicit NotificationWidget(ViewContext* viewContext);
    ~NotificationWidget() override;

    // The record whose duration and "not while active" switch govern this pop-up.
    virtual EventsConfig::EventConfig eventConfig() const = 0;

    // Starts the fade-out; the area deletes the window at its end.
    void hideNotification();

    // Every "&amp;" becomes "&" first, so an entity whose ampersand came
    // escaped shows as its character.
    void setText(const QString& html);
    const QString& html() const { return m_html; }
    // Cuts the shown text after its last fully visible line and ends it in "...".
    void elideText();

    QLabel* iconLabel() const { return m_iconLabel; }
    QTextBrowser* textBrowser() const { return m_textBrowser; }
    QHBoxLayout* buttonsLayout() const { return m_buttonsLayout; }
    // Null once its profile closed.
    ViewContext* viewContext() const;

    // True once the pop-up found nothing to show: it is deleted, never placed.
    bool isAbandoned() const { return m_abandoned; }

    // The hidden window every pop-up of the process hangs from.
    static QWidget* sharedParent();

protected:
    // When the room, message or operator is gone: over at once, and hidden
    // while the main window is active.
    static const EventsConfig::EventConfig& missingSubjectEventConfig();
    void setIcon(const SvgIcon& icon);
    // Centred as a group with the buttons before it.
    MButton* addButton(const QString& text);
    void abandon();
    // Shown, raised and active.
    void bringMainWindowToFront();

private:
    void showHtml();
    void place();
    void onAnchorClicked(const QUrl& url);

    // The pop-up may wait for its deferred deletion after its profile closed.
    QPointer<ViewContext> m_viewContext;
    QLabel* m_iconLabel;
    QTextBrowser* m_textBrowser;
    QHBoxLayout* m_buttonsLayout;
    QString m_html;
    bool m_abandoned = false;
};

} // namespace corner_notifications_impl
