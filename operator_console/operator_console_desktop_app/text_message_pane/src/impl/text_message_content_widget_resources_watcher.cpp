/*
 * Supplies a message's document with its preview pictures and renews them. A change of the room's
 * preview relations, a change in the document and a resource arriving in the cache all lead to
 * loadImages with the image fragments concerned. It stores what provideImage gives for each URL,
 * then has the content widget lay itself out again.
 */
#include "impl/text_message_content_widget_resources_watcher.h"

#include "impl/text_message_content_widget.h"
#include "impl/text_message_pane_icons.h"

#include "network.h"
#include "room_to_image_preview_relations.h"
#include "view_context.h"
#include "web_resource_cache.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "logged_network_access_manager.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace text_message_pane_impl {

namespace {

// A decoded picture may take this much memory at most; a small file can
// claim a huge size.
constexpr int imageAllocationLimitMiB = 256;

QNetworkAccessManager* accessManagerOf(const ViewContext* viewContext)
{
    // May be null when there is no network; the cache is then created with a null manager.
    Network* network = viewContext->network();
    return network ? network->networkAccessManager() : nullptr;
}

// The image format's name is the picture's URL, which ties a fragment to its document resource and
// to the cache.
QUrl imageUrlOf(const QTextFragment& fragment)
{
    return QUrl(fragment.charFormat().toImageFormat().name(), QUrl::TolerantMode);
}

} // namespace

TextMessageContentWidgetResourcesWatcher::TextMessageContentWidgetResourcesWatcher(
    TextMessageContentWidget* contentWidget)
    : QObject(contentWidget)
    , m_contentWidget(contentWidget)
    , m_cache(WebResourceCache::create(accessManagerOf(contentWidget->viewContext()), this))
{
    connect(contentWidget->viewContext(), &ViewContext::roomToImagePreviewRelationsChanged, this,
            [this](qlonglong roomId) {
                // All fragments go through again, so turning previews off puts null images in
                // place of the shown ones.
                if (m_contentWidget->data().m_hasFileTransferLinks &&
                    roomId == m_contentWidget->roomId())
                    loadImages(m_contentWidget->imageFragments());
            });
    connect(contentWidget->document(), &QTextDocument::contentsChange, this,
            &TextMessageContentWidgetResourcesWatcher::onContentsChange);
    connect(m_cache, &WebResourceCache::webResourceLoaded, this, [this](const QUrl& resourceUrl) {
        QList<QTextFragment> fragments;
        // Fragments are looked up on arrival, and one URL may stand in several of them.
        for (const QTextFragment& fragment : m_contentWidget->imageFragments()) {
            const QUrl url = imageUrlOf(fragment);
            if (url.isValid() && url == resourceUrl)
                fragments.append(fragment);
        }
        if (!fragments.isEmpty())
            loadImages(fragments);
    });
}

void TextMessageContentWidgetResourcesWatcher::onContentsChange(int position, int charsRemoved,
                                                                int charsAdded)
{
    // Both ends count. With 5 characters added at 10, the range is 10 to 15, so a one-character
    // image at 9, which ends at 10, is loaded again too.
    const int end = position + std::max(charsRemoved, charsAdded);
    const auto within = [position, end](int at) { return at >= position && at <= end; };
    QList<QTextFragment> fragments;
    for (const QTextFragment& fragment : m_contentWidget->imageFragments()) {
        if (within(fragment.position()) || within(fragment.position() + fragment.length()))
            fragments.append(fragment);
    }
    if (!fragments.isEmpty())
        loadImages(fragments);
}

void TextMessageContentWidgetResourcesWatcher::loadImages(const QList<QTextFragment>& fragments)
{
    QTextDocument* document = m_contentWidget->document();
    for (const QTextFragment& fragment : fragments) {
        const QUrl url = imageUrlOf(fragment);
        if (!url.isValid())
            continue;
        // Replaces what the document held under this URL, be it a placeholder, a picture or a null
        // image.
        document->addResource(QTextDocument::ImageResource, url, provideImage(url));
    }
    // Once after the loop, however many pictures changed, as their sizes affect the layout.
    m_contentWidget->relayout();
}

QImage TextMessageContentWidgetResourcesWatcher::provideImage(const QUrl& url)
{
    const ViewContext* viewContext = m_contentWidget->viewContext();
    // Checked before the cache is asked, so a room with previews off requests nothing from here.
    if (!viewContext->roomToImagePreviewRelations()->isImagePreviewShown(m_contentWidget->roomId()))
        return QImage();
    QByteArray bytes = m_cache->webResource(url, this);
    if (!bytes.isEmpty()) {
        // The buffer reads from bytes without copying, so bytes must outlive the reader.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        // Past the limit the read fails and gives a null image, not the placeholder: 10000 by
        // 10000 pixels at 4 bytes each would need about 381 MiB.
        reader.setAllocationLimit(imageAllocationLimitMiB);
        return reader.read();
    }
    // With no bytes from the cache, a message with file transfer links shows a placeholder
    // stretched to 245 by 140; others get a null image. A later webResourceLoaded for the URL
    // leads back here.
    if (m_contentWidget->data().m_hasFileTransferLinks)
        return Icons::imagePreview().toImage(QSizeF(245, 140), DpiInfo(m_contentWidget),
                                             Qt::IgnoreAspectRatio);
    return QImage();
}

} // namespace text_message_pane_impl
