/*
 * Loads and stores a splitter's boundary through UiPrefs, both ways under the same profile name,
 * splitter name and key, so that a restore finds what the last save wrote.
 */
#include "impl/splitter_position.h"

#include "profile.h"
#include "view_context.h"

#include "splitter/splitter_widget.h"
#include "ui_prefs/ui_prefs.h"

#include <QString>

namespace central_splitter_impl {

namespace {

const QString& extentKey()
{
    static const QString key = QStringLiteral("PreferableMasterExtent");
    return key;
}

} // namespace

void restoreSplitterPosition(SplitterWidget* splitter, ViewContext* context, const QString& name,
                             int defaultPosition)
{
    splitter->setBoundaryPosition(
        UiPrefs(context->profile()->profileName(), name).intValue(extentKey(), defaultPosition));
}

void saveSplitterPosition(SplitterWidget* splitter, const Profile* profile, const QString& name)
{
    // Callers may pass a QPointer that has become null, and the profile name below could not be
    // read then.
    if (!profile)
        return;
    UiPrefs(profile->profileName(), name)
        .setIntValue(extentKey(), splitter->storedBoundaryPosition());
}

} // namespace central_splitter_impl
