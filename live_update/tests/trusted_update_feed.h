#pragma once

#include "ca_certificate_loader.h"
#include "fake_update_feed.h"
#include "test_case/test_case_config.h"
#include "test_certificates.h"

// The fake live-update service, listening, with its authority trusted the way
// the console's diagnostics trust one: through the "certificates" override.
// Null (with a warning from the part that failed) when it cannot start.
inline FakeUpdateFeed* startTrustedUpdateFeed(TestCertificates& certificates, QObject* parent)
{
    if (!certificates.generate())
        return nullptr;
    TestCaseConfig::instance()->setData("[certificates]\n" + certificates.caFilePath());
    CaCertificateLoader::loadExtraCaCertificates();
    TestCaseConfig::instance()->setData(QString());
    auto* feed = new FakeUpdateFeed(certificates, parent);
    if (!feed->listen()) {
        delete feed;
        return nullptr;
    }
    return feed;
}
