/*
 * Builds the About box from one rich-text label and an OK button, and paints the header picture
 * above them itself. The label is filled once, in the constructor, so its link colour is the one
 * in force then, while paintEvent() asks for the background and header colours at each repaint.
 * The picture is no child widget and the layout knows nothing of it, so the top margin and the
 * paint coordinates have to be kept in step.
 */
#include "impl/about_dialog.h"

#include "main_window_icons.h"
#include "main_window_texts.h"

#include "built_in_hosts.h"
#include "config.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "icons/svg_icon.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "misc/distribution_channel.h"
#include "palette/m_palette.h"
#include "widget_util/widget_util.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace main_window_impl {

namespace {

// Takes plain text for both parts and escapes it here; a caller that escapes first would get it
// escaped twice.
QString link(const QString& address, const QString& text)
{
    return QStringLiteral("<a href=\"") + HtmlUtil::escape(address) + QStringLiteral("\">") +
           HtmlUtil::escape(text) + QStringLiteral("</a>");
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(WidgetUtil::dialogWindowFlags());
    setWindowTitle(MainWindowTexts::aboutLiveSupportChatOperatorConsole());

    m_label->setTextFormat(Qt::RichText);
    m_label->setText(text());
    // The two link flags let mouse and keyboard activate links. QLabel doesn't open external links
    // by itself unless told to, so the activation arrives at the handler below.
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                     Qt::LinksAccessibleByKeyboard);
    connect(m_label, &QLabel::linkActivated, this,
            [](const QString& address) { LinkOpener::open(QUrl(address, QUrl::TolerantMode)); });

    // The button is also the context of the zero timer below, which is dropped if the button is
    // destroyed before the event loop runs.
    auto* okButton = new MButton(MainWindowTexts::ok(), this);
    connect(okButton, &MButton::clicked, this, &QWidget::close);
    // Enter or Space closes the box once it is shown.
    QTimer::singleShot(0, okButton, [okButton] { okButton->setFocus(Qt::OtherFocusReason); });

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    // The top margin leaves the room the header is painted in.
    layout->setContentsMargins(dpi.scaled(32), dpi.scaled(92), dpi.scaled(48), dpi.scaled(12));
    layout->setSpacing(32);
    layout->addWidget(m_label);
    layout->addStretch(1);
    layout->addWidget(okButton, 0, Qt::AlignCenter);
}

// The system name comes from outside the program and is escaped, whereas the MainWindowTexts
// strings and the channel name go in as they are, so a markup character in a translation would be
// read as markup. The emoticon credit has to contain %1, where the licence link is put.
QString AboutDialog::text() const
{
    const Version& version = Config::instance()->applicationVersion();
    const QString websiteHost = BuiltInHosts::websiteHost;
    return QStringLiteral("<html><head><style>a {color: ") +
           MPalette::forObject(this)->link().name(QColor::HexArgb) +
           QStringLiteral("; font-weight: bold;}</style></head><body><b>") +
           MainWindowTexts::liveSupportChatOperatorConsoleVersion() + QLatin1Char(' ') +
           version.toShortString() + QStringLiteral("</b><br>") + MainWindowTexts::build() +
           QLatin1Char(' ') + QString::number(version.build()) + QStringLiteral(", ") +
           MainWindowTexts::platform() + QLatin1Char(' ') +
           HtmlUtil::escape(QSysInfo::prettyProductName()) + QStringLiteral(", ") +
           MainWindowTexts::distributionChannel() + QLatin1Char(' ') +
           DistributionChannel::channelName() + QStringLiteral("<br><br>") +
           MainWindowTexts::makerRightsNotice() + QStringLiteral("<br><br>") +
           MainWindowTexts::makerCompanyName() + QStringLiteral("<br>") +
           MainWindowTexts::makerAddressLine1() + QStringLiteral("<br>") +
           MainWindowTexts::makerAddressLine2() + QStringLiteral("<br>") +
           MainWindowTexts::makerCity() + QStringLiteral("<br><br>") +
           MainWindowTexts::nationwideTollFree() + QStringLiteral(": ") +
           MainWindowTexts::makerTollFreeNumber() + QStringLiteral("<br>") +
           MainWindowTexts::fax() + QStringLiteral(": ") + MainWindowTexts::makerFaxNumber() +
           QStringLiteral("<br><br>") +
           MainWindowTexts::emoticonArtworkCredit().arg(
               link(QStringLiteral("https://creativecommons.org/licenses/by/4.0/"),
                    QStringLiteral("CC-BY 4.0"))) +
           QStringLiteral("<br><br>") + MainWindowTexts::makerSiteLeadIn() + QLatin1Char(' ') +
           link(QStringLiteral("https://") + websiteHost +
                    QStringLiteral("/home/terms-of-service.html"),
                MainWindowTexts::termsOfService()) +
           QStringLiteral(".</body></html>");
}

// Recolours by replacing bytes in the SVG source, so only the exact spelling matches: the same
// grey written as rgb(32,32,32) would stay dark. The change is made in a local byte array, not in
// the shared icon data.
QByteArray AboutDialog::headerSvg(bool dark)
{
    QByteArray svg = MainWindowIcons::instance().aboutDialogHeader.data();
    if (dark)
        svg.replace("#202020", "#e0e0e0");
    return svg;
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->palette().color(QPalette::Base));
    const DpiInfo dpi(this);
    // The aspect ratio is ignored, so a picture that isn't five times as wide as it is high would
    // be stretched.
    const QImage header = SvgIcon::fromData(headerSvg(palette->isDark()))
                              .toImage(QSizeF(300, 60), dpi, Qt::IgnoreAspectRatio);
    // Before scaling, the picture spans 16 to 76 from the top, and the layout's margin of 92
    // leaves 16 below it. A taller picture needs a larger margin.
    painter.drawImage(QPointF(dpi.scaled(32), dpi.scaled(16)), header);
}

} // namespace main_window_impl
