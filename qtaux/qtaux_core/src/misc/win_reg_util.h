#pragma once

#include <QString>

class StringToStringSerialMap;

// The registry roots that callers name. Linux has no registry: every key is missing.
enum HKEY
{
    HKEY_CLASSES_ROOT,
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
    HKEY_USERS
};

// Registry helpers. On Linux every value reads as "not found" and nothing is written,
// so callers fall back to their defaults without error logs.
class WinRegUtil
{
public:
    // True when the value is gone afterwards (it never exists here).
    static bool deleteStringIfAny(HKEY hkey, const QString& subKey, const QString& valueName);
    // True with `values` unchanged: the key does not exist.
    static bool enumStringValues(HKEY hkey, const QString& subKey, StringToStringSerialMap& values);
    // Always `defaultValue`: the value does not exist.
    static unsigned readUInt32(HKEY hkey, const QString& subKey, const QString& valueName,
                               unsigned defaultValue);
    // False: nothing is written.
    static bool writeString(HKEY hkey, const QString& subKey, const QString& valueName,
                            const QString& value);
    // "Error(<code>) - <system text>".
    static QString errorMessage(int errorCode);
};
