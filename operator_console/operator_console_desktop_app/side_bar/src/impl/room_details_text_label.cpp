/*
 * Shows rich text at its full height, without scroll bars, inside a layout. The layout asks
 * heightForWidth(), which measures a copy of the document and remembers the result until the text,
 * width, margins or font change. Text changes, resizes and showing call updateGeometry() so that
 * the layout asks again. Clicks on links go to the shared opener, and the context menu is the
 * toolkit's own with some entries renamed.
 */
#include "room_details_text_label.h"

#include "links/link_opener.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"
#include "side_bar_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace side_bar_impl {

RoomDetailsTextLabel::RoomDetailsTextLabel(QWidget* parent)
    : QTextBrowser(parent)
{
    QFont font = QApplication::font();
    font.setPointSizeF(9.75);
    setFont(font);
    // Links are built by the program from visitor data: only the shared
    // opener decides what may open.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With link opening off, QTextBrowser still emits anchorClicked but does not navigate by
    // itself.
    connect(this, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { LinkOpener::open(url); });
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Vertically the size hint is a minimum: with no scroll bars, text cut off by a smaller height
    // would be hard to reach.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);

    auto* copyShortcut = new QShortcut(QKeySequence::Copy, this);
    // Several labels can share a window, where window-wide copy shortcuts would be ambiguous; this
    // one answers while the focus is in its own label.
    copyShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copyShortcut, &QShortcut::activated, this, &QTextBrowser::copy);

    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // -1 marks the remembered height as stale. The text is not part of the comparison in
        // heightForWidth(), so without this a new text would keep the old height.
        m_measured.width = -1;
        updateGeometry();
    });
    // Made before its window (in a section not yet placed), it must still
    // take the window's palette once it is there.
    new MPaletteFollower(this, [this] { applyPalette(); });
    applyPalette();
}

// Markup is ignored: two labels that read alike are the same. A null other gives false.
bool RoomDetailsTextLabel::hasSameText(const RoomDetailsTextLabel* other) const
{
    return other && toPlainText() == other->toPlainText();
}

QSize RoomDetailsTextLabel::sizeHint() const
{
    if (geometry().width() < 0 || geometry().height() < 0)
        return QSize(0, 0);
    const QSizeF size = document()->documentLayout()->documentSize();
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

// Makes layouts call heightForWidth() instead of going by sizeHint() alone.
bool RoomDetailsTextLabel::hasHeightForWidth() const
{
    return true;
}

int RoomDetailsTextLabel::heightForWidth(int width) const
{
    const QMargins margins = viewportMargins() + contentsMargins();
    const QFont& font = document()->defaultFont();
    if (width == m_measured.width && margins == m_measured.margins && font == m_measured.font)
        return m_measured.height;
    // A wrapped line is as high as its text at the width the layout offers.
    std::unique_ptr<QTextDocument> measured(document()->clone());
    measured->setTextWidth(width - margins.left() - margins.right());
    const int height = int(std::ceil(measured->size().height())) + margins.top() + margins.bottom();
    m_measured = Measured{width, margins, font, height};
    return height;
}

// An entry is known by its object name or, failing that, by the toolkit's English text. The
// shortcut after the tab is kept: in "&Copy\tCtrl+C" the tab is at index 5, so the new text is
// followed by "\tCtrl+C". Other entries stay as they are.
void RoomDetailsTextLabel::renameStandardActions(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        const QString text = action->text();
        if (name == QLatin1String("edit-copy") || text == QLatin1String("&Copy\tCtrl+C")) {
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            action->setText(SideBarTexts::copy() + (tab < 0 ? QString() : text.mid(tab)));
        } else if (name == QLatin1String("link-copy") ||
                   text == QLatin1String("Copy &Link Location")) {
            action->setText(SideBarTexts::copyLink());
        } else if (name == QLatin1String("select-all") ||
                   text == QLatin1String("Select All\tCtrl+A")) {
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            action->setText(SideBarTexts::selectAll() + (tab < 0 ? QString() : text.mid(tab)));
        }
    }
}

// exec() runs its own event loop, in which this label may be deleted. The menu pointer then
// becomes null and deleting it does nothing; no member may be used after exec().
void RoomDetailsTextLabel::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<QMenu> menu = createStandardContextMenu(event->pos());
    if (!menu) {
        QTextBrowser::contextMenuEvent(event);
        return;
    }
    renameStandardActions(menu);
    menu->exec(event->globalPos());
    // The label, and the menu with it, may have gone while the menu was open.
    delete menu.data();
}

bool RoomDetailsTextLabel::viewportEvent(QEvent* event)
{
    // The document wraps to the viewport, so a new width can mean a new height.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        updateGeometry();
    return QTextBrowser::viewportEvent(event);
}

void RoomDetailsTextLabel::applyPalette()
{
    QPalette palette = MPalette::forObject(this)->palette();
    // Changes a local copy; the transparent window colour lets the parent's background show
    // through.
    palette.setBrush(QPalette::Window, Qt::transparent);
    setPalette(palette);
}

} // namespace side_bar_impl
