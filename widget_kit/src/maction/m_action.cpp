/*
 * Keeps an SVG icon beside the ordinary QAction icon and draws the latter anew from it when the
 * palette changes. The static helpers accept any QAction and find out at run time whether it is an
 * MAction, so callers need no cast. iconImage() prefers the SVG icon and falls back to the QIcon.
 */
#include "maction/m_action.h"

#include "palette/m_palette.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <cmath>

MAction::MAction(const SvgIcon& icon, const QString& text, QObject* parent)
    : QAction(text, parent)
{
    setIcon(icon);
    connect(MPalette::forObject(this), &MPalette::changed, this, &MAction::onPaletteChanged);
}

MAction::MAction(const QString& text, QObject* parent)
    : MAction(SvgIcon(), text, parent)
{}

MAction::MAction(QObject* parent)
    : MAction(SvgIcon(), QString(), parent)
{}

MAction::~MAction() = default;

void MAction::setIcon(const SvgIcon& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    QAction::setIcon(m_icon.toIcon(MPalette::forObject(this)));
}

void MAction::setDestructive(bool destructive)
{
    if (destructive == m_destructive)
        return;
    m_destructive = destructive;
    // QAction knows nothing of this flag, so its changed() is emitted by hand to make listeners
    // look again.
    emit changed();
}

bool MAction::isDestructive(const QAction* action)
{
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction && mAction->m_destructive;
}

const SvgIcon& MAction::svgIcon(const QAction* action)
{
    // Static, because a reference to it is returned. For an MAction the reference lives only as
    // long as the action.
    static const SvgIcon nullIcon;
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction ? mAction->m_icon : nullIcon;
}

QImage MAction::iconImage(const QAction* action, const QSize& size, qreal devicePixelRatio)
{
    // A logical 16 by 16 at ratio 1.5 becomes 24 by 24 pixels.
    const QSize pixels(int(std::lround(size.width() * devicePixelRatio)),
                       int(std::lround(size.height() * devicePixelRatio)));
    const SvgIcon& icon = svgIcon(action);
    QImage image;
    if (!icon.isNull()) {
        image = icon.toImage(pixels, Qt::IgnoreAspectRatio);
    } else if (action) {
        const QPixmap pixmap = action->icon().pixmap(pixels, QIcon::Normal, QIcon::Off);
        // QIcon may deliver a smaller pixmap than asked for, so it is stretched to the exact size.
        if (!pixmap.isNull())
            image =
                pixmap.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!image.isNull())
        image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// Also replaces an icon given through QAction::setIcon: the action's look
// follows its SVG icon alone once the palette changes.
void MAction::onPaletteChanged()
{
    QAction::setIcon(m_icon.toIcon(MPalette::forObject(this)));
}
