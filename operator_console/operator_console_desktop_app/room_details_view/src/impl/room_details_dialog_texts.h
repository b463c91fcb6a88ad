#pragma once

#include <QString>

namespace room_details_dialog {

// The room details page's texts, in the current display language. The file
// name parts with a leading blank follow one another as one sentence.
class RoomDetailsDialogTexts
{
public:
    static const QString& browser();
    static const QString& operatorLabel();
    static const QString& copyRoomDetailsToClipboard();
    static const QString& copySelectedTextToClipboard();
    static const QString& copyToClipboard();
    static const QString& currentPage();
    static const QString& departments();
    static const QString& email();
    static const QString& fileCannotBeSaved();
    static const QString& fullName();
    static const QString& host();
    static const QString& ip();
    static const QString& localTime();
    static const QString& location();
    static const QString& operatorsTitle();
    static const QString& os();
    static const QString& presence();
    static const QString& referrer();
    static const QString& room();
    static const QString& roomDetailsOf();
    static const QString& saveAs();
    static const QString& saveFile();
    static const QString& saveRoomDetailsAs();
    static const QString& selectAll();
    static const QString& textFilesTxt();
    static const QString& userAgent();
    static const QString& visitor();
    static const QString& visitorTitle();
};

} // namespace room_details_dialog
