/*
 * Turns the XML text of a dispatcher answer into a typed response, or into nullptr when it cannot
 * be used. The root element's name picks one of three builders; they share the reading of serial
 * version id and time to live, and the profile builder descends through the chat servers to their
 * four URLs. Failure travels upwards as null objects: a bad URL voids its server, while a profile
 * is lost only when no server remains. Host, port, host header and path prefix are checked here,
 * before they can become part of a request.
 */
#include "impl/dispatch_response_factory.h"

#include "chat_web_config.h"
#include "html_util/html_util.h"
#include "impl/plain_host.h"
#include "network_profile_url_config.h"
#include "prime/string_util.h"
#include "xml_util/xml_config.h"

#include <QDebug>

namespace network_profile_impl {

namespace {

// Used both for the quick text search and for the exact comparison with the root's name, so the
// two cannot drift apart.
const QString kNetworkProfile = QStringLiteral("network-profile");
const QString kNotModified = QStringLiteral("not-modified");
const QString kServerUnavailableError = QStringLiteral("server-unavailable-error");

// These values end up in request lines and headers: a CR LF would add headers of
// the dispatcher's (or a man in the middle's) choosing.
bool holdsSpaceOrControl(const QString& text)
{
    // Both tests are needed: isSpace() also covers Unicode spaces such as the no-break space, and
    // the category test catches controls that are not spaces, such as NUL.
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The prefix is pasted between the port and the path of every request URL:
// "@evil.example/p" or ".evil.example/p" would change the host, ":8443/p" the
// port, and "#" or "?" would move the path out of the request.
bool isPlainPathPrefix(const QString& prefix)
{
    // No prefix is the normal case and leaves the request path as it is.
    if (prefix.isEmpty())
        return true;
    if (!prefix.startsWith(QLatin1Char('/')))
        return false;
    // The range 0x21 to 0x7e is printable ASCII without the space. "/p%20q" passes because its
    // space is already escaped; "p", "/p q" and "/p?x" do not.
    for (const QChar c : prefix) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7e || c == QLatin1Char('?') ||
            c == QLatin1Char('#') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

// Returns true when the value must be refused, and logs the reason itself, so callers only have to
// return.
bool isRefusedText(const XmlConfig& xmlConfig, const QString& attribute, const QString& value)
{
    if (!holdsSpaceOrControl(value))
        return false;
    // Keeping the stream in a variable joins the pieces into one message, which is written when
    // the variable goes out of scope.
    QDebug debug = qCritical().nospace().noquote();
    debug << "Refused <" << xmlConfig.name() << "...: \"" << attribute
          << "\" holds white space or control characters: ";
    // Quoted, so that the control characters show escaped.
    debug.quote() << value;
    return true;
}

} // namespace

// The account name is the caller's, not read from the XML; it is only stored in the response. On
// nullptr the depot logs the text and keeps what it holds.
std::unique_ptr<DispatchResponse>
DispatchResponseFactory::createDispatchResponse(const QString& dispatchResponseXml,
                                                const QString& accountName)
{
    // The cheap tests first: most garbage (an HTML error page) ends here without a parse.
    if (!dispatchResponseXml.contains(QLatin1Char('<') + kNetworkProfile) &&
        !dispatchResponseXml.contains(QLatin1Char('<') + kNotModified) &&
        !dispatchResponseXml.contains(QLatin1Char('<') + kServerUnavailableError))
        return nullptr;

    // The search above looks anywhere in the text, so the root still has to be checked: a page
    // with <not-modified inside an <html> root gets past it and ends at the last return.
    const XmlConfig root = XmlConfig::fromString(dispatchResponseXml);
    if (root.isNull()) {
        qCritical().noquote() << "Cannot parse as xml config: [pre]" + dispatchResponseXml +
                                     "[/pre]";
        return nullptr;
    }
    if (root.name() == kNetworkProfile) {
        NetworkProfileConfig config = createNetworkProfileConfig(root, accountName);
        if (config.isNull())
            return nullptr;
        // Copied as its concrete class behind the base pointer; the depot later casts back to that
        // class.
        return std::make_unique<NetworkProfileConfig>(config);
    }
    if (root.name() == kNotModified) {
        NotModifiedConfig config = createNotModifiedConfig(root, accountName);
        if (config.isNull())
            return nullptr;
        return std::make_unique<NotModifiedConfig>(config);
    }
    if (root.name() == kServerUnavailableError) {
        ServerUnavailableErrorConfig config = createServerUnavailableErrorConfig(root, accountName);
        if (config.isNull())
            return nullptr;
        return std::make_unique<ServerUnavailableErrorConfig>(config);
    }
    qCritical().noquote() << "Unexpected XmlConfig:" << dispatchResponseXml;
    return nullptr;
}

// Both attributes are required. The outputs are written only on success, so a caller's variables
// stay unchanged when this returns false.
bool DispatchResponseFactory::getDispatchResponseAttributes(const XmlConfig& xmlConfig,
                                                            int* serialVersionId,
                                                            int* timeToLiveSec)
{
    int serial = 0;
    if (!xmlConfig.getAttributeInt(QStringLiteral("serial-version-id"), serial)) {
        qCritical() << "Cannot extract value of the \"serial-version-id\" attribute.";
        return false;
    }
    int ttl = 0;
    if (!xmlConfig.getAttributeInt(QStringLiteral("time-to-live-sec"), ttl)) {
        qCritical() << "Cannot extract value of the \"time-to-live-sec\" attribute.";
        return false;
    }
    // An out-of-range time is clamped rather than refused, so the rest of the answer stays usable.
    // With the bounds named in the messages, 3600 becomes 900 and 0 becomes 5; the poller then
    // replaces values below 60 by its default of 180.
    if (ttl > maxTimeToLiveSec) {
        qWarning().noquote() << "Value of \"time-to-live-sec\" too high:"
                             << QString::number(ttl) +
                                    ". Range from 15 to 900 expected. Maximal permissible value "
                                    "(900) will be used.";
        ttl = maxTimeToLiveSec;
    } else if (ttl < minTimeToLiveSec) {
        qWarning().noquote() << "Value of \"time-to-live-sec\" too low:"
                             << QString::number(ttl) +
                                    ". Minimal permissible value (5) will be used.";
        ttl = minTimeToLiveSec;
    }
    *serialVersionId = serial;
    *timeToLiveSec = ttl;
    return true;
}

// Returns a null config when an attribute is missing or no chat server survives; the caller turns
// that into nullptr.
NetworkProfileConfig DispatchResponseFactory::createNetworkProfileConfig(const XmlConfig& xmlConfig,
                                                                         const QString& accountName)
{
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(xmlConfig, &serialVersionId, &timeToLiveSec))
        return NetworkProfileConfig();

    const QList<const XmlConfig*> chatWebElements =
        xmlConfig.childrenByName(QStringLiteral("chat-web"));
    if (chatWebElements.isEmpty()) {
        qCritical() << "No <chat-web... XML node(s) present in <network-profile... config/";
        return NetworkProfileConfig();
    }
    ChatWebConfigList chatWebConfigs;
    // Broken servers are left out one by one: of three elements, one with port 70000, the other
    // two still form a valid profile, in document order.
    for (const XmlConfig* element : chatWebElements) {
        const ChatWebConfig chatWebConfig = createChatWebConfig(*element);
        if (!chatWebConfig.isNull())
            chatWebConfigs.append(chatWebConfig);
    }
    if (chatWebConfigs.isEmpty()) {
        qCritical() << "No valid <chat-web... XML node(s) present in <network-profile... config.";
        return NetworkProfileConfig();
    }
    return NetworkProfileConfig(accountName, serialVersionId, timeToLiveSec, chatWebConfigs);
}

// A server is taken whole or not at all. The metric and lbf have no defaults, because the
// selection among servers depends on them: the lowest metric first, then a draw by weight.
ChatWebConfig DispatchResponseFactory::createChatWebConfig(const XmlConfig& xmlConfig)
{
    QString id;
    if (!xmlConfig.getAttribute(QStringLiteral("id"), id)) {
        qCritical() << "Attribute \"id\" not found.";
        return ChatWebConfig();
    }
    int metric = 0;
    if (!xmlConfig.getAttributeInt(QStringLiteral("metric"), metric)) {
        qCritical() << "Attribute \"metric\" not found.";
        return ChatWebConfig();
    }
    int lbf = 0;
    if (!xmlConfig.getAttributeInt(QStringLiteral("lbf"), lbf)) {
        qCritical() << "Attribute \"lbf\" not found.";
        return ChatWebConfig();
    }
    // An absent element is recognised by its null state; without it there is nothing to build the
    // four URLs from.
    const XmlConfig& urls = xmlConfig.child(QStringLiteral("urls"));
    if (urls.isNull())
        return ChatWebConfig();

    // All four are built even when an early one fails, so that each problem is logged.
    const NetworkProfileUrlConfig httpCmd =
        createNetworkProfileUrlConfig(urls.child(QStringLiteral("http-cmd")), false);
    const NetworkProfileUrlConfig httpJs =
        createNetworkProfileUrlConfig(urls.child(QStringLiteral("http-js")), false);
    const NetworkProfileUrlConfig httpsCmd =
        createNetworkProfileUrlConfig(urls.child(QStringLiteral("https-cmd")), true);
    const NetworkProfileUrlConfig httpsJs =
        createNetworkProfileUrlConfig(urls.child(QStringLiteral("https-js")), true);
    if (httpCmd.isNull() || httpJs.isNull() || httpsCmd.isNull() || httpsJs.isNull())
        return ChatWebConfig();
    return ChatWebConfig(id, metric, lbf, httpCmd, httpJs, httpsCmd, httpsJs);
}

// Only the address is required. The flag selects the default port and is stored in the result; it
// does not have to agree with an explicit port.
NetworkProfileUrlConfig
DispatchResponseFactory::createNetworkProfileUrlConfig(const XmlConfig& xmlConfig,
                                                       bool isSslSecured)
{
    QString address;
    if (!xmlConfig.getAttribute(QStringLiteral("address"), address)) {
        qCritical() << "Cannot extract \"address\".";
        return NetworkProfileUrlConfig();
    }
    // The default holds only while the attribute is absent. A port that is present but unreadable
    // refuses the URL instead of falling back to 80 or 443.
    int port = isSslSecured ? 443 : 80;
    if (xmlConfig.hasAttribute(QStringLiteral("port"))) {
        if (!xmlConfig.getAttributeInt(QStringLiteral("port"), port)) {
            qCritical() << "Cannot extract \"port\".";
            return NetworkProfileUrlConfig();
        }
        // 0 and 65536 are the nearest refused values.
        if (port < 1 || port > 65535) {
            qCritical().nospace().noquote()
                << "Refused <" << xmlConfig.name() << "...: \"port\" outside 1..65535: " << port;
            return NetworkProfileUrlConfig();
        }
    }
    // Both are optional and read as empty when absent, and an empty value passes the checks below.
    const QString hostHeader = xmlConfig.getAttribute(QStringLiteral("host-header"), QString());
    const QString pathPrefix = xmlConfig.getAttribute(QStringLiteral("path-prefix"), QString());
    // The first refused value ends the chain, so only that one is logged.
    if (isRefusedText(xmlConfig, QStringLiteral("address"), address) ||
        isRefusedText(xmlConfig, QStringLiteral("host-header"), hostHeader) ||
        isRefusedText(xmlConfig, QStringLiteral("path-prefix"), pathPrefix))
        return NetworkProfileUrlConfig();
    // The address becomes the host of every request URL: "x@evil.example" would
    // send them to evil.example, a "#" or "/" would move their paths.
    if (!isPlainHost(address)) {
        QDebug debug = qCritical().nospace().noquote();
        debug << "Refused <" << xmlConfig.name() << "...: \"address\" is no host name or address: ";
        debug.quote() << address;
        return NetworkProfileUrlConfig();
    }
    // Runs after the white space test, so a prefix with a space or line break is reported by the
    // more specific message.
    if (!isPlainPathPrefix(pathPrefix)) {
        QDebug debug = qCritical().nospace().noquote();
        debug << "Refused <" << xmlConfig.name()
              << "...: \"path-prefix\" is no absolute path of printable ASCII without \"?\", "
                 "\"#\" or \"\\\": ";
        debug.quote() << pathPrefix;
        return NetworkProfileUrlConfig();
    }
    return NetworkProfileUrlConfig(address, port, hostHeader, pathPrefix, isSslSecured);
}

// Carries no servers, only the version it confirms and a time to live.
NotModifiedConfig DispatchResponseFactory::createNotModifiedConfig(const XmlConfig& xmlConfig,
                                                                   const QString& accountName)
{
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(xmlConfig, &serialVersionId, &timeToLiveSec))
        return NotModifiedConfig();
    return NotModifiedConfig(accountName, serialVersionId, timeToLiveSec);
}

ServerUnavailableErrorConfig
DispatchResponseFactory::createServerUnavailableErrorConfig(const XmlConfig& xmlConfig,
                                                            const QString& accountName)
{
    int serialVersionId = 0;
    int timeToLiveSec = 0;
    if (!getDispatchResponseAttributes(xmlConfig, &serialVersionId, &timeToLiveSec))
        return ServerUnavailableErrorConfig();
    const XmlConfig& explanationElement = xmlConfig.child(QStringLiteral("explanation"));
    // The explanation is required: without it the whole answer is dropped, and the depot keeps its
    // held response.
    if (explanationElement.isNull()) {
        qCritical() << "The \"explanation\" child not found.";
        return ServerUnavailableErrorConfig();
    }
    // Some dispatchers escape the text once more than XML needs.
    const QString explanation =
        StringUtil::unescapeHtml(HtmlUtil::decodeCharacterReferences(explanationElement.text()));
    // The URL is optional, unlike the explanation; absent, it is passed on as an empty string.
    const QString moreInfoUrl = xmlConfig.getAttribute(QStringLiteral("more-info-url"), QString());
    return ServerUnavailableErrorConfig(accountName, serialVersionId, timeToLiveSec, explanation,
                                        moreInfoUrl);
}

} // namespace network_profile_impl
