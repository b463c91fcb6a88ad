#pragma once

#include <QString>

class MPalette;
class Visitor;

// The visitor details view. So far only what other views share of it: the
// visitor's general information as one HTML page (the visitor list's tool tip
// shows it as it is).
class VisitorDetailsView
{
public:
    // Class names of the page's section heading rows and field caption cells.
    static const QString& sectionNameClass();
    static const QString& fieldNameClass();

    // Every text of the visitor in it is escaped; only http and https
    // addresses become links.
    static QString generalInfoHtml(const Visitor* visitor, const MPalette* palette);
    static QString visitorGeneralInfoHtml(const Visitor* visitor, MPalette* palette)
    {
        return generalInfoHtml(visitor, palette);
    }
    // HTML text to plain display text: entities decoded (twice, as the server
    // may escape twice) and images shown as "[image]".
    static QString decodeHtmlText(const QString& text);
};
