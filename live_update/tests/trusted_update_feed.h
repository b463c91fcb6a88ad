#pragma once

#include "ca_certificate_loader.h"
#include "fake_update_feed.h"
#include "live_update_config.h"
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

// The application's settings, pointed at the feed.
inline LiveUpdateConfig feedLiveUpdateConfig(const FakeUpdateFeed* feed,
                                             const QString& accounts = "north:ann,bob;south")
{
    return LiveUpdateConfig("Quillmere Console", Version(7, 2, 3, 25040414), "linux-x64",
                            feed->serverPath(), {{"accounts", accounts}}, 3600, 86400);
}

// The next get-update-info answers offer `version` with a 1000-byte setup file.
inline void setFeedAnswer(FakeUpdateFeed* feed, const QString& version, bool isCritical,
                          bool isNotify)
{
    feed->setUpdateInfoBody(
        FakeUpdateFeed::updateInfoBody(version, "setup.bin", 1000, 7, isCritical, isNotify));
}
