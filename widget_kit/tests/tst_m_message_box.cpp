/*
 * Checks a message box's styled text, its replaceable rows of buttons and content widgets, the
 * height of its body and the way of its links. Widgets taken out of a row are hidden at once,
 * while replaced buttons are deleted later through the event loop. Tests therefore deliver the
 * deferred deletions by hand before they look at a QPointer. The link test swaps the process-wide
 * link backend, which is reset after each test.
 */
#include "generous_wait.h"
#include "message_box/m_message_box.h"

#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "palette/m_palette.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

class MMessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function. It drops the backend whose lambda refers to a
    // local list that no longer exists by then.
    void cleanup() { LinkOpener::setBackend({}); }

    void textIsWrappedInTheStyledDocument()
    {
        MMessageBox box;
        box.setText(QStringLiteral("Leave the room <b>Sales</b>?"));
        const QString link = MPalette::forObject(&box)->link().name(QColor::HexArgb);
        // HexArgb gives a hash sign and eight digits, so the alpha value is part of the style
        // sheet.
        QCOMPARE(link.size(), 9);
        QCOMPARE(box.html(), QStringLiteral("<html><head><style>* {font-size: 1.2em;}a {color: ") +
                                 link +
                                 QStringLiteral(";}</style></head><body>Leave the room "
                                                "<b>Sales</b>?</body></html>"));
    }

    void okClosesAndDeletes()
    {
        // On the heap, because the box deletes itself once it is closed.
        QPointer<MMessageBox> box = new MMessageBox;
        box->setText(QStringLiteral("Done."));
        box->show();
        QCOMPARE(box->buttons().size(), 1);
        auto* ok = qobject_cast<MButton*>(box->buttons().first());
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        ok->click();
        // No event loop runs here, so the deferred deletion has to be delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void secondButtonSetReplacesTheFirst()
    {
        MMessageBox box;
        box.setText(QStringLiteral("Block this address?"));
        QPointer<QWidget> firstOk = box.buttons().first();
        auto* first = new MButton(QStringLiteral("Maybe"));
        box.setButtons({first});
        // Still a valid pointer: the old button is hidden now and deleted only when the events are
        // sent below.
        QVERIFY(firstOk->isHidden());
        auto* yes = new MButton(QStringLiteral("Yes"));
        auto* no = new MButton(QStringLiteral("No"));
        box.setButtons({yes, no});
        QVERIFY(first->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(firstOk.isNull());
        QCOMPARE(box.buttons(), QList<QWidget*>({yes, no}));

        box.resize(400, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, generousWaitMs));
        // QRect::right() is the last pixel inside. With yes ending at 193 and no starting at 206,
        // the gap is 206 - 193 - 1 = 12.
        QCOMPARE(no->geometry().left() - yes->geometry().right() - 1, 12);
        const int leftGap = yes->geometry().left();
        const int rightGap = box.width() - 1 - no->geometry().right();
        // An odd remainder cannot be halved, so the centred row may be one pixel off.
        QVERIFY(qAbs(leftGap - rightGap) <= 1);
    }

    void aButtonMayReplaceTheRowFromItsClick()
    {
        MMessageBox box;
        auto* next = new MButton(QStringLiteral("Next"));
        // The clicked button is replaced while its own signal is still being delivered. It must
        // stay alive until click() returns, which deferred deletion ensures.
        connect(next, &QAbstractButton::clicked, &box,
                [&box] { box.setButtons({new MButton(QStringLiteral("Close"))}); });
        box.setButtons({next});
        next->click();
        QCOMPARE(box.buttons().size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void contentWidgets()
    {
        MMessageBox box;
        box.setText(QStringLiteral("Sending..."));
        auto* label = new QLabel(QStringLiteral("Progress"));
        box.setContentWidgets({label});
        QCOMPARE(label->parentWidget(), &box);
        QCOMPARE(box.contentWidgets(), QList<QWidget*>({label}));
        box.setContentWidgets({});
        QVERIFY(label->isHidden());
        QVERIFY(box.contentWidgets().isEmpty());
    }

    void bodyIsAsHighAsItsText()
    {
        MMessageBox box;
        // Twenty repeats make 540 characters, which need many lines at a width of 300.
        box.setText(QString(QStringLiteral("A long message that wraps. ")).repeated(20));
        box.resize(300, 600);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, generousWaitMs));
        auto* body = box.findChild<QTextBrowser*>();
        // The wrapped height depends on the final width, so the body may reach it only after
        // further layout events.
        QTRY_COMPARE(body->height(), int(body->document()->size().height()));
        QVERIFY(body->height() > 60);
        QCOMPARE(body->verticalScrollBar()->isVisible(), false);
    }

    void linksGoToTheSharedOpener()
    {
        QList<QUrl> opened;
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        MMessageBox box;
        box.setText(QStringLiteral("<a href=\"https://quillmere.example/help\">help</a>"));
        auto* body = box.findChild<QTextBrowser*>();
        // With either setting on, the browser would follow the link itself besides reporting it.
        QVERIFY(!body->openExternalLinks());
        QVERIFY(!body->openLinks());
        // Stands in for a click on the link, whose place in the text would depend on the font.
        emit body->anchorClicked(QUrl(QStringLiteral("https://quillmere.example/help")));
        QCOMPARE(opened, QList<QUrl>({QUrl(QStringLiteral("https://quillmere.example/help"))}));
    }
};

QTEST_MAIN(MMessageBoxTest)
#include "tst_m_message_box.moc"
