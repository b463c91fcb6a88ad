/*
 * Builds the ordered list of operating-system rules and finds the one for a header. The
 * constructor adds most of the dedicated rule classes first, then plain rules made of a name, a
 * pattern, an exclusion and a version setting, and ends with the catch-all for Linux. find() takes
 * the first rule that matches, so the order of the add calls decides between rules that fit the
 * same header. With no match, find() returns a shared empty rule.
 */
#include "impl/os_matcher_list.h"

#include "impl/alt_linux_matcher.h"
#include "impl/android_matcher.h"
#include "impl/android_tv_matcher.h"
#include "impl/black_berry_matcher.h"
#include "impl/brew_matcher.h"
#include "impl/debian_matcher.h"
#include "impl/fedora_matcher.h"
#include "impl/i_os_matcher.h"
#include "impl/limo_matcher.h"
#include "impl/mac_osx_matcher.h"
#include "impl/mandriva_matcher.h"
#include "impl/mint_matcher.h"
#include "impl/mobile_matcher.h"
#include "impl/nintendo_matcher.h"
#include "impl/os2_matcher.h"
#include "impl/playstation_matcher.h"
#include "impl/red_hat_matcher.h"
#include "impl/smart_tv_matcher.h"
#include "impl/symbian_matcher.h"
#include "impl/ubuntu_matcher.h"
#include "impl/windows_ce_matcher.h"
#include "impl/windows_mobile_matcher.h"
#include "impl/windows_nt_matcher.h"
#include "impl/windows_phone_matcher.h"
#include "impl/xbox_matcher.h"

namespace user_agent_http_header_parser {

namespace {
// A null version is read from the header with the rule's pattern; an empty one
// is never shown.
const QString extracted;
// Empty but not null: isEmpty() is true for both this and "extracted", so only isNull() tells the
// two apart.
const QString noVersion = QStringLiteral("");
const QString noExclusion;
// Keeps the later desktop Windows rules off devices whose headers also carry an NT number, such as
// an Xbox announcing "Windows NT 6.1".
const QString consoleExclusion = QStringLiteral("blackberry|Nintendo|Wii|PlayStation|Xbox");
} // namespace

OsMatcherList::OsMatcherList()
{
    add(new ALTLinuxMatcher);
    add(new BlackBerryMatcher);
    add(new DebianMatcher);
    add(new FedoraMatcher);
    add(new IOsMatcher);
    add(new MacOSXMatcher);
    add(new MandrivaMatcher);
    // Stands before UbuntuMatcher, so a header naming both Ubuntu and Mint is shown as Mint.
    add(new MintMatcher);
    add(new OS2Matcher);
    add(new RedHatMatcher);
    add(new SymbianMatcher);
    add(new SmartTVMatcher);
    add(new PlaystationMatcher);
    add(new UbuntuMatcher);
    add(new AndroidMatcher);
    add(new AndroidTVMatcher);
    add(new BrewMatcher);
    add(new LimoMatcher);
    add(new MobileMatcher);
    add(new NintendoMatcher);
    add(new WindowsCEMatcher);
    add(new WindowsMobileMatcher);
    add(new WindowsPhoneMatcher);
    add(new XboxMatcher);

    addRule(QStringLiteral("Apple TV"), QStringLiteral("appletv"), noExclusion, extracted);
    addRule(QStringLiteral("AIX"), QStringLiteral("aix"), noExclusion, extracted);
    addRule(QStringLiteral("Amiga OS"), QStringLiteral("amiga\\s*os"), noExclusion, extracted);
    // Needs white space before "arch" but not after it: " Arch Linux" and " ArchLinux" both match.
    addRule(QStringLiteral("Arch Linux"), QStringLiteral("\\s+arch([\\s]+)?linux"), noExclusion,
            extracted);
    addRule(QStringLiteral("ASPLinux"), QStringLiteral("asplinux"), noExclusion, extracted);
    addRule(QStringLiteral("Bada"), QStringLiteral("bada"), noExclusion, extracted);
    addRule(QStringLiteral("BeOS"), QStringLiteral("beos"), noExclusion, extracted);
    addRule(QStringLiteral("Canaima Linux"), QStringLiteral("canaima"), noExclusion, extracted);
    addRule(QStringLiteral("Cent OS"), QStringLiteral("Cent\\s*OS"), noExclusion, extracted);
    // The white space on both sides is part of the pattern: "X11; CrOS x86_64" matches. The Linux
    // rule excludes the same pattern.
    addRule(QStringLiteral("Chrome OS"), QStringLiteral("\\s+Cr\\s*OS\\s+"), noExclusion,
            extracted);
    addRule(QStringLiteral("Elementary OS"), QStringLiteral("elementary"), noExclusion, extracted);
    addRule(QStringLiteral("Foresight Linux"), QStringLiteral("foresight"), noExclusion, extracted);
    addRule(QStringLiteral("FreeBSD"), QStringLiteral("freebsd"), noExclusion, extracted);
    addRule(QStringLiteral("Game Console"), QStringLiteral("ouya"), noExclusion, extracted);
    addRule(QStringLiteral("Gentoo"), QStringLiteral("gentoo"), noExclusion, noVersion);
    addRule(QStringLiteral("Google TV"), QStringLiteral("googletv|gtv"), noExclusion, extracted);
    addRule(QStringLiteral("Haiku"), QStringLiteral("haiku"), noExclusion, extracted);
    addRule(QStringLiteral("HbbTV"), QStringLiteral("hbbtv"), noExclusion, extracted);
    addRule(QStringLiteral("HP-UX"), QStringLiteral("hpux"), noExclusion, extracted);
    addRule(QStringLiteral("IRIX"), QStringLiteral("irix"), noExclusion, extracted);
    addRule(QStringLiteral("Joli OS"), QStringLiteral("(jolicloud|Joli\\s*OS)"), noExclusion,
            extracted);
    addRule(QStringLiteral("Knoppix"), QStringLiteral("knoppix"), noExclusion, extracted);
    // This rule is tried before the Sailfish one, so without the exclusion a Sailfish header that
    // mentions Maemo would stop here.
    addRule(QStringLiteral("Maemo"), QStringLiteral("maemo"), QStringLiteral("sailfish"),
            extracted);
    addRule(QStringLiteral("MeeGo"), QStringLiteral("(MeeGo|NokiaN9)"), noExclusion, extracted);
    addRule(QStringLiteral("NetBSD"), QStringLiteral("netbsd"), noExclusion, extracted);
    addRule(QStringLiteral("OpenBSD"), QStringLiteral("openbsd"), noExclusion, extracted);
    addRule(QStringLiteral("Oracle Linux"), QStringLiteral("oracle"), noExclusion, noVersion);
    addRule(QStringLiteral("PCLinuxOS"), QStringLiteral("pclinuxos|pclos"), noExclusion, noVersion);
    addRule(QStringLiteral("QNX"), QStringLiteral("qnx"), noExclusion, extracted);
    addRule(QStringLiteral("ReactOS"), QStringLiteral("react\\s*os"), noExclusion, extracted);
    addRule(QStringLiteral("RISK"), QStringLiteral("risk"), noExclusion, extracted);
    addRule(QStringLiteral("Sabayon Linux"), QStringLiteral("sabayon"), noExclusion, extracted);
    // After the name come word characters, white space or semicolons up to a colon, as in
    // "Sailfish; Mobile; rv:38.0".
    addRule(QStringLiteral("Sailfish OS"), QStringLiteral("sailfish[;\\s\\w]+:"), noExclusion,
            extracted);
    addRule(QStringLiteral("Slackware"), QStringLiteral("slackware"), noExclusion, extracted);
    addRule(QStringLiteral("SliTaz Linux"), QStringLiteral("slitaz"), noExclusion, extracted);
    addRule(QStringLiteral("SUSE"), QStringLiteral("suse"), noExclusion, noVersion);
    addRule(QStringLiteral("SunOS"), QStringLiteral("sun\\s*os"), noExclusion, extracted);
    addRule(QStringLiteral("Tizen"), QStringLiteral("tizen"), noExclusion, extracted);
    addRule(QStringLiteral("Trisquel"), QStringLiteral("trisquel"), noExclusion, noVersion);
    addRule(QStringLiteral("UNIX"), QStringLiteral("unix"), noExclusion, noVersion);
    addRule(QStringLiteral("Vector Linux"), QStringLiteral("vector\\s*linux"), noExclusion,
            extracted);
    addRule(QStringLiteral("Web OS"), QStringLiteral("(webos|hpwos|P160UNA|P101U)"), noExclusion,
            extracted);
    addRule(QStringLiteral("Zenwalk"), QStringLiteral("zenwalk"), noExclusion, extracted);
    // A fixed version: "Win16" and "Windows 3.11" are both shown as 3.1.
    addRule(QStringLiteral("Windows 3.x"), QStringLiteral("(Win\\w*\\s*16|Win\\w*\\s*3.1)"),
            noExclusion, QStringLiteral("3.1"));
    // In this and the following plain Windows rules the name already carries the release, so no
    // version is shown beside it.
    addRule(QStringLiteral("Windows 95"), QStringLiteral("Win\\w*\\s*95"), noExclusion, noVersion);
    addRule(QStringLiteral("Windows 98"), QStringLiteral("Win\\w*\\s*98"), noExclusion, noVersion);
    addRule(QStringLiteral("Windows ME"), QStringLiteral("(Win\\s+9(\\.)?x 4\\.90|Win\\w*\\s*ME)"),
            noExclusion, noVersion);
    addRule(QStringLiteral("Windows 2000"),
            QStringLiteral("(Win\\w*\\s*NT\\s*5.0|Win\\w*\\s*2000)"), noExclusion, noVersion);
    // NT 5.1 and 5.2 both count as XP. The closing "|" separates "HD" from the first word of
    // consoleExclusion; without it the two would fuse into "HDblackberry".
    addRule(QStringLiteral("Windows XP"),
            QStringLiteral("Win\\w*\\s*NT\\s*5.1|Win\\w*\\s*NT\\s*5.2|Win\\w*\\s*XP"),
            QStringLiteral("HTC|HD|") + consoleExclusion, noVersion);
    addRule(QStringLiteral("Windows Vista"), QStringLiteral("Win\\w*\\s*NT\\s+6.0"),
            consoleExclusion, noVersion);
    // The NT number differs from the product's: "Windows NT 6.1" is Windows 7, 6.2 is Windows 8
    // and 6.3 is Windows 8.1.
    addRule(QStringLiteral("Windows 7"), QStringLiteral("Win\\w*\\s*NT\\s*6.1"), consoleExclusion,
            noVersion);
    addRule(QStringLiteral("Windows 8"), QStringLiteral("Win\\w*\\s*NT\\s*6.2"), consoleExclusion,
            noVersion);
    addRule(QStringLiteral("Windows 8.1"), QStringLiteral("Win\\w*\\s*NT\\s*6.3"), consoleExclusion,
            noVersion);
    addRule(QStringLiteral("Windows 10"), QStringLiteral("Win\\w*\\s*NT\\s*10.0"), consoleExclusion,
            noVersion);
    // Goes after the numbered releases, so a header that one of them matches never reaches it.
    add(new WindowsNTMatcher);
    // Last, because distributions send "Linux" as well. The exclusions matter even after the
    // earlier rules: a header with "Linux" and "Android" that those rules declined ends at
    // nullMatcher(), not as plain Linux. A new distribution rule belongs above this one, with its
    // name added here.
    addRule(
        QStringLiteral("Linux"), QStringLiteral("linux"),
        QStringLiteral("android|cent\\s*os|\\s+Cr\\s*OS\\s+|debian|limo|fedora|foresight|gentoo|"
                       "jolicloud|joli\\s*os|hpwOS|mandriva|mint|pclinuxos|pclos|red\\s*hat|"
                       "sabayon|slackware|suse|ubuntu|kubuntu|knoppix|altlinux|webos|maemo|"
                       "meego|zenwalk|asplinux|canaima|vector\\s*linux|trisquel|SliTaz|arch|"
                       "oracle"),
        noVersion);
}

// Serves rules that need no class of their own. The version follows the null or empty convention
// above; any other text is a fixed version.
void OsMatcherList::addRule(const QString& name, const QString& pattern,
                            const QString& excludePattern, const QString& version)
{
    add(new OsMatcher(name, pattern, excludePattern, version));
}

// Callers get a reference in every case and need no null check; an unknown system comes back as
// nullMatcher().
const OsMatcher& OsMatcherList::find(const QString& userAgent) const
{
    const OsMatcher* matcher = firstMatching(userAgent);
    return matcher ? *matcher : nullMatcher();
}

const OsMatcher& OsMatcherList::nullMatcher()
{
    // Built on first use and shared by every list, so repeated misses return the same object.
    static const OsMatcher matcher;
    return matcher;
}

} // namespace user_agent_http_header_parser
