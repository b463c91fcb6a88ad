/*
 * Checks the text label and the icon-and-value row of the room details on their own, with no
 * section around them. The label is tested for its size, its comparison by plain text, its
 * handling of links and the texts of its context menu; the row for its title, icon and value. The
 * link backend and the current language are shared by the whole process, so tests that set them
 * rely on cleanup() to put them back.
 */
#include "impl/room_details_info_widget.h"
#include "impl/room_details_text_label.h"
#include "impl/side_bar_icons.h"
#include "internationalization/tr.h"

#include "links/link_opener.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QUrl>

using side_bar_impl::RoomDetailsInfoWidget;
using side_bar_impl::RoomDetailsTextLabel;
using side_bar_impl::SideBarIcons;

class RoomDetailsTextLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one. The counting
    // backend refers to a local variable of the test that set it, so it must not outlive that
    // test.
    void cleanup()
    {
        LinkOpener::setBackend({});
        Tr::setCurrentLanguageId(Tr::English);
    }

    void sizeFollowsTheText()
    {
        RoomDetailsTextLabel label;
        label.resize(200, 20);
        label.show();
        label.setHtml(QStringLiteral("<p>one line</p>"));
        const QSize oneLine = label.sizeHint();
        QVERIFY(oneLine.height() > 0);
        label.setHtml(QStringLiteral("<p>one</p><p>two</p><p>three</p>"));
        // Only more than double is asked for three paragraphs, since the margins around the text
        // need not grow with it.
        QVERIFY(label.sizeHint().height() > 2 * oneLine.height());
        // With this policy a layout takes the height of the size hint as the least the label may
        // get, so lines are not cut off.
        QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    // Asked again and again by each layout pass: the height follows every
    // change of the text, the width and the font.
    void heightForWidthFollowsTextWidthAndFont()
    {
        RoomDetailsTextLabel label;
        const QString words = QStringLiteral("word ").repeated(30);
        label.setPlainText(words);
        const int wide = label.heightForWidth(400);
        // The same question twice must give the same answer.
        QCOMPARE(label.heightForWidth(400), wide);
        const int narrow = label.heightForWidth(100);
        QVERIFY(narrow > wide);

        // Same width, other text: a height remembered for the width alone would still be the old
        // one here. Setting the first text again must bring back the first height.
        label.setPlainText(words + words);
        QVERIFY(label.heightForWidth(400) > wide);
        label.setPlainText(words);
        QCOMPARE(label.heightForWidth(400), wide);

        // Text and width stay as they were, so only the font can make the label taller.
        QFont larger = label.font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        label.setFont(larger);
        QVERIFY(label.heightForWidth(400) > wide);
    }

    void sameTextComparesPlainText()
    {
        RoomDetailsTextLabel a;
        RoomDetailsTextLabel b;
        // Bold in one and coloured in the other, yet both read "Name: Ann".
        a.setHtml(QStringLiteral("<b>Name:</b> Ann"));
        b.setHtml(QStringLiteral("<font color=#ff0000>Name:</font> Ann"));
        QVERIFY(a.hasSameText(&b));
        b.setHtml(QStringLiteral("Name: Bob"));
        QVERIFY(!a.hasSameText(&b));
        QVERIFY(!a.hasSameText(nullptr));
    }

    void linksOpenOnlyThroughTheOpener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        // The second column tells whether the backend must be reached.
        QTest::newRow("https") << "https://shop.example/" << true;
        QTest::newRow("file") << "file:///etc/hostname" << false;
    }
    void linksOpenOnlyThroughTheOpener()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        int opens = 0;
        // Counts the calls and reports success, so no browser is started.
        LinkOpener::setBackend([&opens](const QUrl&) {
            ++opens;
            return true;
        });
        RoomDetailsTextLabel label;
        // With both off the label does not follow a link by itself; a click only emits
        // anchorClicked, the signal sent by hand below.
        QVERIFY(!label.openLinks());
        QVERIFY(!label.openExternalLinks());
        // Has to be announced before the signal is sent. Qt Test also fails the row if the warning
        // never comes, so the refusal itself is checked.
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scheme not allowed"));
        emit label.anchorClicked(QUrl(url));
        QCOMPARE(opens, opened ? 1 : 0);
    }

    void menuEntriesTakeOurTexts()
    {
        Tr::setCurrentLanguageId(Tr::German);
        QMenu menu;
        // Gives each entry an object name, by which renameStandardActions() can tell it whatever
        // the language of its text.
        const auto add = [&menu](const QString& name, const QString& text) {
            QAction* action = menu.addAction(text);
            action->setObjectName(name);
            return action;
        };
        QAction* copy = add(QStringLiteral("edit-copy"), QStringLiteral("&Kopieren\tCtrl+C"));
        QAction* link = add(QStringLiteral("link-copy"), QStringLiteral("Link-Adresse kopieren"));
        QAction* all = add(QStringLiteral("select-all"), QStringLiteral("Alles markieren\tCtrl+A"));
        // Without an object name, only the English text is left to tell this entry by.
        QAction* english = add(QString(), QStringLiteral("Select All\tCtrl+A"));
        QAction* other = add(QStringLiteral("edit-paste"), QStringLiteral("Einfügen"));
        RoomDetailsTextLabel::renameStandardActions(&menu);
        // The new text drops the "&" but keeps what follows the tab: "&Kopieren\tCtrl+C" becomes
        // "Kopieren\tCtrl+C".
        QCOMPARE(copy->text(), QStringLiteral("Kopieren\tCtrl+C"));
        QCOMPARE(link->text(), QStringLiteral("Link kopieren"));
        QCOMPARE(all->text(), QStringLiteral("Alles auswählen\tCtrl+A"));
        QCOMPARE(english->text(), QStringLiteral("Alles auswählen\tCtrl+A"));
        // An entry that is none of those handled keeps its text.
        QCOMPARE(other->text(), QStringLiteral("Einfügen"));
    }

    void standardMenuNamesItsEntries()
    {
        RoomDetailsTextLabel label;
        label.setHtml(QStringLiteral("text"));
        label.selectAll();
        // The caller owns the menu that Qt returns. Declared after the label, it is deleted first.
        std::unique_ptr<QMenu> menu(label.createStandardContextMenu(QPoint(1, 1)));
        QStringList names;
        for (const QAction* action : menu->actions())
            names << action->objectName();
        // The renaming depends on these names, so this test notices when the standard menu no
        // longer gives them. On failure it prints the names found.
        QVERIFY2(names.contains(QStringLiteral("edit-copy")), qPrintable(names.join(',')));
        QVERIFY(names.contains(QStringLiteral("select-all")));
    }

    void rowShowsIconAndValue()
    {
        RoomDetailsInfoWidget row;
        row.setTitle(QStringLiteral("IP"));
        QCOMPARE(row.iconLabel()->toolTip(), QStringLiteral("IP"));
        QCOMPARE(row.iconLabel()->size(), QSize(16, 16));
        QVERIFY(row.isEmpty());
        // setText() takes markup, so the tags are gone from text().
        row.setText(QStringLiteral("<b>192.0.2.10</b>"));
        QCOMPARE(row.text(), QStringLiteral("192.0.2.10"));
        QVERIFY(!row.isEmpty());
        row.clear();
        QVERIFY(row.isEmpty());

        row.setIcon(SideBarIcons::instance().ip, QSize(12, 16));
        QCOMPARE(row.iconLabel()->pixmap().size(), QSize(12, 16));
        QImage flag(32, 22, QImage::Format_ARGB32);
        flag.fill(Qt::red);
        // The second argument is the width and the height keeps the proportion: 32 by 22 at width
        // 16 gives 22 * 16 / 32 = 11.
        row.setIconImage(flag, 16);
        QCOMPARE(row.iconLabel()->pixmap().size(), QSize(16, 11));
        // The row has no icon of its own to fall back on, so a null image leaves it without one.
        row.setIconImage(QImage(), 16);
        QVERIFY(row.iconLabel()->pixmap().isNull());
    }
};

QTEST_MAIN(RoomDetailsTextLabelTest)
#include "tst_room_details_text_label.moc"
