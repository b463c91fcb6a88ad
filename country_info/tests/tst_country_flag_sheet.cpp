/*
 * Paints shipped flags into PNG sheets for people to compare, and checks on the way that the flags
 * loaded at both scales. Each test builds one list at ratio 1 and one at ratio 2, places the code
 * and both flags in a grid of cells and saves the sheet in the current folder. The lists are
 * constructed directly because instance() holds a single list with a single scale.
 */
#include "country_info.h"
#include "graphics/dpi_info.h"
#include "impl/country_info_list.h"
#include "xml_util/xml_config.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using country_info_impl::CountryInfoList;

// Draws every shipped flag with its code, at ratio 1 and 2, to a picture in the
// build folder for a person to look at.
class CountryFlagSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void drawAllFlags()
    {
        const CountryInfoList small(CountryInfoList::readShippedTable(), DpiInfo(96, 96, 1.0));
        const CountryInfoList large(CountryInfoList::readShippedTable(), DpiInfo(96, 96, 2.0));
        // The loop pairs the records by position, so the lists must be equally long; the codes are
        // compared in each cell as well.
        QCOMPARE(small.countries().size(), large.countries().size());

        constexpr int columns = 10;
        const QSize cell(96, 30);
        // Rounds up so that a part-filled last row gets its space: 23 flags need (23 + 9) / 10 = 3
        // rows.
        const int rows = int((small.countries().size() + columns - 1) / columns);
        QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32);
        sheet.fill(QColor(0xe8, 0xe8, 0xe8));
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        for (int i = 0; i < small.countries().size(); ++i) {
            const CountryInfo& country = small.countries().at(i);
            // A copy, because its pixel ratio is changed below and the list's own image must stay
            // as it is.
            QImage big = large.countries().at(i).flag();
            QVERIFY2(!country.flag().isNull() && !big.isNull(), qPrintable(country.code()));
            QCOMPARE(country.code(), large.countries().at(i).code());
            // Fills each row from the left, then moves down: i = 23 is column 3, row 2, so its
            // cell starts at (288, 60).
            const QPoint origin((i % columns) * cell.width(), (i / columns) * cell.height());
            painter.setPen(Qt::black);
            painter.drawText(QRect(origin + QPoint(3, 0), QSize(22, cell.height())),
                             Qt::AlignVCenter | Qt::AlignLeft, country.code());
            painter.drawImage(origin + QPoint(26, 9), country.flag());
            // Device pixels, so the picture shows what a ratio-2 screen gets.
            big.setDevicePixelRatio(1.0);
            painter.drawImage(origin + QPoint(50, 4), big);
        }
        // Painting has to be finished before the image is read for saving.
        painter.end();
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("country_flags.png"));
        QVERIFY(sheet.save(path));
        qInfo("Flag sheet: %s", qPrintable(path));
    }

    // The flags whose pixel-art picture showed another design than the current
    // one, now drawn from one vector source at both sizes, enlarged so that a
    // person can tell the designs apart: 100 % four times, 200 % twice.
    void drawRedrawnFlagsEnlarged()
    {
        const QStringList codes =
            QStringLiteral("LY LS MM MQ GP PM YT WF MR SY TK SH").split(QLatin1Char(' '));
        const CountryInfoList small(CountryInfoList::readShippedTable(), DpiInfo(96, 96, 1.0));
        const CountryInfoList large(CountryInfoList::readShippedTable(), DpiInfo(96, 96, 2.0));
        const QSize cell(180, 52);
        // Two codes to a row, rounded up: 12 codes give 6 rows and a sheet of 360 by 312 pixels.
        QImage sheet(2 * cell.width(), int((codes.size() + 1) / 2) * cell.height(),
                     QImage::Format_ARGB32);
        sheet.fill(QColor(0xe8, 0xe8, 0xe8));
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        for (int i = 0; i < codes.size(); ++i) {
            // A code missing from the table would give the empty record, whose null flag fails the
            // check below.
            const QImage flag = small.findByCode(codes.at(i)).flag();
            QImage big = large.findByCode(codes.at(i)).flag();
            QVERIFY2(!flag.isNull() && !big.isNull(), qPrintable(codes.at(i)));
            // size() counts pixels whatever the ratio. With exactly double the size, both
            // enlargements match: a flag 16 pixels wide would become 64 either way.
            QCOMPARE(big.size(), flag.size() * 2);
            const QPoint origin((i % 2) * cell.width(), (i / 2) * cell.height());
            painter.setPen(Qt::black);
            painter.drawText(QRect(origin + QPoint(4, 0), QSize(24, cell.height())),
                             Qt::AlignVCenter | Qt::AlignLeft, codes.at(i));
            // scaled() does not smooth by default, so each source pixel becomes a sharp block of 4
            // by 4.
            painter.drawImage(origin + QPoint(30, 4), flag.scaled(flag.size() * 4));
            // At ratio 2 the painter would draw the image at half its pixel size.
            big.setDevicePixelRatio(1.0);
            painter.drawImage(origin + QPoint(104, 4), big.scaled(big.size() * 2));
        }
        painter.end();
        const QString path =
            QDir::current().absoluteFilePath(QStringLiteral("country_flags_redrawn.png"));
        QVERIFY(sheet.save(path));
        qInfo("Redrawn flags: %s", qPrintable(path));
    }
};

QTEST_MAIN(CountryFlagSheetTest)
#include "tst_country_flag_sheet.moc"
