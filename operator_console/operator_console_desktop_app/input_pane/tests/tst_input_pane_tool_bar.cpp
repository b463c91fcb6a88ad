/*
 * Checks the pane's tool bar: the order of its buttons, how they follow the actions behind them,
 * and what the preview, emoticon and snipping buttons show. Some buttons mirror actions of the
 * room, some act on the editor, and the one for canned responses triggers an action of the window.
 * The tests reach a button by its position in the list and change the state of the room, the
 * action or the palette behind it. The button is then expected to have followed without a new pane
 * being made.
 */
#include "input_pane_test_fixture.h"

#include "impl/input_pane_icons.h"
#include "impl/select_emoticon_dialog.h"
#include "input_pane_texts.h"

#include "room_actions.h"
#include "room_to_image_preview_relations.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "small_widgets/tool_bar_separator_widget.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

using namespace input_pane_impl;
using namespace input_pane_test;

namespace tool_bar_test {

// The tool bar's buttons in layout order.
enum ButtonIndex
{
    // The values are used as indexes into buttons(), running from 0 here to 13 for BlockVisitor.
    // Adding or moving a button in the tool bar means changing this list at the same place, or the
    // tests will look at the wrong button.
    CannedResponses,
    InviteOperator,
    SendFile,
    SendImageFromClipboard,
    SnippingTool,
    SelectSmiley,
    SelectAll,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    ToggleImagePreview,
    BlockVisitor,
};

using RoomActionGetter = QAction* (RoomActions::*)();

} // namespace tool_bar_test

class InputPaneToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void fourteenButtonsWithSeparators()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        const QList<ToolBarButton*> buttons = pane->toolBar()->buttons();
        // Checked before anything is indexed, as the positions used below are valid just for this
        // count.
        QCOMPARE(buttons.size(), 14);
        // Left to right in the order of the list, with four separators between groups.
        for (int i = 1; i < buttons.size(); ++i)
            QVERIFY(buttons[i - 1]->geometry().right() < buttons[i]->geometry().left());
        int separators = 0;
        // The separators are counted among the direct children; each successful cast adds one to
        // the sum.
        for (QObject* child : pane->toolBar()->children())
            separators += dynamic_cast<ToolBarSeparatorWidget*>(child) != nullptr;
        QCOMPARE(separators, 4);
        for (ToolBarButton* button : buttons)
            QVERIFY(button->text().isEmpty());
        QCOMPARE(buttons[tool_bar_test::SelectSmiley]->toolTip(), InputPaneTexts::selectSmiley());
        QCOMPARE(buttons[tool_bar_test::CannedResponses]->toolTip(), QString());
        QVERIFY(buttons[tool_bar_test::SendFile]->icon() == Icons::sendFile());
        QVERIFY(buttons[tool_bar_test::BlockVisitor]->icon() == Icons::block());
    }

    void roomButtonsMirrorTheirActions_data()
    {
        QTest::addColumn<int>("button");
        // The column holds pointers to member functions, which lets one test body serve all the
        // rows. The rows convert explicitly because the type of the data has to match that of the
        // column exactly.
        QTest::addColumn<tool_bar_test::RoomActionGetter>("action");
        using namespace tool_bar_test;
        QTest::newRow("invite") << int(InviteOperator)
                                << RoomActionGetter(
                                       &RoomActions::showOperatorsInvitationListAction);
        QTest::newRow("file") << int(SendFile)
                              << RoomActionGetter(&RoomActions::sendFileToRoomAction);
        QTest::newRow("clipboard image")
            << int(SendImageFromClipboard)
            << RoomActionGetter(&RoomActions::sendImageFromClipboardAction);
        QTest::newRow("snip") << int(SnippingTool)
                              << RoomActionGetter(&RoomActions::snippingToolAction);
        QTest::newRow("previews") << int(ToggleImagePreview)
                                  << RoomActionGetter(&RoomActions::toggleRoomImagePreviewAction);
        QTest::newRow("block") << int(BlockVisitor)
                               << RoomActionGetter(&RoomActions::blockVisitorByIPAction);
    }
    void roomButtonsMirrorTheirActions()
    {
        QFETCH(int, button);
        QFETCH(tool_bar_test::RoomActionGetter, action);
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        ToolBarButton* shown = pane->toolBar()->buttons()[button];
        // The getter is called on the actions of roomA that the context hands out. The changes
        // made to this action below have to show on the button, which proves that both use the
        // same one.
        QAction* bound = (f.context()->roomActions(roomA)->*action)();
        QCOMPARE(shown->toolTip(), bound->toolTip());
        QVERIFY(shown->isEnabled());

        // From here on only the action is changed, never the button. Its tool tip, enabled state
        // and visibility have to arrive without a further call.
        bound->setToolTip(QStringLiteral("Not now"));
        bound->setEnabled(false);
        QCOMPARE(shown->toolTip(), QStringLiteral("Not now"));
        QVERIFY(!shown->isEnabled());
        bound->setVisible(false);
        // isHidden() tells whether the button itself was hidden, while isVisible() would also
        // depend on the widgets around it.
        QVERIFY(shown->isHidden());
        bound->setVisible(true);
        // The action has to be enabled again before the click below, since click() does nothing on
        // a disabled button.
        bound->setEnabled(true);
        QVERIFY(!shown->isHidden());

        QSignalSpy triggered(bound, &QAction::triggered);
        shown->click();
        QCOMPARE(triggered.size(), 1);
    }

    void editorButtonsFollowTheEditor()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        const QList<ToolBarButton*> buttons = pane->toolBar()->buttons();
        using namespace tool_bar_test;
        // As a child of its button, an editor action is destroyed together with it and can't
        // outlive the tool bar.
        for (const int index : {SelectAll, Cut, Copy, Paste, Undo, Redo}) {
            QVERIFY(buttons[index]->action());
            // Each editor action belongs to its button.
            QCOMPARE(buttons[index]->action()->parent(), buttons[index]);
        }
        // A fresh editor has nothing to undo. The insertion counts as one step, so a single click
        // takes back all of "Hello" and a single redo returns it.
        QVERIFY(!buttons[Undo]->isEnabled());
        pane->insertText(QStringLiteral("Hello"));
        QVERIFY(buttons[Undo]->isEnabled());
        buttons[Undo]->click();
        QCOMPARE(editorText(pane), QString());
        QVERIFY(buttons[Redo]->isEnabled());
        buttons[Redo]->click();
        QCOMPARE(editorText(pane), QStringLiteral("Hello"));
        // The selection made by one button is what the next one works on: cutting is possible once
        // the text is selected, and it empties the editor.
        buttons[SelectAll]->click();
        QVERIFY(pane->textMessageEditor()->hasSelection());
        QVERIFY(buttons[Cut]->isEnabled());
        buttons[Cut]->click();
        QCOMPARE(editorText(pane), QString());
    }

    void monitoredRoomTurnsOffCannedResponsesAndEmoticons()
    {
        PaneFixture f;
        f.addRoom(roomA, QStringLiteral("regular"), QStringLiteral("monitor"));
        InputPaneImpl* pane = f.makePane(roomA, true);
        const QList<ToolBarButton*> buttons = pane->toolBar()->buttons();
        using namespace tool_bar_test;
        // A widget inside a disabled parent counts as disabled too. With the tool bar itself
        // enabled, the two checks below show that these buttons were turned off one by one.
        QVERIFY(pane->toolBar()->isEnabled());
        QVERIFY(!buttons[CannedResponses]->isEnabled());
        QVERIFY(!buttons[SelectSmiley]->isEnabled());
        // The room's own buttons keep their actions' states.
        for (const int index : {InviteOperator, SendFile, ToggleImagePreview, BlockVisitor})
            QCOMPARE(buttons[index]->isEnabled(), buttons[index]->action()->isEnabled());

        // Becoming a talker has to turn the same two buttons on again in the existing pane.
        f.room(roomA)->setRelationType(RoomRelationType::Talker);
        QVERIFY(buttons[CannedResponses]->isEnabled());
        QVERIFY(buttons[SelectSmiley]->isEnabled());
    }

    void cannedResponsesButtonTriggersTheWindowsAction()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        QSignalSpy triggered(f.windowActions->showCannedResponsesAction(), &QAction::triggered);
        pane->toolBar()->buttons()[tool_bar_test::CannedResponses]->click();
        QCOMPARE(triggered.size(), 1);

        // Once the window's actions are gone, a click does nothing.
        delete f.windowActions;
        // The test passes here if the click returns without touching the destroyed action. The spy
        // isn't read again, as the action it watched is gone.
        pane->toolBar()->buttons()[tool_bar_test::CannedResponses]->click();
    }

    void previewIconFollowsTheRoomsSwitch()
    {
        PaneFixture f;
        f.addRoom(roomA);
        f.addRoom(roomB);
        InputPaneImpl* pane = f.makePane(roomA, true);
        ToolBarButton* button = pane->toolBar()->buttons()[tool_bar_test::ToggleImagePreview];
        RoomToImagePreviewRelations* relations = f.context()->roomToImagePreviewRelations();
        // The lambda asks for the current state at each call, so the same comparison holds before
        // and after every switch.
        const auto expected = [&] {
            return relations->isImagePreviewShown(roomA) ? Icons::showImagePreviews()
                                                         : Icons::hideImagePreviews();
        };
        QVERIFY(button->icon() == expected());
        const bool before = relations->isImagePreviewShown(roomA);
        // Switching the other room must leave this button alone. A button that reacted to any
        // change without looking at the room would show the wrong icon here.
        relations->setImagePreviewShown(roomB, !before);
        QVERIFY(button->icon() == expected());
        relations->setImagePreviewShown(roomA, !before);
        // Makes sure that the switch really flipped; otherwise the icon check after it would pass
        // without a change.
        QVERIFY(relations->isImagePreviewShown(roomA) != before);
        QVERIFY(button->icon() == expected());
        relations->setImagePreviewShown(roomA, before);
        QVERIFY(button->icon() == expected());
    }

    void emoticonButtonOpensTheGridBelowItself()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        ToolBarButton* button = pane->toolBar()->buttons()[tool_bar_test::SelectSmiley];
        button->click();
        // The dialog is looked up as a child of the button, which ties its lifetime to the button
        // and allows the search after closing.
        const QList<SelectEmoticonDialog*> dialogs = button->findChildren<SelectEmoticonDialog*>();
        QCOMPARE(dialogs.size(), 1);
        SelectEmoticonDialog* dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        // At the button's bottom-left corner; the platform may add a frame of a few pixels.
        const QPoint offset = dialog->geometry().topLeft() - button->mapToGlobal(QPoint(0, 0));
        // The offset is measured from the button's top-left corner, so directly below the button
        // it is (0, height). With a button 24 pixels high, (1, 25) passes and (0, 27) doesn't.
        QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y() - button->height()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        QCOMPARE(dialog->size(), QSize(305, 205));
        dialog->close();
        // Deferred deletions normally wait for the event loop, which doesn't run here. Sending
        // them by hand shows that closing the dialog destroys it and doesn't just hide it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(button->findChildren<SelectEmoticonDialog*>().isEmpty());
    }

    // The snipping glyph has colours of its own, which the buttons' tinting
    // leaves alone.
    void snippingIconStaysVisibleAndGreysWhenOff_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("darkLater");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("contrasting");
        // A row with "pending" set uses a waiting invitation, which turns the button off, and a
        // disabled icon must have lost its red. The "red" column is compared both ways, whereas
        // false under "contrasting" means that contrast isn't checked at all.
        QTest::newRow("light") << false << false << false << true << true;
        QTest::newRow("dark") << true << false << false << true << true;
        QTest::newRow("dark after creation") << false << true << false << true << true;
        QTest::newRow("light, off") << false << false << true << false << false;
        QTest::newRow("dark, off") << true << false << true << false << false;
    }

    void snippingIconStaysVisibleAndGreysWhenOff()
    {
        QFETCH(bool, dark);
        QFETCH(bool, darkLater);
        QFETCH(bool, pending);
        QFETCH(bool, red);
        QFETCH(bool, contrasting);
        PaneFixture f;
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        // The watcher is in place before the pane is made, so in the "dark" rows the icon is
        // created under the dark palette. The "dark after creation" row starts light and switches
        // further down.
        new MPaletteWatcher(&palette, &f.window);
        qint64 roomId = roomA;
        if (pending) {
            f.views.openInvitation(7, true);
            roomId = Room::proactiveRoomId;
        } else {
            f.addRoom(roomA);
        }
        InputPaneImpl* pane = f.makePane(roomId, true);
        ToolBarButton* button = pane->toolBar()->buttons()[tool_bar_test::SnippingTool];
        // Confirms that the row has brought the button into the state whose picture is examined
        // below.
        QCOMPARE(button->isEnabled(), !pending);
        if (darkLater) {
            palette.setDarkPalette(QColor(0x808080));
            // Lets events caused by the new palette be handled before the button is grabbed.
            QCoreApplication::processEvents();
        }
        // The tool bar is grabbed instead of the button, cut to the button's rectangle, so the
        // background behind the icon is in the picture. The corner pixel stands for that
        // background, which relies on the icon not reaching into the corner.
        const QImage image = pane->toolBar()->grab(button->geometry()).toImage();
        const int background = QColor(image.pixel(0, 0)).lightness();
        bool hasRed = false;
        bool hasContrast = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                // Red has to dominate clearly: (200, 40, 40) counts, while a grey such as (128,
                // 128, 128) fails because its green and blue aren't below 100.
                hasRed |= c.red() > 150 && c.green() < 100 && c.blue() < 100;
                // Looks for a nearly colourless pixel that stands out from the background. On
                // white, with lightness 255, a grey of 64 differs by 191 and counts, but one of
                // 170 differs by 85 and doesn't. Using the absolute difference lets the same test
                // work for light marks on a dark background.
                hasContrast |= c.hsvSaturation() < 20 && qAbs(c.lightness() - background) > 90;
            }
        }
        QCOMPARE(hasRed, red);
        if (contrasting)
            QVERIFY(hasContrast);
    }
};

Q_DECLARE_METATYPE(tool_bar_test::RoomActionGetter)

QTEST_MAIN(InputPaneToolBarTest)
#include "tst_input_pane_tool_bar.moc"
