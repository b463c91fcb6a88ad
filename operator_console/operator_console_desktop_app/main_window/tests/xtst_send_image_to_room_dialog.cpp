/*
 * Tests the panel that offers a screenshot for sending to a room. A signal of the view context
 * opens it, Return on its focused button starts the transfer, and the panel then goes away and
 * leaves the focus in the room's input. The helpers find the panel, the room page and the input by
 * walking the widget tree, since the test holds no pointers to them. The picture test shows the
 * open panel in light and dark.
 */
#include "generous_wait.h"
#include "impl/main_window_impl.h"
#include "impl/send_image_to_room_dialog.h"

#include "file_transfer_info.h"
#include "files_transfer_dialog.h"
#include "impl/files_transfer_info_pool.h"
#include "main_window_fixture.h"
#include "profile.h"
#include "view_context.h"

#include "internationalization/tr.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette_settings/palette_config.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTest>

using main_window_impl::MainWindowImpl;
using main_window_impl::SendImageToRoomDialog;

namespace send_image_on_screen_test {

// A stand-in screenshot: a window with a title bar and a few lines of text.
QImage screenshot()
{
    QImage image(1280, 720, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the whole area is filled before anything is painted.
    image.fill(QColor(0xeef2f7));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 1280, 60), QColor(0x2f5d9e));
    painter.fillRect(QRect(60, 120, 700, 420), Qt::white);
    painter.setPen(QColor(0x333333));
    QFont font = painter.font();
    font.setPixelSize(36);
    painter.setFont(font);
    painter.drawText(QRect(90, 150, 640, 360), Qt::TextWordWrap,
                     QStringLiteral("Order 4711 fails at the payment step with error 502."));
    painter.fillRect(QRect(820, 120, 400, 420), QColor(0xd8e4f0));
    return image;
}

SendImageToRoomDialog* findPanel(QWidget* window)
{
    // Each descendant is tested by its C++ type, which needs no Q_OBJECT in the panel's class.
    // Null means that no panel is there.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* panel = dynamic_cast<SendImageToRoomDialog*>(widget))
            return panel;
    }
    return nullptr;
}

// The page of the current room: the only room page on screen.
QWidget* currentRoomPage(QWidget* window)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // inherits() compares the full class name as text, so the class itself need not be
        // included. isVisible() is false as soon as one ancestor is hidden, which leaves out the
        // pages of other rooms.
        if (widget->inherits("central_splitter_impl::RoomSplitter") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

bool isInInputPaneOf(QWidget* page, QWidget* widget)
{
    // Climbs from the widget through its parents and stops before the page itself. A null widget
    // gives false; with a null page the climb goes on to the top of the tree.
    for (QWidget* w = widget; w && w != page; w = w->parentWidget()) {
        if (w->inherits("input_pane_impl::InputPaneImpl"))
            return true;
    }
    return false;
}

QImage panelPicture(bool dark)
{
    MainWindowFixture fixture([dark](Profile* profile) {
        PaletteConfig palette = PaletteConfig::getFrom(profile);
        palette.m_useSystemMode = false;
        palette.m_isDarkMode = dark;
        palette.saveTo(profile);
    });
    fixture.logIn(10);
    fixture.createRoom(100);
    fixture.context()->setCurrentRoomId(100);
    MainWindow* window = fixture.window();
    window->resize(860, 560);
    if (!QTest::qWaitForWindowExposed(window, generousWaitMs))
        return QImage();
    // The room asked for is also the current one, so the panel belongs to the page being grabbed.
    emit fixture.context()->sendImageToRoomRequested(100, screenshot());
    QCoreApplication::processEvents();
    return window->grab().toImage();
}

} // namespace send_image_on_screen_test

using namespace send_image_on_screen_test;

class SendImageToRoomDialogOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        Tr::setCurrentLanguageId(Tr::English);
    }

    void enterRightAfterOpeningSendsAndTheRoomGetsTheFocusBack()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        fixture.context()->setCurrentRoomId(100);
        MainWindow* window = fixture.window();
        window->activateWindow();
        // QApplication::focusWidget() knows only the active window, so none of the focus checks
        // below could pass earlier.
        QTRY_VERIFY2_WITH_TIMEOUT(window->isActiveWindow(), "main window active", generousWaitMs);

        // The focus elsewhere in the window first, so only the panel can bring it back.
        QWidget* elsewhere = nullptr;
        // The first widget that can really take the focus will do: visible, enabled, with a focus
        // policy, and outside the room's input.
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() &&
                widget->focusPolicy() != Qt::NoFocus &&
                !isInInputPaneOf(currentRoomPage(window), widget)) {
                elsewhere = widget;
                break;
            }
        }
        QVERIFY(elsewhere);
        elsewhere->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), elsewhere);

        emit fixture.context()->sendImageToRoomRequested(100, screenshot());
        // Looked up right after the signal, so the panel has to be created within it. The QPointer
        // turns null when the panel is deleted, which is how its end is noticed below.
        QPointer<SendImageToRoomDialog> panel = findPanel(window);
        QVERIFY(panel);
        QWidget* page = currentRoomPage(window);
        QVERIFY(page);
        // With the send button focused on opening, Return alone is enough to send.
        QTRY_COMPARE(QApplication::focusWidget(), panel->sendButton());

        // Sent to whatever has the focus, as a real key press would be, and not to the button
        // directly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The transfers are reached through the implementation class, so the fixture's window has
        // to be a MainWindowImpl for this cast to hold.
        auto* pool = static_cast<MainWindowImpl*>(window)
                         ->filesTransferDialog()
                         ->findChild<files_transfer_dialog_impl::FilesTransferInfoPool*>();
        QCOMPARE(pool->fileTransferIds().size(), 1);
        // The deletion may wait for the event loop. After it the window is asked for its own focus
        // widget, which it remembers even while another window is active.
        QTRY_VERIFY(!panel);
        // The files transfer window may come up over it; within the main
        // window the focus is back in the room's input.
        QTRY_VERIFY(isInInputPaneOf(page, window->focusWidget()));
    }

    // For a person to look at: light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("send_image_to_room_dialog.png"),
            [] { return sideBySide(panelPicture(false), panelPicture(true)); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(SendImageToRoomDialogOnScreenTest)
#include "xtst_send_image_to_room_dialog.moc"
