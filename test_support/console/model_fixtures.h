#pragma once

#include "visitor_snapshot.h"
#include "web_page.h"

#include <QList>
#include <QString>

// Small values for the model's tests.
namespace ModelFixtures {

WebPage page(int pageNumber, const QString& url = QString());
// A visitor on the site (presence 1) with the given pages.
VisitorSnapshot visitorSnapshot(qint64 visitorId, const QList<WebPage>& pages,
                                int presenceStatus = 1);
// A visitor with one page.
VisitorSnapshot visitorSnapshot(qint64 visitorId);

} // namespace ModelFixtures
