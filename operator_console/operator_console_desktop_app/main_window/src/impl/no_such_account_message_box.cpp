/*
 * Composes the rich text of the unknown-account box: a heading, a sentence with the name in bold,
 * advice and the more-info part. The account name and the address are handed in by the caller, so
 * both go through HtmlUtil::escape before they enter the markup. isWebAddress then decides whether
 * the address becomes a link or stays readable text.
 */
#include "impl/no_such_account_message_box.h"

#include "main_window_texts.h"

#include "html_util/html_util.h"
#include "palette/m_palette.h"

#include <QUrl>

namespace main_window_impl {

namespace {

// Only a plain web address: anything else could run or reach outside the browser.
bool isWebAddress(const QString& address)
{
    // A raw double quote would end the href value that the address is put into.
    if (address.contains(QLatin1Char('"')))
        return false;
    // StrictMode makes a malformed address invalid, where the default mode would try to repair it.
    // An address without a scheme fails the comparison below.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

NoSuchAccountMessageBox::NoSuchAccountMessageBox(const QString& accountName,
                                                 const QString& moreInfoUrl, ViewContext* context)
    : LoginErrorMessageBox(context, Retry::Queued)
{
    const QString title = MainWindowTexts::noSuchAccount().arg(accountName);
    setWindowTitle(title);
    // The window title took the raw name, but the body is markup: a name such as a<b must be
    // escaped there.
    const QString name = HtmlUtil::escape(accountName);
    // Anything but a web address stays text beside the words.
    QString moreInfo = MainWindowTexts::moreInfo();
    // An empty address fails the check too and leaves the words alone, without a trailing space.
    if (isWebAddress(moreInfoUrl))
        moreInfo = QStringLiteral("<a href=\"") + HtmlUtil::escape(moreInfoUrl) +
                   QStringLiteral("\">") + moreInfo + QStringLiteral("</a>");
    else if (!moreInfoUrl.isEmpty())
        moreInfo += QLatin1Char(' ') + HtmlUtil::escape(moreInfoUrl);
    setText(QStringLiteral("<html><style>a {color: ") +
            MPalette::forObject(this)->link().name(QColor::HexArgb) +
            QStringLiteral("; font-weight: bold;}</style><body><h2>") +
            MainWindowTexts::noSuchAccount().arg(name) + QStringLiteral("</h2><p>") +
            MainWindowTexts::accountNotFound().arg(QStringLiteral(" <b>") + name +
                                                   QStringLiteral("</b> ")) +
            QStringLiteral("</p><p>") +
            MainWindowTexts::pleaseMakeSureAccountNameSpelledCorrectly() +
            QStringLiteral("</p><p>") + MainWindowTexts::ifYouContinueHavingProblemsWithLogin() +
            QStringLiteral("</p><p>") + moreInfo + QStringLiteral("</p></body></html>"));
}

} // namespace main_window_impl
