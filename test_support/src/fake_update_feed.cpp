/*
 * Plays an update service with three GET commands, whose answers are worked out at each request
 * from the state the test has set. The request's path is mapped to a command, a plain answer is
 * built from the update-info text or the setup file, and the oldest change waiting for that
 * command, if there is one, rewrites it. The same path mapping picks one command's requests out of
 * the recorded ones.
 */
#include "fake_update_feed.h"

#include "misc/file_util.h"

#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>

namespace {

const QByteArray BasePath = "/console-update";

FakeHttpReply badRequest(const QByteArray& why)
{
    return FakeHttpReply().withStatus(400).withBody(why);
}

} // namespace

FakeUpdateFeed::FakeUpdateFeed(const TestCertificates& certificates, QObject* parent)
    : FakeHttpsServer(certificates, parent)
{}

QString FakeUpdateFeed::serverPath() const
{
    return url(QString::fromLatin1(BasePath)).toString();
}

QByteArray FakeUpdateFeed::commandName(Command command)
{
    switch (command) {
    case GetUpdateInfo:
        return "get-update-info";
    case GetChecksum:
        return "get-checksum";
    case Download:
        return "download";
    }
    return {};
}

void FakeUpdateFeed::setUpdateInfoBody(const QByteArray& body)
{
    m_updateInfoBody = body;
}

// Size and checksum are written as passed and not compared with the setup file, so the caller
// keeps them in step with it, or lets them differ on purpose.
QByteArray FakeUpdateFeed::updateInfoBody(const QString& version, const QString& filename,
                                          qint64 size, qint64 checksum, bool isCritical,
                                          bool isNotify)
{
    const auto flag = [](bool value) { return value ? QByteArray("true") : QByteArray("false"); };
    return "Version: " + version.toUtf8() + "\r\nFilename: " + filename.toUtf8() +
           "\r\nDownloadLink: https://www.quillmere.example/download/" + filename.toUtf8() +
           "\r\nSize: " + QByteArray::number(size) +
           "\r\nChecksum: " + QByteArray::number(checksum) + "\r\nIsCritical: " + flag(isCritical) +
           "\r\nIsNotify: " + flag(isNotify) + "\r\n";
}

void FakeUpdateFeed::setSetupFile(const QString& path)
{
    m_setupFilePath = path;
}

void FakeUpdateFeed::changeNextReply(Command command, const ReplyChange& change)
{
    m_changes[command].append(change);
}

QList<FakeHttpRequest> FakeUpdateFeed::requestsOf(Command command) const
{
    QList<FakeHttpRequest> result;
    for (const FakeHttpRequest& request : requests()) {
        Command of;
        // commandOf() leaves `of` unset when it returns false, so it has to be tested before the
        // comparison.
        if (commandOf(request.path, &of) && of == command)
            result.append(request);
    }
    return result;
}

QList<std::pair<QString, QString>> FakeUpdateFeed::queryItems(const FakeHttpRequest& request)
{
    QList<std::pair<QString, QString>> items;
    const QUrlQuery query(QString::fromLatin1(request.query));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        items.append({name, value});
    return items;
}

QString FakeUpdateFeed::queryItem(const FakeHttpRequest& request, const QString& name)
{
    for (const auto& [key, value] : queryItems(request)) {
        if (key == name)
            return value;
    }
    return QString();
}

bool FakeUpdateFeed::commandOf(const QByteArray& path, Command* command) const
{
    for (const Command candidate : {GetUpdateInfo, GetChecksum, Download}) {
        if (path == BasePath + '/' + commandName(candidate)) {
            *command = candidate;
            return true;
        }
    }
    return false;
}

FakeHttpReply FakeUpdateFeed::replyTo(const FakeHttpRequest& request)
{
    Command command;
    if (request.method != "GET" || !commandOf(request.path, &command))
        return FakeHttpReply().withStatus(404).withBody("Not Found");
    FakeHttpReply reply = plainReplyTo(command, request);
    // The change gets the finished plain answer, so it can rewrite a 400 or 404 built there too.
    // Each change is used once: with two waiting, the first two requests of the command take one
    // each and the third is answered plainly.
    QList<ReplyChange>& changes = m_changes[command];
    if (!changes.isEmpty())
        reply = changes.takeFirst()(reply);
    return reply;
}

FakeHttpReply FakeUpdateFeed::plainReplyTo(Command command, const FakeHttpRequest& request) const
{
    if (command == GetUpdateInfo) {
        // Null means that no body was set; an empty but non-null one is sent with status 200.
        if (m_updateInfoBody.isNull())
            return FakeHttpReply().withStatus(404).withBody("No update info");
        return FakeHttpReply()
            .withHeader("Content-Type", "text/plain; charset=utf-8")
            .withBody(m_updateInfoBody);
    }
    if (m_setupFilePath.isEmpty() || !QFileInfo(m_setupFilePath).isFile())
        return FakeHttpReply().withStatus(404).withBody("No setup file");
    bool ok = false;
    // A missing offset arrives as a null string, which toLongLong() rejects just like text that is
    // no number. The file's size itself is allowed: for a 10-byte file, offset 10 downloads an
    // empty body, while 11 gets 400.
    const qint64 offset = queryItem(request, QStringLiteral("offset")).toLongLong(&ok);
    const qint64 size = QFileInfo(m_setupFilePath).size();
    if (!ok || offset < 0 || offset > size)
        return badRequest("Bad offset");
    if (command == GetChecksum) {
        qint64 checksum = 0;
        // The checksum covers the part that a download from the same offset leaves out: at offset
        // 4 of 10 bytes, it covers bytes 0 to 3 and the download sends 4 to 9.
        if (!FileUtil::int64HashCode(m_setupFilePath, 0, offset, &checksum))
            return FakeHttpReply().withStatus(500).withBody("Cannot read the setup file");
        return FakeHttpReply()
            .withHeader("Content-Type", "text/plain")
            .withBody(QByteArray::number(checksum) + "\n");
    }
    QFile file(m_setupFilePath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return FakeHttpReply().withStatus(500).withBody("Cannot read the setup file");
    return FakeHttpReply()
        .withHeader("Content-Type", "application/octet-stream")
        .withBody(file.readAll());
}

#include "moc_fake_update_feed.cpp"
