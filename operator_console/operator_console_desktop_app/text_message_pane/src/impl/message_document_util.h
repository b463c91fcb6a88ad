#pragma once

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QSize>

class QTextDocument;
class QWidget;

namespace text_message_pane_impl {

// What the message widgets that lay their text out in a document of their
// own share.
namespace MessageDocumentUtil {

// No undo, no margin, the widget's font and writing direction.
void prepare(QTextDocument* document, const QWidget* widget);
void applyTextDirection(QTextDocument* document, Qt::LayoutDirection direction);
// The document's size rounded; `fallback` for an empty document.
QSize sizeHint(const QTextDocument* document, const QSize& fallback);
// In the widget's palette colours, without a cursor.
void draw(QTextDocument* document, QWidget* widget,
          const QList<QAbstractTextDocumentLayout::Selection>& selections = {});

} // namespace MessageDocumentUtil

} // namespace text_message_pane_impl
