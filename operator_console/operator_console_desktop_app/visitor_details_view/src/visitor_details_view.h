#pragma once

#include <QString>
#include <QWidget>

class MPalette;
class ViewContext;
class Visitor;

// One visitor of the live list in detail, on three pages chosen by tab
// buttons: the general information, the pages the visitor has seen and the
// room the visitor chats in. Also the general information as one HTML page,
// which the visitor list's tool tip shows as it is.
class VisitorDetailsView : public QWidget
{
    Q_OBJECT

public:
    enum TypeVisitorDetailsTab
    {
        GeneralInfoTab = 0,
        NavigationsTab = 1,
    };
    Q_ENUM(TypeVisitorDetailsTab)

    using QWidget::QWidget;

    static VisitorDetailsView* create(ViewContext* viewContext, QWidget* parent);

    virtual void showGeneralInfo() = 0;
    virtual void showNavigations() = 0;
    // Shows the visitor on every page; Room Details is usable while the
    // visitor is in a room.
    virtual void setVisitorId(qint64 visitorId) = 0;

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
};
