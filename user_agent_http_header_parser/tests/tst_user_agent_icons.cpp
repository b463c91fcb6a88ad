/*
 * Checks that every icon path the matcher lists can hand out has a usable image. One helper
 * gathers the paths from the singleton lists; the first test loads each at ratio one and two, the
 * second looks at the icons the matchers already hold, and the last draws the whole set into one
 * picture for a person to inspect. The tests share no state, so they can run in any order.
 */
#include "impl/matcher_lists.h"

#include <graphics/dpi_info.h>
#include <graphics/image_resource.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace user_agent_http_header_parser;

class UserAgentIconsTest : public QObject
{
    Q_OBJECT

private:
    static QStringList allIconPaths()
    {
        // Bots contribute only the path of the first matcher, and Kubuntu is looked up by name as
        // one extra entry. Paths are not made unique, so matchers that share an image add it more
        // than once.
        const MatcherLists& lists = MatcherLists::instance();
        QStringList paths{QStringLiteral(":/unknown.png")};
        for (const OsMatcher* matcher : lists.osMatchers().matchers())
            paths.append(matcher->iconPath());
        for (const BrowserMatcher* matcher : lists.browserMatchers().matchers())
            paths.append(matcher->iconPath());
        paths.append(lists.botMatchers().matchers().first()->iconPath());
        paths.append(OsMatcher::iconPathForName(QStringLiteral("Kubuntu")));
        return paths;
    }

private slots:
    void everyIconResolvesAtRatioOneAndTwo()
    {
        const QStringList paths = allIconPaths();
        // The sum follows the order of the helper: unknown, operating systems, browsers, bot,
        // Kubuntu, 196 in all. Adding or removing a matcher means changing its term here.
        QCOMPARE(paths.size(), 1 + 80 + 113 + 1 + 1);
        for (const QString& path : paths) {
            ImageResource resource;
            QVERIFY2(resource.load(path), qPrintable(path));
            QCOMPARE(resource.image(DpiInfo(96, 96, 1.0))->size(), QSize(16, 16));
            const QImage* twice = resource.image(DpiInfo(96, 96, 2.0));
            QVERIFY2(!twice->isNull(), qPrintable(path));
            QCOMPARE(twice->size(), QSize(32, 32));
        }
    }

    void matchersHoldTheirIcons()
    {
        const MatcherLists& lists = MatcherLists::instance();
        for (const OsMatcher* matcher : lists.osMatchers().matchers())
            QVERIFY2(!matcher->icon().isNull(), qPrintable(matcher->name()));
        for (const BrowserMatcher* matcher : lists.browserMatchers().matchers())
            QVERIFY2(!matcher->icon().isNull(), qPrintable(matcher->name()));
        for (const BotMatcher* matcher : lists.botMatchers().matchers())
            QVERIFY2(!matcher->icon().isNull(), qPrintable(matcher->name()));
    }

    // A sheet of every icon at 2x, to look at.
    void rendersContactSheet()
    {
        const QStringList paths = allIconPaths();
        const int columns = 16;
        const int cell = 40;
        // The row count is rounded up so that a partly filled last row still fits: 196 paths give
        // (196 + 15) / 16 = 13 rows, a sheet of 640 by 520.
        QImage sheet(columns * cell, int((paths.size() + columns - 1) / columns) * cell,
                     QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            ImageResource resource;
            resource.load(paths.at(i));
            QImage image = *resource.image(DpiInfo(96, 96, 2.0));
            // At ratio 2 the painter would draw the 32 pixel image 16 wide; ratio 1 shows every
            // pixel, with a margin of 4 on each side of the 40 pixel cell.
            image.setDevicePixelRatio(1.0);
            painter.drawImage(int(i % columns) * cell + 4, int(i / columns) * cell + 4, image);
        }
        // The painter must let go of the sheet before it is saved.
        painter.end();
        QVERIFY(sheet.save(
            QDir::current().absoluteFilePath(QStringLiteral("user_agent_icons_sheet.png"))));
    }
};

QTEST_GUILESS_MAIN(UserAgentIconsTest)
#include "tst_user_agent_icons.moc"
