/*
 * Checks the panel for inviting operators: which operators it lists, how it sorts them, where its
 * buttons sit and what a click does. The tests put operators into the model's pool through
 * InvitationFixture and read the result from the list's model, its geometry or the fake network's
 * commands. The list gets no refresh call: it has to follow the pool by itself. The fixture owns
 * the context the list works on, so it is declared first and destroyed last.
 */
#include "impl/invite_operator_button.h"
#include "impl/operator_invitation_list.h"
#include "impl/operator_invitation_list_model.h"
#include "impl/operator_invitation_widget_impl.h"
#include "operator_invitation_widget.h"

#include "fake_network.h"
#include "model.h"
#include "model_fixtures.h"
#include "operator_pool.h"
#include "room.h"
#include "room_actions.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTest>

using operator_list_view_impl::InviteOperatorButton;
using operator_list_view_impl::OperatorInvitationList;
using operator_list_view_impl::OperatorInvitationListModel;
using operator_list_view_impl::OperatorInvitationWidgetImpl;

namespace {

constexpr qint64 invitationRoomId = 100;

// The defaults make an online operator with no full name, departments or rooms, so a test spells
// out only what it is about. The lower-case nick name also serves as the third argument and as the
// start of the mail address: Bob gives bob in both.
Operator invitationOperator(qint64 number, qint64 sessionId, const QString& nickName,
                            OperatorPresenceStatus status = OperatorPresenceStatus::Online,
                            const QString& fullName = QString(),
                            const QString& departments = QString(), int rooms = 0)
{
    return Operator(number, sessionId, nickName.toLower(), nickName, fullName,
                    nickName.toLower() + QStringLiteral("@example.com"), departments, rooms,
                    status);
}

// Logged in as Ann (operator 1, session 10) in room 100, with the console's
// own room actions answering the context.
struct InvitationFixture
{
    InvitationFixture()
    {
        ViewContext* context = fixture.context();
        // The fixture window's own answer is taken off first; with both connected, two slots would
        // write to the same out pointer.
        QObject::disconnect(context, &ViewContext::createRoomActionsRequested, fixture.window(),
                            nullptr);
        QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
                         [context](qlonglong roomId, RoomActions** out) {
                             *out = RoomActions::create(roomId, context, nullptr);
                         });
        fixture.logIn(10);
        fixture.createRoom(invitationRoomId);
    }

    // Replaces the whole pool, with Ann always first, so setOperators({}) leaves one operator and
    // not none. The list must leave her out, which is why no expected result names her.
    void setOperators(const QList<Operator>& others)
    {
        QList<Operator> all{invitationOperator(1, 10, QStringLiteral("Ann"))};
        all.append(others);
        fixture.context()->model()->operatorPool()->setOperators(all);
    }

    QStringList nickNames(const OperatorInvitationListModel* model) const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->operatorAt(row)->nickName());
        return names;
    }

    ViewContextFixture fixture;
};

QImage invitationPanelPicture(MPalette* palette)
{
    InvitationFixture f;
    f.setOperators({invitationOperator(2, 20, QStringLiteral("Bob"), OperatorPresenceStatus::Online,
                                       QStringLiteral("Bob Brown"), QStringLiteral("Sales"), 2),
                    invitationOperator(3, 30, QStringLiteral("Dan"), OperatorPresenceStatus::Away,
                                       QStringLiteral("Dan Dale"), QStringLiteral("Support"), 0)});
    // Dan's session 30 is put into the room, so his row shows the state of someone already there,
    // next to Bob who can be invited.
    f.fixture.context()
        ->model()
        ->roomPool()
        ->findRoomById(invitationRoomId)
        ->setOnlineTalkers({ModelFixtures::talker(30, QStringLiteral("Dan"))});
    auto* panel = OperatorInvitationWidget::create(invitationRoomId, f.fixture.context(), nullptr);
    new MPaletteWatcher(palette, panel);
    panel->setAutoFillBackground(true);
    panel->resize(panel->sizeHint().boundedTo(QSize(760, 400)));
    panel->show();
    // No event loop runs here, so the pending layout requests are delivered by hand; without that
    // the picture could show the layout before it settles.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image = panel->grab().toImage();
    // Setting the ratio to 1 changes no pixels: a 1520 pixel wide grab at ratio 2 then counts as
    // 1520 wide instead of 760 and appears larger when drawn.
    image.setDevicePixelRatio(1.0);
    // Deleted by hand because it has no parent, and before f goes away with the context the panel
    // uses.
    delete panel;
    return image;
}

} // namespace

class OperatorInvitationListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void onlyInvitableOperatorsAreListed()
    {
        InvitationFixture f;
        // Bob and Dan stay: an away operator can be invited. Cid is offline, Eve has the session
        // id -1 although her status is Online, and Ann is oneself.
        f.setOperators(
            {invitationOperator(2, 20, QStringLiteral("Bob")),
             invitationOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Offline),
             invitationOperator(4, 40, QStringLiteral("Dan"), OperatorPresenceStatus::Away),
             invitationOperator(5, -1, QStringLiteral("Eve"))});
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        QCOMPARE(f.nickNames(list.invitationModel()), QStringList({"Bob", "Dan"}));
    }

    void sortingFollowsTheColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // Online comes before away, and Bob precedes Zed by nick name; descending is the exact
        // reverse, ties included.
        QTest::newRow("status ascending")
            << 0 << int(Qt::AscendingOrder) << QStringList{"Bob", "Zed", "Amy"};
        QTest::newRow("status descending")
            << 0 << int(Qt::DescendingOrder) << QStringList{"Amy", "Zed", "Bob"};
        QTest::newRow("nick name descending")
            << 1 << int(Qt::DescendingOrder) << QStringList{"Zed", "Bob", "Amy"};
        // Alice sorts before alice because upper-case letters have the lower codes, so Zed leads;
        // Amy and Bob share alice and fall back to the nick name.
        QTest::newRow("full name, upper case first")
            << 2 << int(Qt::AscendingOrder) << QStringList{"Zed", "Amy", "Bob"};
        QTest::newRow("departments, ties by nick name")
            << 3 << int(Qt::AscendingOrder) << QStringList{"Zed", "Amy", "Bob"};
        // By number the order is 9, 10, 100; compared as text it would be 10, 100, 9, that is Bob,
        // Zed, Amy.
        QTest::newRow("rooms numeric")
            << 4 << int(Qt::AscendingOrder) << QStringList{"Amy", "Bob", "Zed"};
    }

    void sortingFollowsTheColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        InvitationFixture f;
        f.setOperators({
            invitationOperator(2, 20, QStringLiteral("Zed"), OperatorPresenceStatus::Online,
                               QStringLiteral("Alice"), QStringLiteral("Billing"), 100),
            invitationOperator(3, 30, QStringLiteral("Amy"), OperatorPresenceStatus::Away,
                               QStringLiteral("alice"), QStringLiteral("Sales"), 9),
            invitationOperator(4, 40, QStringLiteral("Bob"), OperatorPresenceStatus::Online,
                               QStringLiteral("alice"), QStringLiteral("Sales"), 10),
        });
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        list.sortByColumn(column, Qt::SortOrder(order));
        QCOMPARE(f.nickNames(list.invitationModel()), expected);
    }

    // The click moves the sort indicator to the button column but leaves the rows by nick name.
    // Zed is handed to the pool before Amy, so the expected order is not just the input order.
    void buttonColumnHeaderDoesNotSort()
    {
        InvitationFixture f;
        f.setOperators({invitationOperator(2, 20, QStringLiteral("Zed")),
                        invitationOperator(3, 30, QStringLiteral("Amy"))});
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        list.resize(800, 300);
        list.show();
        QHeaderView* header = list.horizontalHeader();
        const QPoint inButtonSection(
            header->sectionViewportPosition(OperatorInvitationListModel::ButtonColumn) +
                header->sectionSize(OperatorInvitationListModel::ButtonColumn) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inButtonSection);
        QCOMPARE(header->sortIndicatorSection(), int(OperatorInvitationListModel::ButtonColumn));
        QCOMPARE(f.nickNames(list.invitationModel()), QStringList({"Amy", "Zed"}));
    }

    void buttonsSitCentredInTheirCells()
    {
        InvitationFixture f;
        f.setOperators({invitationOperator(2, 20, QStringLiteral("Bob"))});
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        list.resize(1200, 300);
        list.show();
        QHeaderView* header = list.horizontalHeader();
        list.setRowHeight(0, 60);
        header->resizeSection(OperatorInvitationListModel::ButtonColumn, 200);
        InviteOperatorButton* button = list.inviteButtonFor(2);
        const QRect cell = list.visualRect(
            list.invitationModel()->index(0, OperatorInvitationListModel::ButtonColumn));
        // The button is centred in the cell less 5 pixels on each side: in a cell 200 wide, a
        // button 90 wide starts at 5 + (190 - 90) / 2 = 55 from the cell's left edge.
        const QRect inner = cell.adjusted(5, 5, -5, -5);
        QCOMPARE(button->size(), button->sizeHint());
        QCOMPARE(button->x(), inner.left() + (inner.width() - button->width()) / 2);
        QCOMPARE(button->y(), inner.top() + (inner.height() - button->height()) / 2);

        // The status column lies left of the buttons, so widening it by 50 has to carry the button
        // 50 to the right.
        const int before = button->x();
        header->resizeSection(OperatorInvitationListModel::StatusColumn,
                              header->sectionSize(OperatorInvitationListModel::StatusColumn) + 50);
        QCOMPARE(button->x(), before + 50);

        // A taller row moves the button with no column resized.
        list.setRowHeight(0, 90);
        const QRect taller = list.visualRect(
            list.invitationModel()->index(0, OperatorInvitationListModel::ButtonColumn));
        // Makes sure that the row did grow; otherwise the next check would pass with the button
        // unmoved.
        QVERIFY(taller.height() > cell.height());
        QCOMPARE(button->y(), taller.top() + 5 + (taller.height() - 10 - button->height()) / 2);

        // A cell smaller than the button: the button fills the inset cell.
        header->resizeSection(OperatorInvitationListModel::ButtonColumn, 40);
        const QRect small = list.visualRect(
            list.invitationModel()->index(0, OperatorInvitationListModel::ButtonColumn));
        QCOMPARE(button->width(), small.width() - 10);
    }

    void sortKeepsSelectionAndButtonsWithTheirOperators()
    {
        InvitationFixture f;
        f.setOperators({invitationOperator(2, 20, QStringLiteral("Bob")),
                        invitationOperator(3, 30, QStringLiteral("Dan")),
                        invitationOperator(4, 40, QStringLiteral("Eve"))});
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        list.resize(1200, 300);
        list.show();
        const OperatorInvitationListModel* model = list.invitationModel();
        // Row 0 is Bob before the sort; after it he is in row 2, and the selection has to go there
        // with him.
        list.selectRow(0);
        QCOMPARE(model->operatorAt(list.currentIndex().row())->nickName(), QStringLiteral("Bob"));
        list.sortByColumn(OperatorInvitationListModel::NickNameColumn, Qt::DescendingOrder);
        QCOMPARE(f.nickNames(model), QStringList({"Eve", "Dan", "Bob"}));
        const QModelIndexList selected = list.selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(model->operatorAt(selected.first().row())->nickName(), QStringLiteral("Bob"));
        // Buttons are looked up by operator number, so this fails if they keep their old places
        // while the rows move.
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect cell =
                list.visualRect(model->index(row, OperatorInvitationListModel::ButtonColumn));
            QVERIFY(cell.contains(
                list.inviteButtonFor(model->operatorAt(row)->operatorNumber())->geometry()));
        }
    }

    void emptyListIsAsHighAsItsHeader()
    {
        InvitationFixture f;
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        QCOMPARE(list.invitationModel()->rowCount(), 0);
        QCOMPARE(list.sizeHint().height(), list.horizontalHeader()->sizeHint().height());
        // Six columns of 20 average characters each: at 7 pixels a character that is 6 * 7 * 20 =
        // 840.
        QCOMPARE(list.sizeHint().width(), 6 * list.fontMetrics().averageCharWidth() * 20);
    }

    void buttonsFollowTheOperators()
    {
        InvitationFixture f;
        f.setOperators({invitationOperator(2, 20, QStringLiteral("Bob")),
                        invitationOperator(3, 30, QStringLiteral("Dan"))});
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        // A QPointer turns null when its button is destroyed, which is how the test sees that
        // Dan's button is gone and not just hidden.
        QPointer<InviteOperatorButton> dans = list.inviteButtons().value(3);
        QVERIFY(dans);
        f.setOperators({invitationOperator(2, 20, QStringLiteral("Bob")),
                        invitationOperator(4, 40, QStringLiteral("Eve"))});
        // deleteLater() waits for an event loop, which does not run here, so the deferred
        // deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dans);
        QCOMPARE(list.inviteButtons().keys(), QList<qint64>({2, 4}));
        QCOMPARE(list.inviteButtons().value(4)->operatorNumber(), 4);
        QCOMPARE(list.inviteButtons().value(4)->roomId(), invitationRoomId);
    }

    void clickInvitesOnceAndClosesThePanel_data()
    {
        QTest::addColumn<bool>("alreadyInRoom");
        QTest::newRow("invitable") << false;
        QTest::newRow("already in the room") << true;
    }

    void clickInvitesOnceAndClosesThePanel()
    {
        QFETCH(bool, alreadyInRoom);
        InvitationFixture f;
        f.setOperators({invitationOperator(2, 20, QStringLiteral("Bob"))});
        if (alreadyInRoom)
            f.fixture.context()
                ->model()
                ->roomPool()
                ->findRoomById(invitationRoomId)
                ->setOnlineTalkers({ModelFixtures::talker(20, QStringLiteral("Bob"))});
        QPointer<OperatorInvitationWidget> panel =
            OperatorInvitationWidget::create(invitationRoomId, f.fixture.context(), nullptr);
        OperatorInvitationList* list =
            static_cast<OperatorInvitationWidgetImpl*>(panel.data())->list();
        InviteOperatorButton* button = list->inviteButtonFor(2);
        QCOMPARE(button->text(), QStringLiteral("Invite"));
        QCOMPARE(button->isEnabled(), !alreadyInRoom);
        // Drops what logging in and making the room may have sent, so that the count below is the
        // click's alone.
        f.fixture.network()->clearCommands();
        // click() does nothing on a disabled button, so in the second case no command is sent and
        // the panel stays open.
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.fixture.network()->commands().size(), alreadyInRoom ? 0 : 1);
        QCOMPARE(panel.isNull(), !alreadyInRoom);
        // Null in the first case, where deleting does nothing; in the second the panel is still
        // there and has no parent to delete it.
        delete panel;
    }

    void modelStaysConsistentAcrossPoolUpdates()
    {
        InvitationFixture f;
        OperatorInvitationList list(f.fixture.context(), invitationRoomId, nullptr);
        // The tester checks the model on its signals and turns a broken rule into a test failure.
        // It is attached while the list is empty, so it sees rows added, sorted and removed until
        // the list is empty again.
        QAbstractItemModelTester tester(list.invitationModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.setOperators(
            {invitationOperator(2, 20, QStringLiteral("Bob")),
             invitationOperator(3, 30, QStringLiteral("Dan"), OperatorPresenceStatus::Away)});
        list.sortByColumn(0, Qt::DescendingOrder);
        f.setOperators({invitationOperator(3, 30, QStringLiteral("Dan"))});
        f.setOperators({});
        QCOMPARE(list.invitationModel()->rowCount(), 0);
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("operator_invitation_panel.png"),
            [] { return lightAndDarkSheet(&invitationPanelPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Supplies main(). The moc include after it is needed because a class with Q_OBJECT is declared in
// this .cpp file and not in a header.
QTEST_MAIN(OperatorInvitationListTest)
#include "tst_operator_invitation_list.moc"
