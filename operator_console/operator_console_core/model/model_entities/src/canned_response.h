#pragma once

#include "canned_response_owner_type.h"

#include <QString>

// A prepared answer the operator can insert into a message.
class CannedResponse
{
public:
    CannedResponse() = default;
    // The server sends title and text as one text: "[Title]Text", or the text alone.
    CannedResponse(const QString& id, CannedResponseOwnerType ownerType,
                   const QString& titleAndText, const QString& path);

    bool isNull() const { return m_isNull; }
    const QString& id() const { return m_id; }
    CannedResponseOwnerType ownerType() const { return m_ownerType; }
    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }
    const QString& path() const { return m_path; }

    // "[Title]Text", or the text alone when there is no title.
    QString displayText() const;

private:
    bool m_isNull = true;
    QString m_id;
    CannedResponseOwnerType m_ownerType = CannedResponseOwnerType::Company;
    QString m_title;
    QString m_text;
    QString m_path;
};
