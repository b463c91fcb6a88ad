/*
 * Draws a push button whose look comes from a shared style object and, if one is bound, a QAction.
 * Icon and text are rendered into one image per visual state and cached; paintEvent() draws frame
 * and background afresh and puts that image in the middle. Replacing the icon, text, style or
 * action clears the cache. A bound action passes its state in through matchToAction(), and clicks
 * go back to it through onClicked(), where an MAction's receiver may cancel them.
 */
#include "mbutton/m_button.h"
#include "palette_watcher/m_palette_follower.h"

#include "maction/m_action.h"
#include "mbutton/m_button_style_base.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"
#include "text/mnemonic_text.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// The bits add up to one cache key: enabled, checked and pressed give 1 + 2 + 16 = 19.
enum StateBit
{
    EnabledBit = 1,
    CheckedBit = 2,
    FocusedBit = 4,
    HoveredBit = 8,
    PressedBit = 16,
    DarkBit = 32
};

} // namespace

MButton::MButton(const SvgIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(parent)
    , m_style(MButtonStyleBase::defaultStyle())
{
    setIcon(icon);
    setText(text);
    // The size hint is also the minimum, so layouts neither stretch nor squeeze the button.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    new MPaletteFollower(this, [this] { clearImageCache(); });
    m_styleConnection =
        connect(m_style, &MButtonStyleBase::changed, this, qOverload<>(&QWidget::update));
    m_styleColorsConnection =
        connect(m_style, &MButtonStyleBase::colorsChanged, this, &MButton::onButtonColorsChanged);
    // One connection for the life of the button, so a click triggers the
    // bound action once however often the button is bound again.
    connect(this, &QAbstractButton::clicked, this, &MButton::onClicked);
}

MButton::MButton(const QString& text, QWidget* parent)
    : MButton(SvgIcon(), text, parent)
{}

MButton::MButton(const SvgIcon& icon, QWidget* parent)
    : MButton(icon, QString(), parent)
{}

MButton::MButton(QWidget* parent)
    : MButton(SvgIcon(), QString(), parent)
{}

MButton::MButton(MAction* action, QWidget* parent)
    : MButton(SvgIcon(), QString(), parent)
{
    // The action's text is not taken over, so the button shows the icon alone until setText() is
    // called.
    setAction(action, false);
}

MButton::~MButton()
{
    if (m_action) {
        // Disconnected first, so that deleting an owned action cannot call back into a button that
        // is being destroyed.
        disconnect(m_action, nullptr, this, nullptr);
        if (m_action->parent() == this)
            delete m_action.data();
    }
}

void MButton::setIcon(const SvgIcon& icon)
{
    m_icon = icon;
    restyle();
}

void MButton::setText(const QString& text)
{
    // The cache key does not cover the text, so the old image would be found again for the same
    // state.
    clearImageCache();
    QAbstractButton::setText(text);
}

QString MButton::shownText() const
{
    return mnemonicShown(text());
}

// The style must not be null and must outlive its use here; the button does not take ownership.
void MButton::setButtonStyle(MButtonStyleBase* style)
{
    // Without this the button would go on reacting to the style it no longer uses.
    disconnect(m_styleConnection);
    disconnect(m_styleColorsConnection);
    m_style = style;
    m_styleConnection =
        connect(m_style, &MButtonStyleBase::changed, this, &MButton::onButtonStyleChanged);
    m_styleColorsConnection =
        connect(m_style, &MButtonStyleBase::colorsChanged, this, &MButton::onButtonColorsChanged);
    restyle();
}

void MButton::onButtonStyleChanged()
{
    restyle();
}

// Colours do not affect the size, so the layout is left alone.
void MButton::onButtonColorsChanged()
{
    clearImageCache();
    update();
}

void MButton::restyle()
{
    clearImageCache();
    updateGeometry();
    update();
}

void MButton::setAction(QAction* action, bool useActionText)
{
    // Runs for a null action too, which is how a button is unbound.
    detachAction();
    if (!action)
        return;
    m_action = action;
    // The filter sees ActionChanged even while hideEvent() has blocked the action's signals.
    action->installEventFilter(this);
    m_useActionText = useActionText;
    connect(action, &QObject::destroyed, this, &MButton::onActionDestroyed);
    connect(action, &QAction::changed, this, &MButton::matchToAction);
    connect(action, &QAction::toggled, this, &QAbstractButton::setChecked);
    matchToAction();
}

void MButton::detachAction()
{
    if (!m_action)
        return;
    QAction* action = m_action;
    // Both directions are cut, since the action may belong to someone else and live on.
    disconnect(action, nullptr, this, nullptr);
    disconnect(this, nullptr, action, nullptr);
    action->removeEventFilter(this);
    // Later: the action's own trigger may be what led to this rebinding.
    if (action->parent() == this)
        action->deleteLater();
    m_action = nullptr;
    m_useActionText = false;
    restyle();
}

void MButton::setClickOnPress(bool on)
{
    m_clickOnPress = on;
}

void MButton::matchToAction()
{
    if (!m_action) {
        qCritical() << "m_action == nullptr";
        return;
    }
    setEnabled(m_action->isEnabled());
    // A button without parent would otherwise pop up as a window of its own.
    if (!isWindow() || !m_action->isVisible())
        setVisible(m_action->isVisible());
    // Checkable comes before checked: QAbstractButton ignores setChecked() on a button that is not
    // checkable.
    setCheckable(m_action->isCheckable());
    setChecked(m_action->isChecked());
    setToolTip(m_action->toolTip());
    if (m_useActionText) {
        clearImageCache();
        QAbstractButton::setText(m_action->text());
    }
    restyle();
}

void MButton::onActionDestroyed()
{
    // The text taken from the action stays, but an icon borrowed from it disappears with the
    // restyle.
    m_useActionText = false;
    restyle();
}

void MButton::onClicked()
{
    if (!m_action)
        return;
    if (auto* mAction = qobject_cast<MAction*>(m_action.data())) {
        bool cancel = false;
        // A receiver may delete this button, say by closing its page.
        const QPointer<MButton> self(this);
        emit mAction->clicked(&cancel);
        if (!self)
            return;
        if (cancel) {
            // A checkable button has toggled itself already.
            if (m_action)
                setChecked(m_action->isChecked());
            return;
        }
    }
    // Tested again, because a receiver of clicked() may have unbound or deleted the action.
    if (m_action)
        m_action->trigger();
}

bool MButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_action && event->type() == QEvent::ActionChanged)
        matchToAction();
    return QPushButton::eventFilter(watched, event);
}

void MButton::mousePressEvent(QMouseEvent* event)
{
    if (m_clickOnPress && event->button() == Qt::LeftButton) {
        event->accept();
        // Clicks on the press and skips the base handler, so the later release does not click
        // again. The button is not touched afterwards, as the click may have deleted it.
        click();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void MButton::keyPressEvent(QKeyEvent* event)
{
    // Qt reports Enter on the keypad with KeypadModifier. Return together with Shift or another
    // modifier goes to the base class.
    const bool returnKey = event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier;
    const bool enterKey = event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier;
    if (returnKey || enterKey) {
        // Handled here alone: the push button's auto-default handling and a
        // dialog's default button would act on the same press again.
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void MButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    // The hand cursor marks frameless buttons, which otherwise have little to show that they can
    // be clicked.
    if (m_style->frameWidth() == 0)
        setCursor(Qt::PointingHandCursor);
    update();
}

void MButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (m_style->frameWidth() == 0)
        setCursor(Qt::ArrowCursor);
    update();
}

void MButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    if (m_action) {
        // Only what hideEvent blocked: another owner may block its action itself.
        if (m_action->parent() == this)
            m_action->blockSignals(false);
        // Catches up with whatever the action became while the button was hidden.
        matchToAction();
    }
}

void MButton::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    // An owned action must not fire while its button is hidden.
    if (m_action && m_action->parent() == this)
        m_action->blockSignals(true);
}

bool MButton::hitButton(const QPoint& pos) const
{
    // The whole rectangle takes clicks, rounded corners included.
    return rect().contains(pos);
}

// A state that a style uses to choose content colours or fonts needs a bit here; without one, the
// image cached for another state would be shown.
int MButton::stateKey() const
{
    int key = 0;
    if (!testAttribute(Qt::WA_Disabled))
        key |= EnabledBit;
    if (isChecked())
        key |= CheckedBit;
    if (hasFocus())
        key |= FocusedBit;
    if (testAttribute(Qt::WA_UnderMouse))
        key |= HoveredBit;
    if (isDown())
        key |= PressedBit;
    if (MPalette::forObject(this)->isDark())
        key |= DarkBit;
    return key;
}

QImage MButton::iconImage() const
{
    // The button's own icon wins over that of the action.
    const SvgIcon& icon = m_icon.isNull() ? MAction::svgIcon(m_action) : m_icon;
    if (icon.isNull())
        return QImage();
    QImage image = icon.toImage(QSizeF(m_style->iconSize()), DpiInfo(this), Qt::IgnoreAspectRatio);
    // Grey icons take the text colour and coloured ones keep theirs, unless the style names an
    // icon colour, which is applied last.
    if (image.isGrayscale())
        ColorFilter(0, 0, 0, m_style->textColor(this)).apply(image);
    const QColor iconColour = m_style->iconColor(this);
    if (iconColour.isValid())
        ColorFilter(0, 0, 0, iconColour).apply(image);
    // Ratio 1 lets contentImage() compose in device pixels; it tags the finished image with the
    // real ratio.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage MButton::contentImage() const
{
    const double ratio = devicePixelRatioF();
    const QImage icon = iconImage();
    QImage textImage =
        ImageUtil::textLineImage(shownText(), m_style->font(this), m_style->textColor(this), ratio);
    if (!textImage.isNull())
        textImage.setDevicePixelRatio(1.0);

    const bool under = m_style->isTextUnderIcon();
    // Text 20 high beside an icon gives a gap of 10, under it 10 / 4 = 2. Without an icon, or
    // without text, the gap is 0.
    int gap = icon.width() != 0 ? textImage.height() / 2 : 0;
    if (under)
        gap /= 4;
    // Text of 60 by 20 and an icon of 24 by 24 need 94 by 24 side by side, but 60 by 46 with the
    // text underneath.
    const int width =
        under ? std::max(textImage.width(), icon.width()) : textImage.width() + icon.width() + gap;
    const int height = under ? textImage.height() + icon.height() + gap
                             : std::max(textImage.height(), icon.height());
    if (width < 1 || height < 1)
        return QImage();

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        if (!icon.isNull()) {
            if (textImage.isNull())
                painter.drawImage((width - icon.width()) / 2, (height - icon.height()) / 2, icon);
            else if (under)
                painter.drawImage((width - icon.width()) / 2, 0, icon);
            else
                painter.drawImage(0, (height - icon.height()) / 2, icon);
        }
        if (!textImage.isNull()) {
            if (under) {
                painter.drawImage(0, icon.height() + gap, textImage);
            } else {
                // A little above the centre looks centred next to an icon.
                const int y = int((height - 1.1 * textImage.height()) * 0.5);
                // In a height of 30, text 21 high starts at 3, where exact centring would give 4.
                painter.drawImage(icon.width() + gap, y, textImage);
            }
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// The reference lasts until the cache is next cleared or extended, so use it at once and do not
// keep it.
const QImage& MButton::cachedContentImage() const
{
    const int key = stateKey();
    for (const CacheEntry& entry : m_imageCache) {
        if (entry.stateKeys.contains(key))
            return entry.image;
    }
    const QImage image = contentImage();
    for (CacheEntry& entry : m_imageCache) {
        // States that look alike share one image: if hovering changes nothing in the content, keys
        // 1 and 9 end up in the same entry. The pixels are compared once for a new key, not on
        // each paint.
        if (entry.image == image) {
            entry.stateKeys.append(key);
            return entry.image;
        }
    }
    m_imageCache.append(CacheEntry{{key}, image});
    return m_imageCache.last().image;
}

void MButton::clearImageCache()
{
    m_imageCache.clear();
}

QSize MButton::sizeHint() const
{
    const DpiInfo dpi(this);
    const QImage& image = cachedContentImage();
    QSize content(0, 0);
    if (!image.isNull()) {
        const double ratio = image.devicePixelRatio();
        // Device pixels back to logical ones: 94 at ratio 1.5 is 62.67, rounded to 63.
        content = QSize(int(std::lround(image.width() / ratio)),
                        int(std::lround(image.height() / ratio)));
    }
    const QMargins margins = dpi.scaled(m_style->contentsMargins());
    const QSize size(content.width() + margins.left() + margins.right(),
                     content.height() + margins.top() + margins.bottom());
    return size.expandedTo(dpi.scaled(m_style->minimumSize()));
}

QSize MButton::minimumSizeHint() const
{
    return sizeHint();
}

void MButton::paintEvent(QPaintEvent*)
{
    const DpiInfo dpi(this);
    const bool focused = hasFocus();
    double frameWidth = dpi.scaledF(m_style->frameWidth());
    // Focus widens a thin frame, 1 to 2 before scaling, and leaves one of 3 as it is. A frameless
    // button stays frameless.
    if (focused && frameWidth > 0)
        frameWidth = std::max(frameWidth, dpi.scaledF(2));
    const double radius = dpi.scaledF(m_style->borderRadius());
    const double w = width();
    const double h = height();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (frameWidth > 0) {
        painter.setPen(
            QPen(focused ? palette().color(QPalette::Highlight) : m_style->frameColor(this),
                 frameWidth));
    } else {
        painter.setPen(QColor(0, 0, 0, 0));
    }
    painter.setBrush(m_style->backgroundColor(this));
    // With 30 by 20, a frame of 2 and a radius of 50, the limit is min(28, 18) / 2 = 9, which
    // gives round ends. The floor of 0 covers a button smaller than its frame.
    const double clampedRadius =
        std::max(0.0, std::min(radius, std::min(w - frameWidth, h - frameWidth) / 2));
    // The pen is centred on the path, so an inset of half its width keeps the frame inside the
    // widget.
    painter.drawRoundedRect(QRectF(frameWidth / 2, frameWidth / 2, w - frameWidth, h - frameWidth),
                            clampedRadius, clampedRadius, Qt::AbsoluteSize);
    painter.setBrush(Qt::NoBrush);

    const QImage& image = cachedContentImage();
    if (image.isNull())
        return;
    const QSize logical = ImageUtil::logicalSize(image);
    painter.drawImage(
        QPoint(int(w / 2 - logical.width() / 2.0), int(h / 2 - logical.height() / 2.0)), image);
}
