#pragma once

#include <QMetaType>
#include <QtGlobal>

// The own message the editor is editing, or the null value when none is.
class CurrentTextMessageEdit
{
public:
    CurrentTextMessageEdit() = default;
    CurrentTextMessageEdit(qint64 roomId, qint64 textMessageId)
        : m_isNull(false)
        , m_roomId(roomId)
        , m_textMessageId(textMessageId)
    {}

    bool isNull() const { return m_isNull; }
    qint64 roomId() const { return m_roomId; }
    qint64 textMessageId() const { return m_textMessageId; }

    // Every null value equals every other.
    bool operator==(const CurrentTextMessageEdit&) const = default;

private:
    bool m_isNull = true;
    qint64 m_roomId = 0;
    qint64 m_textMessageId = 0;
};

Q_DECLARE_METATYPE(CurrentTextMessageEdit)
