/*
 * Shows a large rich-text tip for the table row under the mouse once the mouse has come to rest.
 * The tip filters the events of the table view and its viewport: a move over a row in the active
 * window builds the content, sizes and places the window and restarts a one-shot timer, whose
 * timeout shows it. A filled m_html stands for a tip that is up or waiting, so clearing it cancels
 * a waiting one even if the timer still fires. The event filter consumes no event, so the table
 * still handles its own input.
 */
#include "impl/visitor_list_tool_tip.h"

#include "impl/visitor_table_column.h"
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_view.h"

#include "view_context.h"
#include "visitor_details_view.h"
#include "visitor_table_config.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "text/bidi_document.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace visitor_list_view_impl {

namespace {

// The tip shows text from visitors' browsers: it may show the program's own
// pictures and inline ones, but reads no file and asks no server.
class ToolTipDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // An address without a scheme, such as a relative path, matches neither test and gets the
    // empty QVariant, so nothing is loaded for it.
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QString scheme = name.scheme().toLower();
        if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data"))
            return QTextDocument::loadResource(type, name);
        return QVariant();
    }
};

// Null when the point lies on no screen, for example in a gap between monitors of different
// heights.
QScreen* screenAt(const QPoint& position)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->geometry().contains(position))
            return screen;
    }
    return nullptr;
}

} // namespace

VisitorListToolTip::VisitorListToolTip(VisitorTableView* tableView)
    : QTextBrowser(nullptr)
    , m_timer(new QTimer(this))
    , m_tableView(tableView)
{
    // Has to come before the text option below, which is set on whatever document is current at
    // that moment.
    setDocument(new ToolTipDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::NoFocus);
    // A thin line keeps the tip apart from a table of the same colour.
    setFrameStyle(Box | Plain);
    setLineWidth(1);

    tableView->viewport()->installEventFilter(this);
    tableView->installEventFilter(this);

    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // If the tip took activation, the table's window would get WindowDeactivate, and eventFilter()
    // would hide the tip at once.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    document()->setDefaultTextOption(option);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is set for each content.
    setLineWrapMode(FixedPixelWidth);

    m_timer->setSingleShot(true);
    m_timer->setInterval(restMs);
    connect(m_timer, &QTimer::timeout, this, &VisitorListToolTip::timeOutToolTip);

    takePaletteOf(tableView);
    connect(MPalette::forObject(tableView), &MPalette::changed, this,
            &VisitorListToolTip::updatePalette);
    reset();
}

VisitorListToolTip::~VisitorListToolTip() = default;

// On a screen of 1920 by 1080 at the origin, a 300 by 200 tip for a cursor at (500, 400) goes to
// (199, 199). With the cursor at x = 100 the left side gives -201, so x becomes 101. On a screen
// 500 wide with the cursor at x = 250 neither side has room, and x is 500 - 300 - 1 = 199. The two
// axes are decided independently.
std::optional<QPoint> VisitorListToolTip::placement(const QPoint& anchor, const QSize& size,
                                                    const QRect& screen)
{
    const int w = size.width();
    const int h = size.height();
    if (w > screen.width() || h > screen.height())
        return std::nullopt;
    const int left = screen.left();
    const int top = screen.top();
    const int width = screen.width();
    const int height = screen.height();

    int x = anchor.x() - w - 1;
    if (x <= left)
        x = anchor.x() + w + 1 < left + width ? anchor.x() + 1 : left + width - w - 1;
    int y = anchor.y() - h - 1;
    if (y <= top)
        y = anchor.y() + h + 1 < top + height ? anchor.y() + 1 : top + height - h - 1;
    return QPoint(x, y);
}

void VisitorListToolTip::updateAt(const QPoint& globalPosition)
{
    m_anchor = globalPosition;
    // Remembered so that timeOutToolTip() can tell whether the cursor has moved since this update.
    m_cursorPosition = m_lastSeenCursorPosition;
    if (!m_tableView) {
        reset();
        return;
    }
    const QModelIndex index =
        m_tableView->indexAt(m_tableView->viewport()->mapFromGlobal(globalPosition));
    const auto* visitor = index.data(VisitorTableModel::VisitorRole).value<const Visitor*>();
    if (!visitor) {
        hide();
        // The timer may still be running; the empty text makes its timeout do nothing.
        m_html.clear();
        return;
    }

    QString html;
    int width = 0;
    if (index.column() == VisitorTableColumn::CurrentPageColumn) {
        html = index.data(VisitorTableModel::PagesToolTipRole).toString();
        width = pagesWidth;
    } else {
        html =
            VisitorDetailsView::visitorGeneralInfoHtml(visitor, MPalette::forObject(m_tableView));
        width = generalInfoWidth;
    }
    const int scaledWidth = DpiInfo(this).scaled(width);
    // The width must be fixed before the size is read below, because the document's height follows
    // from where its lines wrap.
    setLineWrapColumnOrWidth(scaledWidth);
    document()->setTextWidth(scaledWidth);
    // Moves within one row usually give the same text, and the document is then not parsed and
    // laid out again.
    if (html != m_html) {
        m_html = html;
        setHtml(m_html);
        // The visitor's fields may hold direction overrides.
        BidiDocument::showOverridesAsIsolates(document());
    }
    // The frame lies outside the document on both sides: with a 1-pixel line, a document of 560 by
    // 200 needs a widget of 562 by 202.
    const QSizeF size = document()->size();
    const int frame = 2 * frameWidth();
    resize(int(std::lround(size.width())) + frame, int(std::lround(size.height())) + frame);
    // Each update restarts the full wait, so a waiting tip shows only after the mouse stops. One
    // already up just moves along.
    if (place())
        m_timer->start();
}

bool VisitorListToolTip::place()
{
    QScreen* screen = screenAt(m_anchor);
    // Without a screen the empty rectangle has width and height 0, so a tip of any real size is
    // refused.
    const std::optional<QPoint> topLeft =
        placement(m_anchor, size(), screen ? screen->geometry() : QRect());
    if (!topLeft) {
        qCritical() << "Screen resolution is small. Cannot show tooltip.";
        reset();
        return false;
    }
    setGeometry(QRect(*topLeft, size()));
    return true;
}

void VisitorListToolTip::reset()
{
    hide();
    m_timer->stop();
    m_anchor = QPoint(0, 0);
    m_html.clear();
}

void VisitorListToolTip::takePaletteOf(const QWidget* tableView)
{
    QPalette palette = tableView->palette();
    // The frame's line.
    palette.setColor(QPalette::WindowText, MPalette::forObject(tableView)->border());
    setPalette(palette);
}

void VisitorListToolTip::timeOutToolTip()
{
    // Either the tip was cancelled, or the mouse has moved without an update following it.
    if (m_html.isEmpty() || m_cursorPosition != m_lastSeenCursorPosition)
        return;
    if (place())
        show();
}

void VisitorListToolTip::updatePalette()
{
    // The pointer is a QPointer, which turns null when the table view is destroyed.
    if (!m_tableView)
        return;
    takePaletteOf(m_tableView);
    // Only a tip that is up or about to come up has colours to renew.
    if (!m_html.isEmpty())
        updateAt(m_anchor);
}

// Watches two objects: mouse and wheel events arrive at the viewport, keys at the table view
// itself. A key cancels the tip whatever the configuration says; the other events count only while
// the tip is enabled.
bool VisitorListToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_tableView)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched == m_tableView) {
        reset();
        return false;
    }
    // The window going inactive hides it too: the table loses no focus when
    // it had none, and the tip would stay above the other program.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::FocusOut &&
        type != QEvent::Leave && type != QEvent::Wheel && type != QEvent::WindowDeactivate)
        return false;
    if (!m_tableView->tableModel()->config().m_showGeneralInfoTooltip)
        return false;
    if (type == QEvent::MouseMove) {
        const QPoint position = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // Recorded before updateAt(), which copies it as the position the tip was built for.
        m_lastSeenCursorPosition = position;
        const QModelIndex index =
            m_tableView->indexAt(m_tableView->viewport()->mapFromGlobal(position));
        if (index.isValid() && m_tableView->window()->isActiveWindow()) {
            updateAt(position);
            return false;
        }
    }
    // Also a tip still waiting for its second: it must not come up after a
    // click or a turn of the wheel.
    reset();
    return false;
}

// Once the cursor is over the tip, the table's viewport no longer gets the moves, so the tip looks
// up the row beneath itself and moves on.
void VisitorListToolTip::mouseMoveEvent(QMouseEvent* event)
{
    m_lastSeenCursorPosition = event->globalPosition().toPoint();
    updateAt(m_lastSeenCursorPosition);
    QTextBrowser::mouseMoveEvent(event);
}

} // namespace visitor_list_view_impl
