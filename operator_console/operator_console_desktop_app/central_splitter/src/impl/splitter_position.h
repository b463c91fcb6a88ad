#pragma once

class Profile;
class QString;
class SplitterWidget;
class ViewContext;

namespace central_splitter_impl {

// A splitter's boundary kept in the profile's preferences under `name`, as
// "PreferableMasterExtent" in device pixels: read once when the splitter is
// built, written once before its panes go.
void restoreSplitterPosition(SplitterWidget* splitter, ViewContext* context, const QString& name,
                             int defaultPosition);
// The profile, not the context: the window takes its context down before its
// central widget. Nothing is written once the profile is gone.
void saveSplitterPosition(SplitterWidget* splitter, const Profile* profile, const QString& name);

} // namespace central_splitter_impl
