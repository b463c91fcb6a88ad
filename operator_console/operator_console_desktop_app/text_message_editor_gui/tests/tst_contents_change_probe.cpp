#include "object_format.h"
#include "undo_stack_editor.h"

#include <QTest>

// What this Qt reports in contentsChange for the edits the editor makes. The
// undo history's checks are tuned to these reports; a Qt that reports
// otherwise fails here instead of quietly suspending the history.
class ContentsChangeProbeTest : public QObject
{
    Q_OBJECT

private slots:
    void reports_data()
    {
        QTest::addColumn<std::function<void(Editor&)>>("edit");
        QTest::addColumn<QString>("reports");
        // Whether the editor hands these reports to its history.
        QTest::addColumn<bool>("recorded");
        using Edit = std::function<void(Editor&)>;
        QTest::newRow("setPlainText after clear") << Edit([](Editor& e) {
            e.unrecorded([&e] { e.edit.clear(); });
            e.stack.reset();
            e.edit.setPlainText("hello");
        }) << "0,0,1 0,6,0 0,1,0 0,0,6" << true;
        QTest::newRow("clear") << Edit([](Editor& e) { e.edit.clear(); }) << "0,0,1 0,6,0" << false;
        QTest::newRow("typing") << Edit([](Editor& e) { e.type("ab"); }) << "5,0,1 6,0,1" << true;
        QTest::newRow("Backspace")
            << Edit([](Editor& e) { e.press(Qt::Key_Backspace); }) << "4,1,0" << true;
        QTest::newRow("paste over a selection") << Edit([](Editor& e) {
            e.select(1, 4);
            e.edit.insertPlainText("XY");
        }) << "1,3,2" << true;
        QTest::newRow("object character") << Edit([](Editor& e) {
            e.stack.setProgrammaticInsert(true);
            e.edit.textCursor().insertText(QString(testObjectChar), testObjectFormat("smile"));
            e.stack.setProgrammaticInsert(false);
        }) << "5,0,1" << true;
    }
    void reports()
    {
        QFETCH(std::function<void(Editor&)>, edit);
        QFETCH(QString, reports);
        QFETCH(bool, recorded);
        Editor editor;
        editor.type("hello");
        QStringList seen;
        editor.recording = recorded;
        connect(editor.edit.document(), &QTextDocument::contentsChange, this,
                [&seen](int position, int removed, int added) {
                    seen.append(QStringLiteral("%1,%2,%3").arg(position).arg(removed).arg(added));
                });
        edit(editor);
        QCOMPARE(seen.join(u' '), reports);
        if (!recorded)
            return;
        // The history takes them, with its corrections, and follows the document.
        QVERIFY(!editor.stack.isSuspended());
        QVERIFY(editor.copyFollows());
    }
};

QTEST_MAIN(ContentsChangeProbeTest)

#include "tst_contents_change_probe.moc"
