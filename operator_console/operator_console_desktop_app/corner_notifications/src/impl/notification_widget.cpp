/*
 * Gives the pop-ups their common window: fixed size, icon, rich text, a row of buttons and a place
 * in the screen corner. A subclass fills it in from its constructor through setIcon(), setText()
 * and addButton(), or gives up with abandon(); a zero timer then runs place(), which asks
 * eventConfig() for the duration and hands the window to NotificationArea. showHtml() renders
 * m_html again after a resize of the text browser or a palette change, and elideText() cuts what
 * does not fit. The view context may go before the window does, so place() and
 * bringMainWindowToFront() check it.
 */
#include "notification_widget.h"

#include "emoticon_text_util.h"
#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "links/link_opener.h"
#include "main_window.h"
#include "mbutton/m_button.h"
#include "notification_area.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "view_context.h"
#include "widget_util/widget_util.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace corner_notifications_impl {

namespace {

// Sizes before DPI scaling; the constructor scales the window and its margin.
constexpr int notificationWidth = 230;
constexpr int notificationHeight = 120;
constexpr int notificationMargin = 8;
constexpr int notificationIconSize = 36;

Qt::WindowFlags notificationWindowFlags()
{
    // Together with WA_ShowWithoutActivating, the focus flag keeps the keyboard where the operator
    // is typing.
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                            Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    // That desktop keeps tool windows of a hidden parent from staying on top.
    if (qgetenv("XDG_CURRENT_DESKTOP") == "KDE")
        flags |= Qt::BypassWindowManagerHint;
    return flags;
}

// At file level because qAddPostRoutine() takes a plain function pointer, so the lambda given to
// it may capture nothing.
QWidget* liveSharedParent = nullptr;

// Tells after each of its resizes, the document laid out anew by then: the
// layout may settle its size after the window's own resize.
class NotificationTextBrowser : public QTextBrowser
{
public:
    NotificationTextBrowser(QWidget* parent, std::function<void()> onResized)
        : QTextBrowser(parent)
        , m_onResized(std::move(onResized))
    {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        m_onResized();
    }

private:
    std::function<void()> m_onResized;
};

} // namespace

QWidget* NotificationWidget::sharedParent()
{
    if (!liveSharedParent) {
        liveSharedParent = new QWidget;
        liveSharedParent->hide();
        // Before or after the notification area's clean-up: either notices
        // windows the other deleted.
        qAddPostRoutine([] {
            delete liveSharedParent;
            liveSharedParent = nullptr;
        });
    }
    return liveSharedParent;
}

NotificationWidget::NotificationWidget(ViewContext* viewContext)
    : QWidget(sharedParent(), notificationWindowFlags())
    , m_viewContext(viewContext)
    , m_iconLabel(new QLabel(this))
    , m_textBrowser(new NotificationTextBrowser(this, [this] { showHtml(); }))
    , m_buttonsLayout(new QHBoxLayout)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing destroys the object, so a pointer kept elsewhere has to reckon with that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    // The buttons' handlers reach into the profile: once it is gone, no click
    // may reach them before the deferred deletion.
    connect(viewContext, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
    // Taken from the main window, because this window's own parent is the hidden shared widget.
    MPalette* palette = MPalette::forObject(m_viewContext->mainWindow());
    new MPaletteWatcher(palette, this);
    connect(palette, &MPalette::changed, this, [this] { showHtml(); });

    const DpiInfo dpiInfo(this);
    setFixedSize(dpiInfo.scaled(QSize(notificationWidth, notificationHeight)));

    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_textBrowser->setReadOnly(true);
    m_textBrowser->setFrameShape(QFrame::NoFrame);
    m_textBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Otherwise the browser would load a clicked address as its own next page; anchorClicked
    // passes it to onAnchorClicked() instead.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setOpenExternalLinks(false);
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setFocusPolicy(Qt::NoFocus);
    m_textBrowser->viewport()->setBackgroundRole(QPalette::NoRole);
    m_textBrowser->viewport()->setAutoFillBackground(false);
    EmoticonTextUtil::registerTextObject(m_textBrowser->document(), this);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { onAnchorClicked(url); });

    const int margin = dpiInfo.scaled(notificationMargin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(margin);
    topRow->addWidget(m_iconLabel, 0, Qt::AlignTop);
    topRow->addWidget(m_textBrowser, 1, Qt::AlignTop);
    layout->addLayout(topRow);
    m_buttonsLayout->setSpacing(margin);
    layout->addLayout(m_buttonsLayout);

    // After the subclass has filled the window in.
    QTimer::singleShot(0, this, [this] { place(); });
}

NotificationWidget::~NotificationWidget() = default;

ViewContext* NotificationWidget::viewContext() const
{
    return m_viewContext.data();
}

void NotificationWidget::hideNotification()
{
    NotificationArea::instance()->removeNotification(this);
}

void NotificationWidget::setText(const QString& html)
{
    // Kept whole, so that a later showHtml() can start again from text that elideText() has not
    // cut.
    m_html = html;
    m_html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    showHtml();
}

void NotificationWidget::showHtml()
{
    // From the whole text each time; its ampersands are already decoded.
    const QColor link = MPalette::forObject(this)->link();
    // A default style sheet applies to HTML set afterwards, so it has to come before setHtml().
    m_textBrowser->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: ") + link.name(QColor::HexArgb) + QStringLiteral("; }"));
    m_textBrowser->setHtml(m_html);
    // Before eliding, because the emoticons change the widths and heights that are measured there.
    EmoticonTextUtil::substituteEmoticons(m_textBrowser->document());
    elideText();
}

// Cuts the laid-out document after the last line that fits and ends it with three dots. With 56
// pixels available and the first overflowing block starting at 40, 16 remain: of its 14-pixel
// lines the first fits and the second would end at 28, so the cut falls after the first. Then the
// cut moves left as far as the dots need.
void NotificationWidget::elideText()
{
    QTextDocument* doc = m_textBrowser->document();
    const int margin = int(std::ceil(doc->documentMargin()));
    doc->setTextWidth(m_textBrowser->width() - 2 * margin);
    qreal available = m_textBrowser->height() - margin;
    if (doc->size().height() <= available || doc->blockCount() == 0)
        return;

    QAbstractTextDocumentLayout* docLayout = doc->documentLayout();
    QTextBlock block = doc->firstBlock();
    while (block.isValid() && docLayout->blockBoundingRect(block).bottom() <= available)
        block = block.next();
    if (!block.isValid())
        return;
    // Line positions count from the top of their block, so the limit is converted to match.
    available -= docLayout->blockBoundingRect(block).top();

    int cutPosition = block.position();
    if (QTextLayout* layout = block.layout()) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.y() + line.height() > available)
                break;
            cutPosition = block.position() + line.textStart() + line.textLength();
        }
    }
    if (cutPosition < 1)
        return;

    static const QString ellipsis = QStringLiteral("...");
    // Looked up from the last kept character: the cut position itself may already belong to the
    // next line.
    const QTextBlock lastBlock = doc->findBlock(cutPosition - 1);
    QTextLine lastLine;
    if (lastBlock.isValid() && lastBlock.layout())
        lastLine = lastBlock.layout()->lineForTextPosition(cutPosition - 1 - lastBlock.position());
    if (!lastBlock.isValid()) {
        qCritical() << "Text block is invalid";
        // Without a line to measure, the dots take the place of three characters: 10 becomes 7, 3
        // becomes 0.
        cutPosition = cutPosition < 4 ? 0 : cutPosition - 3;
    } else if (!lastLine.isValid()) {
        qCritical() << "Text line is invalid";
        cutPosition = cutPosition < 4 ? 0 : cutPosition - 3;
    } else {
        QTextCursor at(doc);
        at.setPosition(cutPosition);
        const qreal ellipsisWidth =
            QFontMetricsF(at.charFormat().font()).horizontalAdvance(ellipsis);
        const int endInBlock = cutPosition - lastBlock.position();
        const qreal lineEnd = lastLine.cursorToX(endInBlock);
        const qreal lineRight = lastLine.rect().right();
        const qreal room = lineRight - lineEnd;
        // Example: the line's right edge is at 180, its text ends at 175 and the dots are 12 wide.
        // The room is 5, so 7 are missing and the cut goes to the position nearest 168.
        if (ellipsisWidth > room) {
            int back = lastLine.xToCursor(lineEnd - (ellipsisWidth - room));
            // The nearest position may lie a character too far: an ellipsis
            // that does not fit would take its word down to a hidden line.
            while (back > lastLine.textStart() &&
                   lastLine.cursorToX(back) + ellipsisWidth > lineRight)
                --back;
            // The line counts positions from the start of its block, the cursor from the start of
            // the document.
            cutPosition = lastBlock.position() + back;
        }
    }

    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setPosition(cutPosition);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // Replaces the selection, which reaches to the end of the document.
    cursor.insertText(ellipsis);
    cursor.endEditBlock();
}

// Stands in when the room or message is gone by the time the settings are asked for, so that
// eventConfig() has something to return.
const EventsConfig::EventConfig& NotificationWidget::missingSubjectEventConfig()
{
    static const EventsConfig::EventConfig config = [] {
        EventsConfig::EventConfig record;
        record.notificationDurationInSeconds = 0;
        record.doNotShowNotificationIfActive = true;
        return record;
    }();
    return config;
}

void NotificationWidget::setIcon(const SvgIcon& icon)
{
    m_iconLabel->setPixmap(QPixmap::fromImage(icon.toImage(
        QSizeF(notificationIconSize, notificationIconSize), DpiInfo(this), Qt::KeepAspectRatio)));
}

MButton* NotificationWidget::addButton(const QString& text)
{
    auto* button = new MButton(text, this);
    button->setFocusPolicy(Qt::NoFocus);
    // A stretch at each end keeps the buttons centred. The first call leaves stretch, button,
    // stretch; the second removes the last stretch and ends with four items. takeAt() gives up
    // ownership, hence the delete.
    if (m_buttonsLayout->count() == 0)
        m_buttonsLayout->addStretch();
    else
        delete m_buttonsLayout->takeAt(m_buttonsLayout->count() - 1);
    m_buttonsLayout->addWidget(button);
    m_buttonsLayout->addStretch();
    return button;
}

// Called from a subclass constructor, where deleting at once would destroy an object still being
// built. The flag stops place(), should its timer fire before the deferred deletion.
void NotificationWidget::abandon()
{
    m_abandoned = true;
    deleteLater();
}

void NotificationWidget::bringMainWindowToFront()
{
    if (QWidget* mainWindow = m_viewContext ? m_viewContext->mainWindow() : nullptr)
        WidgetUtil::bringToFront(mainWindow);
}

// Runs from the event loop and not from the constructor, since eventConfig() is virtual and needs
// the finished subclass.
void NotificationWidget::place()
{
    if (m_abandoned)
        return;
    if (!m_viewContext) {
        deleteLater();
        return;
    }
    const EventsConfig& events = EventsConfig::getFrom(m_viewContext->profile());
    // The duration is set in seconds and passed on multiplied by 1000: 5 becomes 5000.
    NotificationArea::instance()->addNotification(
        this, eventConfig().notificationDurationInSeconds * 1000, events.m_notificationsCorner);
    // Shown now, its text browser has its final size: cut the text for it.
    showHtml();
    // Paints at once instead of waiting for the next paint event.
    repaint();
}

void NotificationWidget::onAnchorClicked(const QUrl& url)
{
    LinkOpener::open(url);
}

} // namespace corner_notifications_impl
