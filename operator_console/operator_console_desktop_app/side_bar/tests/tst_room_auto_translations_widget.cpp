/*
 * Tests the widget that shows and changes a room's automatic translation. Each test builds a
 * fixture with three rooms, then acts either as the server, through setSettings(), or as the
 * operator, through the language box and the switch. The results are read from the widget and from
 * the commands that reached the fake network. The main rule under test is that only the operator's
 * own changes are sent. The language registry is shared by the whole process, so codes added by
 * one test are still there in the next.
 */
#include "impl/room_auto_translations_widget.h"
#include "side_bar_texts.h"

#include "fake_network.h"
#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "room_translation_language_code_registry.h"
#include "room_translation_settings.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"
#include "message_recorder.h"
#include "mstyle/m_style.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>

using side_bar_impl::RoomAutoTranslationsWidget;

namespace {

// 100: translation on, German; 101: no translation offered; 102: offered, off,
// the visitor's language not detected.
struct TranslationsFixture
{
    TranslationsFixture()
    {
        views.logIn(10);
        // Room 101 gets no settings below and so stands for a room as it is when just created.
        for (qint64 roomId : {100, 101, 102})
            views.createRoom(roomId);
        // The arguments are offered, switched on, and the language code.
        setSettings(100, RoomTranslationSettings(true, true, "de"));
        setSettings(102, RoomTranslationSettings(true, false, QString()));
        // Made current before the widget exists, so the widget has to show room 100 from its
        // constructor on.
        views.context()->setCurrentRoomId(100);
        widget = new RoomAutoTranslationsWidget(views.context(), views.window());
        // Drops what logging in and the setup sent, so that sent() starts out empty in every test.
        views.network()->clearCommands();
    }

    // Plays the server's side: the settings go straight into the room. The room must have been
    // created, as the lookup is not checked.
    void setSettings(qint64 roomId, const RoomTranslationSettings& settings) const
    {
        views.context()->model()->roomPool()->findRoomById(roomId)->setTranslationSettings(
            settings);
    }

    // Only the settings commands, in the order sent and each with its arguments: room, language
    // code, then 1 or 0 for the switch.
    QStringList sent() const
    {
        return views.network()->sent(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"));
    }

    MComboBox* box() const { return widget->languageBox(); }
    MCheckBox* toggle() const { return widget->translationSwitch(); }

    ViewContextFixture views;
    // Belongs to the window inside views and goes with it, so it is not deleted here.
    RoomAutoTranslationsWidget* widget;
};

} // namespace

class RoomAutoTranslationsWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    // The last column tells whether the switch can be used: without a detected language there is
    // nothing to translate from, so it is disabled. Room 0 means no current room.
    void roomSwitchShowsThatRoomsSettingsAndSendsNothing_data()
    {
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("switchable");
        QTest::newRow("German, on") << qint64(100) << true << "German" << true << true;
        QTest::newRow("not offered") << qint64(101) << false << "" << false << false;
        QTest::newRow("not detected")
            << qint64(102) << true << SideBarTexts::notDetected() << false << false;
        QTest::newRow("no room") << qint64(0) << false << "" << false << false;
    }
    void roomSwitchShowsThatRoomsSettingsAndSendsNothing()
    {
        QFETCH(qint64, roomId);
        QFETCH(bool, shown);
        QFETCH(QString, language);
        QFETCH(bool, on);
        QFETCH(bool, switchable);
        TranslationsFixture fixture;
        // From a room shown otherwise, so that every row changes what is shown.
        fixture.views.context()->setCurrentRoomId(roomId == 102 ? 100 : 102);
        // Started after the first switch, so only messages of the switch under test are counted.
        MessageRecorder messages;
        fixture.views.context()->setCurrentRoomId(roomId);
        // isHidden() reads the widget's own flag, so the answer does not depend on whether the
        // window is on screen.
        QCOMPARE(!fixture.widget->isHidden(), shown);
        if (shown) {
            QCOMPARE(fixture.box()->currentText(), language);
            QCOMPARE(fixture.toggle()->isChecked(), on);
            QCOMPARE(fixture.toggle()->isEnabled(), switchable);
        }
        // Filling the box and setting the switch from code must not pass for the operator's edits.
        QCOMPARE(fixture.sent(), QStringList());
        QCOMPARE(messages.criticals(), 0);
    }

    void theListStartsWithAnEntryThatCannotBeChosen()
    {
        TranslationsFixture fixture;
        // The box's model has to be a standard item model, since only its items let a single entry
        // be disabled.
        const auto* model = qobject_cast<QStandardItemModel*>(fixture.box()->model());
        QVERIFY(model);
        QCOMPARE(fixture.box()->itemText(0), SideBarTexts::notDetected());
        QVERIFY(!(model->item(0)->flags() & Qt::ItemIsEnabled));
        QVERIFY(model->item(1)->flags() & Qt::ItemIsEnabled);
        // Counted from the registry, not as a number, because other tests add codes to it.
        QCOMPARE(
            fixture.box()->count(),
            RoomTranslationLanguageCodeRegistry::instance().availableLanguageDisplayNames().size() +
                1);
        QCOMPARE(fixture.box()->itemText(1), "Arabic");
    }

    void theOperatorsChangeIsSent_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("switchOn");
        const QString command = "CHANGE_ROOM_TRANSLATION_SETTINGS 100 ";
        // A command carries both values: changing only the language keeps the switch at 1, and the
        // next row keeps "de" while the switch goes to 0.
        QTest::newRow("a language") << "French" << QStringList{command + "fr 1"} << true;
        QTest::newRow("the switch") << "toggle" << QStringList{command + "de 0"} << false;
        // No answer comes between the two clicks, so the second command must follow from what the
        // switch shows.
        QTest::newRow("the switch off and on before the answer")
            << "toggle twice" << QStringList{command + "de 0", command + "de 1"} << true;
        // Choosing the entry that is already current changes nothing, and so nothing is sent.
        QTest::newRow("the language shown") << "German" << QStringList() << true;
    }
    void theOperatorsChangeIsSent()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, commands);
        QFETCH(bool, switchOn);
        TranslationsFixture fixture;
        if (edit == "toggle") {
            fixture.toggle()->toggle();
        } else if (edit == "toggle twice") {
            fixture.toggle()->toggle();
            fixture.toggle()->toggle();
        } else {
            const int index = fixture.box()->findText(edit);
            // Rules out both -1, for a name not in the list, and 0, the entry that cannot be
            // chosen.
            QVERIFY(index > 0);
            fixture.box()->setCurrentIndex(index);
        }
        QCOMPARE(fixture.sent(), commands);
        QCOMPARE(fixture.toggle()->isChecked(), switchOn);
    }

    // Off, then on and off again: both reach the server, and the switch ends
    // as the operator left it, whatever the server answers to the first.
    void onAndOffBeforeTheAnswer()
    {
        TranslationsFixture fixture;
        fixture.setSettings(100, RoomTranslationSettings(true, false, "de"));
        fixture.toggle()->toggle();
        fixture.toggle()->toggle();
        QCOMPARE(fixture.sent(), QStringList({"CHANGE_ROOM_TRANSLATION_SETTINGS 100 de 1",
                                              "CHANGE_ROOM_TRANSLATION_SETTINGS 100 de 0"}));
        QVERIFY(!fixture.toggle()->isChecked());
        // The answer to the first command arrives late. It must neither move the switch nor cause
        // a third command.
        fixture.setSettings(100, RoomTranslationSettings(true, false, "de"));
        QVERIFY(!fixture.toggle()->isChecked());
        QCOMPARE(fixture.sent().size(), 2);
    }

    void theRoomsAnswerIsShownAnotherRoomsIsNot()
    {
        TranslationsFixture fixture;
        fixture.toggle()->toggle();
        QVERIFY(!fixture.toggle()->isChecked());
        // Room 102 gets values that differ from what is shown in both language and switch, so a
        // missing check of the room would be seen.
        fixture.setSettings(102, RoomTranslationSettings(true, true, "fr"));
        QVERIFY(!fixture.toggle()->isChecked());
        QCOMPARE(fixture.box()->currentText(), "German");
        // The server keeps it on.
        fixture.setSettings(100, RoomTranslationSettings(true, true, "de"));
        // The room's settings win over the operator's click, and taking them over sends nothing
        // back.
        QVERIFY(fixture.toggle()->isChecked());
        QCOMPARE(fixture.sent().size(), 1);
    }

    void aNewLanguageCodeRefillsTheList()
    {
        TranslationsFixture fixture;
        // The registry does not know "qy" yet, so the box falls back to its first entry and the
        // switch is disabled, although the room does have a code.
        fixture.setSettings(100, RoomTranslationSettings(true, false, "qy"));
        QCOMPARE(fixture.box()->currentText(), SideBarTexts::notDetected());
        QVERIFY(!fixture.toggle()->isEnabled());
        const int count = fixture.box()->count();
        MessageRecorder messages;
        // The room's settings are not touched again: the registry's change alone must refill the
        // list and find the room's code in it.
        RoomTranslationLanguageCodeRegistry::instance().addLanguageCode("qy");
        QCOMPARE(fixture.box()->count(), count + 1);
        // A code without a known language name is shown in capitals.
        QCOMPARE(fixture.box()->currentText(), "QY");
        QVERIFY(fixture.toggle()->isEnabled());
        QCOMPARE(fixture.sent(), QStringList());
        QCOMPARE(messages.criticals(), 0);
    }

    // Codes differing only in case share a name; the room's own code is the
    // one shown and sent, and the other entry of that name is a choice.
    void codesOfOneNameAreToldApart()
    {
        auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        // Both codes are shown as "QZ-AB", so the name alone cannot tell which one is meant.
        registry.addLanguageCode("qz-Ab");
        registry.addLanguageCode("qz-ab");
        TranslationsFixture fixture;
        fixture.setSettings(100, RoomTranslationSettings(true, true, "qz-ab"));
        QCOMPARE(fixture.box()->currentText(), "QZ-AB");
        fixture.toggle()->toggle();
        QCOMPARE(fixture.sent(), QStringList({"CHANGE_ROOM_TRANSLATION_SETTINGS 100 qz-ab 0"}));
        // Listed in code order: "qz-Ab" comes first.
        fixture.box()->setCurrentIndex(fixture.box()->findText("QZ-AB"));
        // findText() returned the first of the two equal names, and choosing it sends "qz-Ab". The
        // 0 is left from the toggle before.
        QCOMPARE(fixture.sent(), QStringList({"CHANGE_ROOM_TRANSLATION_SETTINGS 100 qz-ab 0",
                                              "CHANGE_ROOM_TRANSLATION_SETTINGS 100 qz-Ab 0"}));
    }
};

// The test class is declared in this source file, so its generated meta-object code has to be
// included here as well.
QTEST_MAIN(RoomAutoTranslationsWidgetTest)
#include "tst_room_auto_translations_widget.moc"
