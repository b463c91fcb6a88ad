#pragma once

#include "room_details_view.h"

#include "geo_location_info.h"

#include <QString>

class MButton;
class ModelEvent;
class QTextBrowser;
class QUrl;
class Room;

namespace room_details_dialog {

class Actions;

class RoomDetailsDialogImpl : public RoomDetailsView
{
    Q_OBJECT

public:
    RoomDetailsDialogImpl(ViewContext* viewContext, int reserved, QWidget* parent);

    QTextBrowser* browser() const { return m_browser; }
    MButton* saveButton() const { return m_saveButton; }
    MButton* copyButton() const { return m_copyButton; }
    Actions* actions() const { return m_actions; }
    int reserved() const { return m_reserved; }
    // The document last handed to the browser.
    const QString& lastDocument() const { return m_lastDocument; }

    void setVisitorId(qint64 visitorId) override;
    // The room of the visitor shown, if any.
    const Room* room() const;

public slots:
    void onModelEvent(const ModelEvent& event);
    void onShowContextMenu(const QPoint& pos);
    void onUrlClicked(const QUrl& url);
    void updateHtmlView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString generateHtml();

    ViewContext* m_viewContext;
    Actions* m_actions;
    int m_reserved;
    qint64 m_visitorId = -1;
    // A visitor talked in the room at the last full build: the page keeps
    // that build while the visitor is gone from the room.
    bool m_frozen = false;
    qint64 m_lastRoomId = -1;
    QString m_lastDocument;
    GeoLocationInfo m_keptLocation;
    QTextBrowser* m_browser;
    MButton* m_saveButton;
    MButton* m_copyButton;
};

} // namespace room_details_dialog
