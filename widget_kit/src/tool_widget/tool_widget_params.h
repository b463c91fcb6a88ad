#pragma once

#include <QString>

// What keeps a tool widget unique and where its tool window keeps its
// geometry: the name, the profile (empty for application-wide preferences)
// and a qualifier that tells instances of one kind apart.
struct ToolWidgetParams
{
    QString name;
    QString profileName;
    QString qualifier;

    bool isNull() const { return name.isNull() && profileName.isNull() && qualifier.isNull(); }
    bool operator==(const ToolWidgetParams& other) const = default;
    // The UI preferences location: the name, with the qualifier in brackets.
    QString locationName() const;
};
