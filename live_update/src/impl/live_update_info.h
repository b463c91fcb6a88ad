#pragma once

#include "prime/version.h"

#include <QMetaType>
#include <QString>

class StringToStringSerialMap;

namespace live_update_impl {

// One answer of get-update-info: the version offered and its setup file.
class LiveUpdateInfo
{
public:
    // Fills the members from the reply's key/value pairs; all seven keys are
    // required. On failure (logged) the object keeps what it had. Any file
    // name is kept: whether it can be downloaded is the download's question.
    bool parse(const StringToStringSerialMap& params);
    // For log lines.
    QString toString() const;

    bool operator==(const LiveUpdateInfo& other) const;
    bool operator!=(const LiveUpdateInfo& other) const { return !(*this == other); }

    // The setup file is stored under this name in a folder of ours, so the server
    // may name neither a hidden file nor another folder: one name, without
    // separators, leading dot or control characters, and short enough for a
    // file system.
    static bool isPlainFilename(const QString& filename);

    Version m_version;
    QString m_filename;
    // Where the user can fetch the setup program by hand.
    QString m_downloadLink;
    qint64 m_size = 0;
    qint64 m_checksum = 0;
    // The running version no longer works with the service.
    bool m_isCritical = false;
    // The user is to be offered this update.
    bool m_isNotify = false;
};

} // namespace live_update_impl

Q_DECLARE_METATYPE(live_update_impl::LiveUpdateInfo)
