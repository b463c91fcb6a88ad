#pragma once

#include "impl/text_message_widget_data.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QWidget>

#include <utility>

class QImage;
class QTextDocument;
class QTimer;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageContentWidgetMouseEngine;
class TextMessageContentWidgetResourcesWatcher;

// A message's content laid out in a text document of its own: the text,
// the translation under a rule, coloured and underlined links, emoticons as
// inline objects. It takes the width of its longest line, never more than
// the message widget offers.
//
// A large plain text takes the width offered and is laid out a few blocks at
// a time between events, growing as it goes: laying out a megabyte at once
// would hold the window for seconds. Its long paragraphs are cut into blocks
// and its short lines share blocks for that; the copied text is as it came.
class TextMessageContentWidget : public QWidget
{
public:
    TextMessageContentWidget(qint64 roomId, ViewContext* viewContext,
                             const TextMessageWidgetData& data, QWidget* parent);
    ~TextMessageContentWidget() override;

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }
    const TextMessageWidgetData& data() const { return m_data; }
    QTextDocument* document() const { return m_document; }
    // Null for plain text.
    TextMessageContentWidgetResourcesWatcher* resourcesWatcher() const
    {
        return m_resourcesWatcher;
    }

    void setAvailableWidth(double width);
    void relayout();
    // False while a large text is still being laid out.
    bool isLaidOut() const;

    // Empty over no link.
    QString anchorAt(const QPoint& point) const;
    // Null over no image the document holds.
    QImage imageAt(const QPoint& point) const;
    // Emoticons as their codes, paragraphs joined by "\n".
    QString plainText() const;
    // The widest image the document holds for its previews; 0 for plain text.
    int maxImageWidth() const;
    // In document order.
    QList<QTextFragment> imageFragments() const;
    // Each preview no wider than the text, no taller than half the pane.
    void scaleImagePreviews();

    // The selection across messages gives each message its share.
    void clearSelection();
    void selectAt(const QPoint& point, QTextCursor::SelectionType type);
    // From the text position at the top-left corner to the one at the
    // bottom-right corner.
    void selectInRect(const QRect& rect);
    // Emoticons as their codes, paragraphs joined by "\n".
    QString selectedText() const;
    bool hasSelection() const { return !m_selections.isEmpty(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    // Under a rule, at the document's end; nothing without one.
    void appendTranslation(QTextDocument* document) const;
    // A large text's next piece at the document's end.
    void appendPiece();
    // The next step of a large text, in a later turn of the loop.
    void scheduleStep();
    bool isBuilt() const;
    // False for an empty document, and for a large text before its width is
    // known: asking its layout would lay it out unwrapped.
    bool hasLayout() const;
    void formatLinks(QTextDocument* document);
    // With the text's direction overrides as they came, which the document
    // shows as isolates.
    QString exportedText(const QTextCursor& cursor) const;
    void applySelectionColors();
    // Keeps the one selection the cursor spans, coloured, and repaints.
    void setSelection(const QTextCursor& cursor);
    // Builds and lays out a large text for a short while.
    void takeSteps();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    QTextDocument* m_document;
    double m_textWidth = -1;
    double m_naturalWidth = 0;
    // The last offer and the width the content wanted then.
    int m_offeredWidth = -1;
    int m_desiredWidth = -1;
    bool m_textObjectRegistered = false;
    // A large plain text, laid out in steps; its paragraphs may be cut.
    bool m_large = false;
    // How much of the text the document holds; whether its last piece ended
    // at a cut; whether the translation is in.
    qsizetype m_builtLength = 0;
    bool m_pieceEndedWithCut = false;
    bool m_translationAppended = true;
    // The first block not laid out yet; invalid once all are, or while no
    // width is offered.
    QTextBlock m_nextBlockToLayOut;
    int m_laidOutHeight = 0;
    QTimer* m_layoutStepper = nullptr;
    // From the widget's making to a large text's first step: the turn that
    // brought the message has done its share already (the event, the model,
    // the other views), so a width offered then waits for that step.
    bool m_firstStepDue = false;
    // Document positions of the characters shown in place of overrides, and
    // the characters the text has there.
    QList<std::pair<int, QChar>> m_shownOverrides;
    // Painted as they are; the selection across messages fills them.
    QList<QAbstractTextDocumentLayout::Selection> m_selections;
    TextMessageContentWidgetMouseEngine* m_mouseEngine;
    TextMessageContentWidgetResourcesWatcher* m_resourcesWatcher = nullptr;
};

} // namespace text_message_pane_impl
