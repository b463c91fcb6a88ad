/*
 * Splits a prepared answer into title and text, and joins them again for display.
 */
#include "canned_response.h"

CannedResponse::CannedResponse(const QString& id, CannedResponseOwnerType ownerType,
                               const QString& titleAndText, const QString& path)
    : m_isNull(false)
    , m_id(id)
    , m_ownerType(ownerType)
    , m_path(path)
{
    // The first ']' ends the title: "[Hi]Hello" has end 3, giving "Hi" and "Hello". Without a
    // closing bracket everything is text.
    const qsizetype end = titleAndText.indexOf(QLatin1Char(']'));
    if (titleAndText.startsWith(QLatin1Char('[')) && end >= 0) {
        m_title = titleAndText.mid(1, end - 1);
        m_text = titleAndText.mid(end + 1);
    } else {
        m_text = titleAndText;
    }
}

QString CannedResponse::displayText() const
{
    if (m_title.isEmpty())
        return m_text;
    return QLatin1Char('[') + m_title + QLatin1Char(']') + m_text;
}
