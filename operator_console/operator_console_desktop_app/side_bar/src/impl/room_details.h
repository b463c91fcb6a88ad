#pragma once

#include <QString>
#include <QWidget>

class ModelEvent;
class ViewContext;

namespace side_bar_impl {

class RoomDetailsGeneralInfo;
class RoomDetailsPreChatSurveyInfo;
class RoomDetailsTechnologyInfo;
class RoomDetailsTextLabel;

// What is known of the visitor of the profile's current room: the visitor's
// details and pre-chat answers, where and when the visitor is, and the
// visitor's browser; or one line saying there is no chat. Everything from
// outside is escaped, and only web addresses become links.
class RoomDetails : public QWidget
{
public:
    RoomDetails(ViewContext* viewContext, QWidget* parent);

    // The plain-text summary "Copy Room Details" puts on the clipboard.
    QString detailsText() const;
    bool hasCurrentRoom() const;

    RoomDetailsTextLabel* noChatsLabel() const { return m_noChatsLabel; }
    // Each is made with the first current room, or when first asked for.
    RoomDetailsPreChatSurveyInfo* visitorSection();
    RoomDetailsGeneralInfo* generalSection();
    RoomDetailsTechnologyInfo* technologySection();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateAll();
    void updateFromTalkerDetails();
    void updateFromVisitor();
    void onModelEvent(const ModelEvent& event);
    // False, with the sections cleared and the no-chats line shown, without a current room.
    bool showCurrentRoom();
    void buildSections();
    void clearSections();

    // Text escaped here.
    QString coloredText(const QString& text) const;
    // A link only for a web address; otherwise the text alone. Both escaped here.
    QString linkHtml(const QString& href, const QString& text) const;
    QString linkLine(const QString& caption, const QString& url) const;

    ViewContext* m_viewContext;
    RoomDetailsTextLabel* m_noChatsLabel;
    RoomDetailsPreChatSurveyInfo* m_visitorSection = nullptr;
    RoomDetailsGeneralInfo* m_generalSection = nullptr;
    RoomDetailsTechnologyInfo* m_technologySection = nullptr;
};

} // namespace side_bar_impl
