/*
 * Recognises Fedora and pairs its release number with a code name. Unlike a rule that relies on
 * the base class's version reading, version() runs its own expression, because the table is keyed
 * by whole release numbers without a minor part. The constructor fills that table in two steps,
 * named releases first.
 */
#include "impl/fedora_matcher.h"

namespace user_agent_http_header_parser {

FedoraMatcher::FedoraMatcher()
    : OsMatcher(QStringLiteral("Fedora"), QStringLiteral("fedora"))
{
    // The assignment replaces the whole table, so it has to come before the loop that inserts the
    // later releases. The "ö" in the name of release 19 needs the source to be read as UTF-8.
    m_releaseNames = {
        {QStringLiteral("1"), QStringLiteral("Yarrow")},
        {QStringLiteral("2"), QStringLiteral("Tettnang")},
        {QStringLiteral("3"), QStringLiteral("Heidelberg")},
        {QStringLiteral("4"), QStringLiteral("Stentz")},
        {QStringLiteral("5"), QStringLiteral("Bordeaux")},
        {QStringLiteral("6"), QStringLiteral("Zod")},
        {QStringLiteral("7"), QStringLiteral("Moonshine")},
        {QStringLiteral("8"), QStringLiteral("Werewolf")},
        {QStringLiteral("9"), QStringLiteral("Sulphur")},
        {QStringLiteral("10"), QStringLiteral("Cambridge")},
        {QStringLiteral("11"), QStringLiteral("Leonidas")},
        {QStringLiteral("12"), QStringLiteral("Constantine")},
        {QStringLiteral("13"), QStringLiteral("Goddard")},
        {QStringLiteral("14"), QStringLiteral("Laughlin")},
        {QStringLiteral("15"), QStringLiteral("Lovelock")},
        {QStringLiteral("16"), QStringLiteral("Verne")},
        {QStringLiteral("17"), QStringLiteral("Beefy Miracle")},
        {QStringLiteral("18"), QStringLiteral("Spherical Cow")},
        {QStringLiteral("19"), QStringLiteral("Schrödinger's Cat")},
        {QStringLiteral("20"), QStringLiteral("Heisenbug")},
    };
    // Later releases have no code names.
    for (int release = 21; release <= 35; ++release)
        m_releaseNames.insert(QString::number(release), QString());
}

QString FedoraMatcher::version(const QString& userAgent) const
{
    // Two digits at most are taken and whatever follows is ignored: "Fedora/17" and "Fedora/17.1"
    // both give "17", the key of "Beefy Miracle".
    static const QRegularExpression releaseRegExp(QStringLiteral("Fedora/(\\d{1,2})"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = releaseRegExp.match(userAgent);
    // Without a number right after "Fedora/" a null version is passed on.
    return withReleaseName(match.hasMatch() ? match.captured(1) : QString(), m_releaseNames);
}

} // namespace user_agent_http_header_parser
