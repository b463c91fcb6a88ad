#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QTextFragment>

class QUrl;
class WebResourceCache;

namespace text_message_pane_impl {

class TextMessageContentWidget;

// Supplies the pictures of a message's previews to its document: from a web
// resource cache of its own, a placeholder while a file-transfer picture is
// on its way, nothing while the room's previews are off. Follows the room's
// switch and the document's changes.
class TextMessageContentWidgetResourcesWatcher : public QObject
{
public:
    explicit TextMessageContentWidgetResourcesWatcher(TextMessageContentWidget* contentWidget);

    WebResourceCache* cache() const { return m_cache; }

private:
    void loadImages(const QList<QTextFragment>& fragments);
    QImage provideImage(const QUrl& url);
    void onContentsChange(int position, int charsRemoved, int charsAdded);

    TextMessageContentWidget* m_contentWidget;
    WebResourceCache* m_cache;
};

} // namespace text_message_pane_impl
