#include "request_head_finder.h"

#include <QByteArrayView>

#include <algorithm>

namespace chat_service_sim {

qsizetype RequestHeadFinder::find(const QByteArray& buffer, qsizetype limit)
{
    const QByteArrayView searched = QByteArrayView(buffer).first(std::min(buffer.size(), limit));
    const qsizetype at = searched.indexOf("\r\n\r\n", std::min(m_searchFrom, searched.size()));
    // A blank line may begin in the last three bytes and end in the next read.
    m_searchFrom = at >= 0 ? at : std::max<qsizetype>(0, searched.size() - 3);
    return at;
}

} // namespace chat_service_sim
