/*
 * Assembles the set of options pages for one profile. The constructor does all the work by adding
 * the pages one after another, and the order of those calls is the order of the tabs. create()
 * wraps the constructor for callers that need only the base type.
 */
#include "operator_console_options_widget.h"

#include "geo_location_map_view.h"
#include "impl/diagnostics_options_page.h"
#include "impl/events_options_page.h"
#include "impl/general_options_page.h"
#include "impl/login_options_page.h"
#include "impl/network_proxy_options_page.h"
#include "impl/regional_options_page.h"
#include "impl/room_tab_pane_options_page.h"
#include "impl/text_message_editor_options_page.h"
#include "impl/text_message_pane_options_page.h"
#include "impl/view_options_page.h"
#include "operator_list_view.h"
#include "palette_settings/palette_options_page.h"
#include "spell_checker.h"
#include "visitor_list_view.h"

namespace options_dialog_impl {

OperatorConsoleOptionsWidget::OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent)
    : OptionsWidget(profile, parent)
{
    // Each page is added before the next is built: a page may look at the
    // widget's earlier pages while it is constructed.
    addOptionsPage(new GeneralOptionsPage(this));
    addOptionsPage(new PaletteOptionsPage(this));
    addOptionsPage(new ViewOptionsPage(this));
    addOptionsPage(new LoginOptionsPage(this));
    addOptionsPage(new NetworkProxyOptionsPage(this));
    addOptionsPage(new EventsOptionsPage(this));
    addOptionsPage(new TextMessagePaneOptionsPage(this));
    addOptionsPage(new TextMessageEditorOptionsPage(this));
    // This page and the three list and map pages below come from their components' own factories,
    // so their page classes need not be known here. They take their place in the order like the
    // others.
    addOptionsPage(SpellChecker::createOptionsPage(this));
    addOptionsPage(new RoomTabPaneOptionsPage(this));
    addOptionsPage(OperatorListView::createOptionsPage(this));
    addOptionsPage(VisitorListView::createOptionsPage(this));
    addOptionsPage(GeoLocationMapView::createOptionsPage(this));
    addOptionsPage(new RegionalOptionsPage(this));
    addOptionsPage(new DiagnosticsOptionsPage(this));
}

// Returns the base type, which spares the caller any dependence on this class.
OptionsWidget* OperatorConsoleOptionsWidget::create(Profile* profile, QWidget* parent)
{
    return new OperatorConsoleOptionsWidget(profile, parent);
}

} // namespace options_dialog_impl
