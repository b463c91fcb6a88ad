/*
 * Builds a column of state picture, spinner and state label, centred both ways. The page itself
 * only arranges them: the picture and the label are handed the network, while the spinner needs
 * nothing from it.
 */
#include "impl/connecting_page.h"

#include "impl/network_state_indicator_widget.h"
#include "impl/network_state_label.h"

#include "graphics/dpi_info.h"
#include "small_widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace intro_page_impl {

namespace {

void addCentred(QVBoxLayout* layout, QWidget* widget)
{
    auto* row = new QHBoxLayout;
    // Equal stretches on both sides take up the spare width, so the widget stays in the middle.
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    layout->addLayout(row);
}

} // namespace

ConnectingPage::ConnectingPage(Network* network, QWidget* parent)
    : QWidget(parent)
{
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    // Together with the stretch at the end, this centres the group vertically.
    layout->addStretch();
    auto* indicator = new NetworkStateIndicatorWidget(network, this);
    indicator->setFixedSize(dpi.scaled(QSize(128, 96)));
    addCentred(layout, indicator);
    layout->addSpacing(20);
    auto* spinner = new ProgressSpinner(this);
    spinner->setFixedSize(dpi.squareSize(48));
    addCentred(layout, spinner);
    layout->addSpacing(20);
    addCentred(layout, new NetworkStateLabel(network, this));
    layout->addStretch();
}

} // namespace intro_page_impl
