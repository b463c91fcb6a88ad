/*
 * Works out the tray picture from the view context's current state. The image method tries three
 * sources in order: the diagnostics label over the state icon, the visitor count, then the state
 * icon alone. Nothing is kept between calls, so the caller must ask again after a change, and on
 * each blink while connecting.
 */
#include "impl/tray_icon_painter.h"

#include "impl/system_tray_icons.h"
#include "impl/twink_timer.h"

#include "diagnostics_config.h"
#include "general_config.h"
#include "model.h"
#include "network.h"
#include "network_diagnostics.h"
#include "view_context.h"
#include "visitor_pool.h"

#include "graphics/image_util.h"
#include "icons/svg_icon.h"

#include <QColor>
#include <QDebug>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace system_tray_icon_impl {

TrayIconPainter::TrayIconPainter(ViewContext* viewContext)
    : m_viewContext(viewContext)
{}

QIcon TrayIconPainter::icon() const
{
    // The icon holds this one pixmap, so smaller tray sizes are scaled down from it.
    return QIcon(QPixmap::fromImage(image()));
}

QImage TrayIconPainter::image() const
{
    // An empty label means there is no diagnostics text to show, and the choice passes on to the
    // count or the plain state icon.
    if (const QString label = diagnosticsLabel(); !label.isEmpty()) {
        QImage image = stateImage();
        QPainter painter(&image);
        painter.drawImage(0, 0, textImage(label, Qt::red, Qt::transparent));
        return image;
    }
    if (isVisitorCountShown()) {
        Model* model = m_viewContext->model();
        const QString count = QString::number(model->visitorPool()->visitors().size());
        // The count takes the place of the state icon, so colour alone tells the presence: yellow
        // on a dark ground when away, green otherwise.
        if (model->myPresenceStatus() == OperatorPresenceStatus::Away)
            return textImage(count, QColor(0xFF, 0xDA, 0x00), QColor(0x47, 0x3B, 0x00));
        return textImage(count, QColor(0x58, 0xFF, 0x00), QColor(0x23, 0x48, 0x09));
    }
    return stateImage();
}

// Only the newest channel state counts: a history of StreamStart, then Poll gives "Poll", and if
// Idle follows, the label is empty again.
QString TrayIconPainter::diagnosticsLabel() const
{
    if (!DiagnosticsConfig::isDiagnosticsCommandLineOptionSet())
        return QString();
    const QList<HttpChannelState>& history =
        m_viewContext->network()->networkDiagnostics()->httpChannelStateHistory();
    // Taking the last element of an empty list is not allowed, so this check must come first.
    if (history.isEmpty())
        return QString();
    const HttpChannelState state = history.last();
    switch (state.toInt()) {
    case HttpChannelState::StreamStart:
        return QStringLiteral("SS");
    case HttpChannelState::StreamAndPoll:
        return QStringLiteral("SP");
    case HttpChannelState::Poll:
        return QStringLiteral("Poll");
    case HttpChannelState::Idle:
    case HttpChannelState::Stream:
    case HttpChannelState::Fail:
        return QString();
    }
    // The listed states have all returned by now; only a value outside them gets here.
    qCritical() << "Unhandled case:" << state.toInt();
    return QString();
}

// All conditions must hold. Reconnecting already fails the last one, so the count gives way to the
// state icon until the network is logged in again.
bool TrayIconPainter::isVisitorCountShown() const
{
    return GeneralConfig::getFrom(m_viewContext->profile())
               .m_showNumberOfVisitorsInSystemTrayIcon &&
           m_viewContext->model()->visitorPool()->isVisitorMonitoringOn() &&
           m_viewContext->network()->networkState() == NetworkState::LoggedIn;
}

QImage TrayIconPainter::stateImage() const
{
    const Icons& icons = Icons::instance();
    // The offline icon is the starting choice, which the offline states and an unknown value keep.
    const SvgIcon* icon = &icons.offline;
    const NetworkState state = m_viewContext->network()->networkState();
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        break;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        // The phase flips every 300 ms, so a full blink takes 600 ms, and all tray icons blink
        // together.
        icon = TwinkTimer::instance()->phase() ? &icons.connecting1 : &icons.connecting2;
        break;
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        icon = m_viewContext->model()->myPresenceStatus() == OperatorPresenceStatus::Away
                   ? &icons.away
                   : &icons.online;
        break;
    default:
        qCritical() << "Unhandled case:" << state.toInt();
        break;
    }
    return icon->toImage(QSize(side, side), Qt::IgnoreAspectRatio);
}

QImage TrayIconPainter::textImage(const QString& text, const QColor& textColour,
                                  const QColor& background)
{
    QImage ink(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this the trimming below could take leftovers for
    // ink.
    ink.fill(Qt::transparent);
    {
        // The inner block ends the painter, so the drawing is complete before ink is read.
        QPainter painter(&ink);
        painter.setPen(textColour);
        QFont font = painter.font();
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        ImageUtil::drawFittedText(ink.rect(), Qt::AlignCenter, text, &painter);
    }
    // Trimming removes the empty margins around the glyphs, so it is the visible ink that gets
    // centred.
    const QImage cropped = ImageUtil::trimmed(ink);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    // If trimming leaves nothing, the result is the plain background.
    if (!cropped.isNull()) {
        QPainter painter(&image);
        // A trimmed text of 40 by 20 pixels lands at x = (64 - 40) / 2 = 12 and y = (64 - 20) / 2
        // = 22.
        painter.drawImage((side - cropped.width()) / 2, (side - cropped.height()) / 2, cropped);
    }
    return image;
}

} // namespace system_tray_icon_impl
