/*
 * Connects the public interface to its implementation, so callers need only the abstract class;
 * the parent passed in owns the result.
 */
#include "web_resource_cache.h"

#include "impl/web_resource_cache_impl.h"

WebResourceCache* WebResourceCache::create(QNetworkAccessManager* networkAccessManager,
                                           QObject* parent)
{
    return new web_resource_cache::WebResourceCacheImpl(networkAccessManager, parent);
}

WebResourceCache::WebResourceCache(QObject* parent)
    : QObject(parent)
{}
