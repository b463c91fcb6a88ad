/*
 * Renders the input pane and the emoticon grid into images and saves them as picture files. Each
 * test hands a function that draws one picture for a given palette to helpers that combine and
 * save the results. A test fails when saving returns a non-empty error text; how the pictures look
 * is not compared with anything.
 */
#include "input_pane_test_fixture.h"

#include "impl/select_emoticon_dialog.h"

#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QTest>
#include <QVBoxLayout>

using namespace input_pane_impl;
using namespace input_pane_test;

class InputPanePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // For a person to look at: the pane while writing, while editing, in a
    // monitored room and while an invitation waits; light and dark, ratio 1 above 2.
    void panes()
    {
        const QString failure =
            savePicturesAtRatiosOneAndTwo(QStringLiteral("panes"), QStringLiteral("input_pane.png"),
                                          [] { return lightAndDarkSheet(&panesPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void emoticonGrid()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("emoticonGrid"), QStringLiteral("input_pane_emoticons.png"),
            [] { return lightAndDarkSheet(&gridPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    static QImage panesPicture(MPalette* palette)
    {
        PaneFixture f;
        f.addRoom(roomA);
        f.addRoom(roomB);
        f.addRoom(300, QStringLiteral("regular"), QStringLiteral("monitor"));
        f.addOwnMessage(roomB, 1, QStringLiteral("The lamp ships on Monday."));
        f.views.openInvitation(7, true);
        QWidget window;
        // The watcher is a child of the window and is created before the panes, so they are built
        // under the given palette.
        new MPaletteWatcher(palette, &window);
        // Four panes are stacked, with 110 pixels of height for each, 440 in all.
        window.resize(640, 4 * 110);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QList<InputPaneImpl*> panes;
        // The cast gives the list a single element type; a plain 300 would be an int and the loop
        // wouldn't compile.
        for (const qint64 roomId : {roomA, roomB, qint64(300), Room::proactiveRoomId}) {
            panes.append(new InputPaneImpl(roomId, f.context(), &window));
            layout->addWidget(panes.last());
        }
        panes[0]->insertText(QStringLiteral("Hello! How can I help you today?"));
        window.show();
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomB, 1));
        // Handling one event can post others, such as layout and repaint requests, so several
        // passes are made before the window is grabbed.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return window.grab().toImage();
    }

    static QImage gridPicture(MPalette* palette)
    {
        QWidget holder;
        new MPaletteWatcher(palette, &holder);
        auto* dialog = new SelectEmoticonDialog(QPoint(0, 0), &holder);
        // The mouse over the fourth emoticon of the second row.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), QPointF(100, 50), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers the move at once, so the dialog has handled it before the picture
        // is taken.
        QCoreApplication::sendEvent(dialog, &move);
        QCoreApplication::processEvents();
        const QImage image = dialog->grab().toImage();
        delete dialog;
        return image;
    }
};

QTEST_MAIN(InputPanePicturesTest)
#include "tst_input_pane_pictures.moc"
