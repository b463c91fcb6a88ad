/*
 * Checks the general and technology sections of the room details by calling their setters and
 * reading back what their rows show. Rows are read through shownRows(), which leaves out hidden
 * ones, or through rows() at a fixed index, so the order of the rows is part of what is tested.
 * Sections made with new belong to the page widget on the stack, which deletes them at the end of
 * the test.
 */
#include "impl/room_details_general_info.h"
#include "impl/room_details_info_widget.h"
#include "impl/room_details_metrics.h"
#include "impl/room_details_technology_info.h"
#include "impl/room_details_text_label.h"
#include "impl/side_bar_icons.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTest>

using namespace side_bar_impl;

namespace {

// Asks isHidden(), not isVisible(): the page is never shown, so isVisible() would be false for
// each row and the list would come out empty.
QStringList shownRows(const RoomDetailsRowsSection& section)
{
    QStringList texts;
    for (const RoomDetailsInfoWidget* row : section.rows()) {
        if (!row->isHidden())
            texts << row->text();
    }
    return texts;
}

} // namespace

class RoomDetailsSectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void generalRowsShowOnlyWithAValue()
    {
        QWidget page;
        auto* general = new RoomDetailsGeneralInfo(&page);
        QVERIFY(general->isHidden());
        general->setIpAddress(QStringLiteral("192.0.2.10"));
        QVERIFY(!general->isHidden());
        general->setLocalTime(QStringLiteral("10:15"));
        QCOMPARE(shownRows(*general), QStringList({"192.0.2.10", "10:15"}));
        // A newline follows each shown row, the last one too; with no row left the text is empty.
        QCOMPARE(general->text(), QStringLiteral("192.0.2.10\n10:15\n"));
        // An empty value hides its own row only. The section stays up for the local time and hides
        // once clear() has taken that as well.
        general->setIpAddress(QString());
        QCOMPARE(shownRows(*general), QStringList({"10:15"}));
        general->clear();
        QVERIFY(general->isHidden());
        QCOMPARE(general->text(), QString());
    }

    // What the visitor's side sent shows as written, never as markup.
    void plainValuesAreEscaped()
    {
        QWidget page;
        auto* general = new RoomDetailsGeneralInfo(&page);
        auto* technology = new RoomDetailsTechnologyInfo(&page);
        // A row's text() is the plain text of what it shows, so a value taken as markup would read
        // back without its tags and fail the comparison.
        const QString hostile = QStringLiteral("<b>x</b><img src=\"file:///etc/hostname\">");
        general->setHost(hostile);
        general->setLocation(QImage(), hostile);
        technology->setUserAgent(hostile);
        technology->setBrowser(QImage(), hostile);
        for (const RoomDetailsRowsSection* section :
             {static_cast<RoomDetailsRowsSection*>(general),
              static_cast<RoomDetailsRowsSection*>(technology)}) {
            for (const QString& text : shownRows(*section))
                QCOMPARE(text, hostile);
        }
        // Guards the loop above: a row that stayed hidden would drop out of shownRows() and never
        // be compared.
        QCOMPARE(shownRows(*general).size(), 2);
        QCOMPARE(shownRows(*technology).size(), 2);
    }

    void referrerIsMarkupAndFallsBackToItsIcon()
    {
        QWidget page;
        auto* general = new RoomDetailsGeneralInfo(&page);
        general->setReferrer(QImage(), QStringLiteral("<a href=\"https://r.example/\">lamps</a>"));
        // Index 4 follows the order IP, Host, Location, Local time, Referrer.
        const RoomDetailsInfoWidget* referrer = general->rows().at(4);
        QCOMPARE(referrer->text(), QStringLiteral("lamps"));
        QCOMPARE(referrer->iconLabel()->toolTip(), QStringLiteral("Referrer"));
        QCOMPARE(referrer->iconLabel()->pixmap().size(), QSize(16, 16));
        // Filled with one colour, so the pixel read below is blue whether or not the icon gets
        // scaled.
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        general->setReferrer(icon, QStringLiteral("x"));
        QCOMPARE(referrer->iconLabel()->pixmap().toImage().pixelColor(8, 8), QColor(Qt::blue));
    }

    void flagReplacesThePinWhileThereIsOne()
    {
        QWidget page;
        auto* general = new RoomDetailsGeneralInfo(&page);
        const RoomDetailsInfoWidget* location = general->rows().at(2);
        // The pin, 12 by 16, is there before any location is set.
        QCOMPARE(location->iconLabel()->pixmap().size(), QSize(12, 16));
        QImage flag(16, 11, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        general->setLocation(flag, QStringLiteral("Germany, Berlin"));
        QCOMPARE(location->iconLabel()->pixmap().size(), QSize(16, 11));
        // A null flag must bring the pin back, not leave the flag of the location before.
        general->setLocation(QImage(), QStringLiteral("XX"));
        QCOMPARE(location->iconLabel()->pixmap().size(), QSize(12, 16));
    }

    void rowsHaveTheirTitlesInOrder()
    {
        QWidget page;
        // On the stack though they have a parent: declared after the page, they are destroyed
        // before it and leave its children, so it does not delete them again.
        RoomDetailsGeneralInfo general(&page);
        RoomDetailsTechnologyInfo technology(&page);
        QStringList titles;
        for (const RoomDetailsRowsSection* section :
             {static_cast<RoomDetailsRowsSection*>(&general),
              static_cast<RoomDetailsRowsSection*>(&technology)}) {
            // No value is set, so these rows are hidden; rows() lists them all the same.
            for (const RoomDetailsInfoWidget* row : section->rows())
                titles << row->iconLabel()->toolTip();
        }
        QCOMPARE(titles, QStringList({"IP", "Host", "Location", "Local time", "Referrer", "Browser",
                                      "OS", "User agent"}));
    }

    void marginsAndSpacingDoNotScale()
    {
        QCOMPARE(roomDetailsMetrics().margins, QMargins(15, 10, 15, 10));
        QCOMPARE(roomDetailsMetrics().spacing, 2);
        QWidget page;
        RoomDetailsTechnologyInfo technology(&page);
        // The rows sit in a layout of their own, the first item of the section's layout. layout()
        // gives null if that item is not a layout, hence the check before its use.
        const QLayout* rows = technology.layout()->itemAt(0)->layout();
        QVERIFY(rows);
        QCOMPARE(rows->contentsMargins(), QMargins(15, 10, 15, 10));
        QCOMPARE(rows->spacing(), 2);
    }

    void sectionWithoutParentNeverOpensAWindow()
    {
        // A widget without a parent becomes a window of its own when shown, so setting a value
        // must not show it. The text is collected all the same.
        RoomDetailsTechnologyInfo technology;
        technology.setUserAgent(QStringLiteral("Agent/1.0"));
        QVERIFY(!technology.isVisible());
        QCOMPARE(technology.text(), QStringLiteral("Agent/1.0\n"));
    }
};

QTEST_MAIN(RoomDetailsSectionsTest)
#include "tst_room_details_sections.moc"
