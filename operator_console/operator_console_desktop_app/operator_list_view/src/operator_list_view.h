#pragma once

class OptionsPage;
class OptionsWidget;

// The operator list module's public side.
class OperatorListView
{
public:
    // Registers the list's settings section with every profile, then makes
    // its options page; the caller owns the page.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);
};
