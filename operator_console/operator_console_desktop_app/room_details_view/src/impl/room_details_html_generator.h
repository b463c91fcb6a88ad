#pragma once

#include "geo_location_info.h"

#include <QString>
#include <QStringList>

class MPalette;
class Model;
class Operator;
class QImage;
class Room;
class RoomTalker;
class Visitor;

namespace room_details_dialog {

// Builds the rows of the room details page: a block for the room's visitor
// and one for each operator. Made afresh for every build of the page. Every
// text from the model or the server is escaped before it enters markup, and
// only http and https addresses (and www hosts) become links.
class RoomDetailsHtmlGenerator
{
public:
    RoomDetailsHtmlGenerator(const Model* model, const MPalette* palette);

    // Talker details under these keys repeat what the visitor record shows.
    const QStringList& standardKeys() const { return m_standardKeys; }
    // The visitor's last known location: fills the Location row when only the
    // talker's details are left.
    const GeoLocationInfo& location() const { return m_location; }
    void setLocation(const GeoLocationInfo& location) { m_location = location; }

    // Only talkers online count, here and in the blocks: the room keeps
    // those who left, marked offline.
    // An online talker no operator has the session id of.
    bool hasVisitorTalker(const Room* room) const;
    QString generateRoomTalkersHtml(const Room* room, bool operators) const;
    QString generateVisitorDetailsHtml(const Visitor* visitor, const RoomTalker& talker) const;
    QString generateOperatorDetailsHtml(const Operator* anOperator) const;
    QString generateTalkerDetailsHtml(const RoomTalker& talker, bool isVisitorMissing) const;
    QString generateReferrerHtml(const QString& referrer) const;
    // Plain text: the country, then region, city and zip code; empty without a country.
    QString generateLocationText(const GeoLocationInfo& location) const;
    // The time of day there now.
    QString generateLocalTimeHtml(const GeoLocationInfo& location) const;

    // The functions below take plain text; an empty result leaves the row out.
    QString generateTitleHtml(const QString& text) const;
    // Left out when the label or the value is blank.
    QString generateRowHtml(const QString& label, const QString& value) const;
    // The value starts with the image; a null image adds nothing.
    QString generateIconRowHtml(const QString& label, const QImage& image,
                                const QString& value) const;
    // An inline PNG at the image's logical size, followed by a blank.
    QString generateImageHtml(const QImage& image) const;
    // A coloured anchor, or the text alone when the address is not a web one.
    QString generateLinkHtml(const QString& url, const QString& text) const;
    QString linkifyText(const QString& text) const;

private:
    // `valueHtml` is markup already.
    QString rowHtml(const QString& label, const QString& valueHtml) const;
    QString iconRowHtml(const QString& label, const QImage& image, const QString& valueHtml) const;
    QString locationRowHtml(const GeoLocationInfo& location) const;
    QString blockTitleHtml(const QString& word, const QString& nickName) const;

    const Model* m_model;
    const MPalette* m_palette;
    QStringList m_standardKeys;
    GeoLocationInfo m_location;
};

} // namespace room_details_dialog
