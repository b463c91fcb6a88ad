/*
 * Recognises Ubuntu headers and adds the release name to the version. The constructor fills a
 * table from version to name, and version() looks up in it what the base class has read from the
 * header.
 */
#include "impl/ubuntu_matcher.h"

namespace user_agent_http_header_parser {

UbuntuMatcher::UbuntuMatcher()
    : OsMatcher(QStringLiteral("Ubuntu"), QStringLiteral("ubuntu"))
{
    // The keys are compared as text, not as numbers, so they need both digits of the second part:
    // "10.10" is found, "10.1" is not.
    const char* const rows[][2] = {
        {"4.10", "Warty Warthog"},     {"5.04", "Hoary Hedgehog"},     {"5.10", "Breezy Badger"},
        {"6.06", "Dapper Drake"},      {"6.10", "Edgy Eft"},           {"7.04", "Feisty Fawn"},
        {"7.10", "Gutsy Gibbon"},      {"8.04", "Hardy Heron"},        {"8.10", "Intrepid Ibex"},
        {"9.04", "Jaunty Jackalope"},  {"9.10", "Karmic Koala"},       {"10.04", "Lucid Lynx"},
        {"10.10", "Maverick Meerkat"}, {"11.04", "Natty Narwhal"},     {"11.10", "Oneiric Ocelot"},
        {"12.04", "Precise Pangolin"}, {"12.10", "Quantal Quetzal"},   {"13.04", "Raring Ringtail"},
        {"13.10", "Saucy Salamander"}, {"14.04", "Trusty Tahr"},       {"14.10", "Utopic Unicorn"},
        {"15.04", "Vivid Vervet"},     {"15.10", "Wily Werewolf"},     {"16.04", "Xenial Xerus"},
        {"16.10", "Yakkety Yak"},      {"17.04", "Zesty Zapus"},       {"17.10", "Artful Aardvark"},
        {"18.04", "Bionic Beaver"},    {"18.10", "Cosmic Cuttlefish"}, {"19.04", "Disco Dingo"},
        {"19.10", "Eoan Ermine"},      {"20.04", "Focal Fossa"},       {"20.10", "Groovy Gorilla"},
        {"21.04", "Hirsute Hippo"},    {"21.10", "Impish Indri"},
    };
    for (const auto& row : rows)
        m_releaseNames.insert(QString::fromLatin1(row[0]), QString::fromLatin1(row[1]));
}

QString UbuntuMatcher::version(const QString& userAgent) const
{
    // "10.04" becomes "10.04 "Lucid Lynx"", while a version without an entry, such as "22.04", is
    // returned as it is.
    return withReleaseName(OsMatcher::version(userAgent), m_releaseNames);
}

} // namespace user_agent_http_header_parser
