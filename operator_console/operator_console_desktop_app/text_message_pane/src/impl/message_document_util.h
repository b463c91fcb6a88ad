#pragma once

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QSize>
#include <QTextDocument>

class QWidget;

namespace text_message_pane_impl {

// A message's markup comes from the chat: a document that holds it fetches
// nothing by itself, no local file either. Pictures arrive only as resources
// that the preview code adds.
class MessageTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override;
};

// What the message widgets that lay their text out in a document of their
// own share.
namespace MessageDocumentUtil {

// No undo, no margin, the widget's font and writing direction.
void prepare(QTextDocument* document, const QWidget* widget);
void applyTextDirection(QTextDocument* document, Qt::LayoutDirection direction);
// The document's size rounded; `fallback` for an empty document.
QSize sizeHint(const QTextDocument* document, const QSize& fallback);
// In the widget's palette colours, without a cursor; only what `clip`
// touches, so a document laid out in steps is not laid out whole for it.
void draw(QTextDocument* document, QWidget* widget, const QRect& clip,
          const QList<QAbstractTextDocumentLayout::Selection>& selections = {});

} // namespace MessageDocumentUtil

} // namespace text_message_pane_impl
