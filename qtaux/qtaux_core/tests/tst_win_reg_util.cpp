/*
 * Pins down what the registry helpers do on Linux: reads leave the caller's data or default in
 * place, deleting succeeds, writing reports failure, and error codes become readable text.
 */
#include "misc/win_reg_util.h"
#include "prime/string_to_string_serial_map.h"

#include <QTest>

#include <cerrno>
#include <cstring>

// Linux has no registry: every key and value is missing, and nothing is an error.
class WinRegUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void readsFindNothingAndKeepTheirInput()
    {
        StringToStringSerialMap values;
        values.setString("kept", "value");
        // The key is logged in quoted form with its backslash doubled, which takes four
        // backslashes in this literal.
        QTest::ignoreMessage(
            QtDebugMsg, "::RegOpenKey(..) failed; No keys found by subKey= \"Software\\\\Run\" .");
        // A missing key counts as success, and the map passed in is not cleared.
        QVERIFY(WinRegUtil::enumStringValues(HKEY_CURRENT_USER, "Software\\Run", values));
        QString kept;
        QVERIFY(values.getString("kept", kept));
        QCOMPARE(kept, QStringLiteral("value"));

        QTest::ignoreMessage(QtDebugMsg,
                             "No REG_DWORD value found by subKey= \"Control "
                             "Panel\\\\Desktop\" , valueName= \"ForegroundFlashCount\" .");
        // The last argument is the default, returned because the value is missing.
        QCOMPARE(WinRegUtil::readUInt32(HKEY_CURRENT_USER, "Control Panel\\Desktop",
                                        "ForegroundFlashCount", 7u),
                 7u);
    }

    void writesDoNothing()
    {
        // Deleting what does not exist has reached its goal, so it returns true; a write that
        // stored nothing must return false.
        QVERIFY(WinRegUtil::deleteStringIfAny(HKEY_CURRENT_USER, "Software\\Run", "name"));
        QVERIFY(!WinRegUtil::writeString(HKEY_CURRENT_USER, "Software\\Run", "name", "value"));
    }

    void errorMessageNamesTheCode()
    {
        // The system's text, in the language of the user's locale.
        const QString message = WinRegUtil::errorMessage(ENOENT);
        QVERIFY2(message.startsWith("Error(2) - "), qPrintable(message));
        // "Error(2) - " is 11 characters long, so the system's text starts at index 11.
        QCOMPARE(message.mid(11), QString::fromLocal8Bit(strerror(ENOENT)));
    }
};

QTEST_GUILESS_MAIN(WinRegUtilTest)
#include "tst_win_reg_util.moc"
