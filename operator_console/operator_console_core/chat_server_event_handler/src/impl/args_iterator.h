#pragma once

#include "args.h"
#include "prime/serial_map.h"

#include <QList>
#include <QString>

class AccessRestrictionsIpAddress;
class GeoLocationInfo;
class RoomTalkerList;
class VisitorSnapshot;
class WebPage;

namespace chat_server_event_handler_impl {

// A cursor over a server event's arguments that reads one typed value or
// record after another; the one place that knows how records are laid out as
// tokens. Every read logs its own failure; a failed read never changes the
// value it was to fill, and the position after it is of no further use.
class ArgsIterator
{
public:
    ArgsIterator(const Args& args, int firstIndex);

    bool nextInt32(int* value);
    bool nextInt64(qint64* value);
    bool next(QString* value);
    // A count, then that many key/value pairs; a repeated key keeps its first place.
    bool next(SerialMap<QString, QString>* map);
    bool next(WebPage* page);
    bool next(QList<WebPage>* pages);
    bool next(GeoLocationInfo* info);
    // The parsed header details are left null.
    bool next(VisitorSnapshot* snapshot);
    // Talkers are appended as each is complete, also before a failure.
    bool next(RoomTalkerList* talkers);
    // Entries are appended as each is complete, also before a failure; the
    // caller owns every entry appended.
    bool next(QList<AccessRestrictionsIpAddress*>* ipAddresses);

private:
    // Single-token reads and the location log this record; the records log
    // "Invalid args:" without the trailing blank.
    void logInvalidToken() const;
    void logInvalidRecord() const;
    template <typename T, typename Getter>
    bool nextToken(T* value, Getter get);
    enum class ItemFailure
    {
        ItemLogged,
        LogList,
    };
    // A count token, then that many items; a failing count always logs the
    // list's record, a failing item only when told.
    template <typename Read>
    bool nextCountedList(ItemFailure itemFailure, Read readOne);

    Args m_args;
    int m_nextIndex;
};

} // namespace chat_server_event_handler_impl
