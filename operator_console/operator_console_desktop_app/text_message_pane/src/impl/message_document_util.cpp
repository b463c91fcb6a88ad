/*
 * Sets up, measures and paints text documents that message widgets lay out for themselves, keeping
 * no state between calls: font, margin and direction are stored in the document, and later
 * measuring and painting depend on them.
 */
#include "impl/message_document_util.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace text_message_pane_impl {

QVariant MessageTextDocument::loadResource(int, const QUrl&)
{
    // Pictures added with addResource are found before this is asked. The base class would go on
    // to ask the parent object or read a local file.
    return QVariant();
}

void MessageDocumentUtil::prepare(QTextDocument* document, const QWidget* widget)
{
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    document->setDefaultFont(widget->font());
    applyTextDirection(document, widget->layoutDirection());
}

void MessageDocumentUtil::applyTextDirection(QTextDocument* document, Qt::LayoutDirection direction)
{
    // Changed on a copy of the current option, so the wrap mode and alignment stay as they were.
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(direction);
    document->setDefaultTextOption(option);
}

QSize MessageDocumentUtil::sizeHint(const QTextDocument* document, const QSize& fallback)
{
    if (document->isEmpty())
        return fallback;
    const QSizeF size = document->size();
    // Rounds to the nearest pixel, halves away from zero: a height of 100.4 gives 100, one of
    // 100.5 gives 101.
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

void MessageDocumentUtil::draw(QTextDocument* document, QWidget* widget, const QRect& clip,
                               const QList<QAbstractTextDocumentLayout::Selection>& selections)
{
    QPainter painter(widget);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.clip = clip;
    const MPalette* palette = MPalette::forObject(widget);
    context.palette = palette->palette();
    // The rule above a translation is drawn in this role; the palette's own
    // is lost on a dark background.
    context.palette.setColor(QPalette::Dark, palette->text(3));
    context.selections = selections;
    document->documentLayout()->draw(&painter, context);
}

} // namespace text_message_pane_impl
