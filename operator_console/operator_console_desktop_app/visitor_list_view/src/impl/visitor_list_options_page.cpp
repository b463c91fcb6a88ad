/*
 * Lays out the visitor list's settings as boxes and carries their values between the boxes and a
 * VisitorTableConfig. The values of Box tie everything together: they index the texts and the
 * created boxes, and the key and layout tables refer to boxes by them. The constructor creates the
 * boxes in that order and then spreads them over the general group and one page per column. load()
 * fills them from the profile and save() writes them back, with the three URL boxes standing for a
 * single number. Choosing a row in the column list shows the page with the same index.
 */
#include "impl/visitor_list_options_page.h"

#include "impl/visitor_list_view_icons.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_column.h"

#include "visitor_table_config.h"

#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "widget_util/widget_util.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QDebug>
#include <QGridLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace visitor_list_view_impl {

namespace {

// Box indices (settings order, from 0).
enum Box
{
    // The values are positions in boxTexts() and in m_checkBoxes, so a box inserted here needs its
    // text inserted at the same position there.
    ShowToolBar = 0,
    ShowOnlyInChat,
    ShowGeneralInfoTooltip,
    ShowLocationColumn,
    ShowCountryFlag,
    ShowCountryName,
    ShowRegion,
    ShowCity,
    ShowZipCode,
    ShowLocalTimeColumn,
    ShowIpAddressColumn,
    ShowHostColumn,
    ShowIspColumn,
    ShowChatStatusColumn,
    ShowChatStatusIcon,
    ShowChatStatusText,
    ShowHitsColumn,
    ShowDurationColumn,
    ShowCurrentPageColumn,
    // The three URL choices must stay adjacent and in the order of the config's modes, because
    // load() adds the mode to this index: mode 1 leads to 19 + 1 = 20, UrlWithoutProtocol.
    FullUrl,
    UrlWithoutProtocol,
    UrlWithoutProtocolAndHost,
    ShowCustomFieldsColumn,
    ShowReferrerColumn,
    ShowReferrerIcon,
    ExtractSearchPhrase,
    ShowBrowserColumn,
    ShowBrowserIcon,
    ShowBrowserName,
    ShowOsColumn,
    ShowOsIcon,
    ShowOsName,
    ShowUserAgentColumn,
    BoxCount
};

using BoolKey = bool VisitorTableConfig::*;

// The boolean boxes with their keys; the URL choices are the int key.
const QList<std::pair<int, BoolKey>>& boolKeys()
{
    // load() and save() run over the same pairs in opposite directions. The table has 30 pairs for
    // 33 boxes, as the URL choices are left out. A boolean box without a pair here would neither
    // show its setting nor have it saved.
    static const QList<std::pair<int, BoolKey>> keys{
        {ShowToolBar, &VisitorTableConfig::m_showToolBar},
        {ShowOnlyInChat, &VisitorTableConfig::m_showOnlyVisitorsInChat},
        {ShowGeneralInfoTooltip, &VisitorTableConfig::m_showGeneralInfoTooltip},
        {ShowLocationColumn, &VisitorTableConfig::m_showLocationColumn},
        {ShowCountryFlag, &VisitorTableConfig::m_showCountryFlag},
        {ShowCountryName, &VisitorTableConfig::m_showCountryName},
        {ShowRegion, &VisitorTableConfig::m_showRegion},
        {ShowCity, &VisitorTableConfig::m_showCity},
        {ShowZipCode, &VisitorTableConfig::m_showZipCode},
        {ShowLocalTimeColumn, &VisitorTableConfig::m_showLocalTimeColumn},
        {ShowIpAddressColumn, &VisitorTableConfig::m_showIpAddressColumn},
        {ShowHostColumn, &VisitorTableConfig::m_showHostColumn},
        {ShowIspColumn, &VisitorTableConfig::m_showIspColumn},
        {ShowChatStatusColumn, &VisitorTableConfig::m_showChatStatusColumn},
        {ShowChatStatusIcon, &VisitorTableConfig::m_showChatStatusIcon},
        {ShowChatStatusText, &VisitorTableConfig::m_showChatStatusText},
        {ShowHitsColumn, &VisitorTableConfig::m_showHitsColumn},
        {ShowDurationColumn, &VisitorTableConfig::m_showDurationColumn},
        {ShowCurrentPageColumn, &VisitorTableConfig::m_showCurrentPageColumn},
        {ShowCustomFieldsColumn, &VisitorTableConfig::m_showCustomFieldsColumn},
        {ShowReferrerColumn, &VisitorTableConfig::m_showReferrerColumn},
        {ShowReferrerIcon, &VisitorTableConfig::m_showReferrerIcon},
        {ExtractSearchPhrase, &VisitorTableConfig::m_extractSearchPhrase},
        {ShowBrowserColumn, &VisitorTableConfig::m_showBrowserColumn},
        {ShowBrowserIcon, &VisitorTableConfig::m_showBrowserIcon},
        {ShowBrowserName, &VisitorTableConfig::m_showBrowserName},
        {ShowOsColumn, &VisitorTableConfig::m_showOsColumn},
        {ShowOsIcon, &VisitorTableConfig::m_showOsIcon},
        {ShowOsName, &VisitorTableConfig::m_showOsName},
        {ShowUserAgentColumn, &VisitorTableConfig::m_showUserAgentColumn},
    };
    return keys;
}

const QStringList& boxTexts()
{
    using T = VisitorListViewTexts;
    // Must follow the order of Box, since the constructor appends one box per text: the text at
    // index 9 becomes ShowLocalTimeColumn. A text left out would shift the boxes after it onto the
    // wrong settings.
    static const QStringList texts{
        T::showToolBar(),
        T::showOnlyVisitorsWhoAreCurrentlyInChat(),
        T::showVisitorsGeneralInfoInTooltip(),
        T::showLocationColumn(),
        T::showCountryFlag(),
        T::showCountryName(),
        T::showRegion(),
        T::showCity(),
        T::showZipCode(),
        T::showLocalTimeColumn(),
        T::showIpAddressColumn(),
        T::showHostColumn(),
        T::showIspColumn(),
        T::showChatStatusColumn(),
        T::showChatStatusIcon(),
        T::showChatStatusText(),
        T::showHitsColumn(),
        T::showDurationColumn(),
        T::showCurrentPageColumn(),
        T::showFullPageUrl(),
        T::removeProtocolFromPageUrl(),
        T::removeProtocolAndHostFromPageUrl(),
        T::showCustomFieldsColumn(),
        T::showReferrerColumn(),
        T::showReferrerIcon(),
        T::extractSearchPhrase(),
        T::showBrowserColumn(),
        T::showBrowserIcon(),
        T::showBrowserName(),
        T::showOsColumn(),
        T::showOsIcon(),
        T::showOsName(),
        T::showUserAgentColumn(),
    };
    return texts;
}

// Per column in table order: its visibility box and its sub-options.
struct ColumnPage
{
    // Index of the box whose check state decides in adjustControls() whether the sub-options can
    // be used.
    int visibilityBox;
    // Box indices in the order they appear on the page; empty for a column that can just be shown
    // or hidden.
    QList<int> subOptions;
};

const QList<ColumnPage>& columnPageLayout()
{
    // The constructor indexes this list by column number up to ColumnsCount - 1, so entry n must
    // describe table column n, and a column added to the table needs an entry here to keep that
    // access in range.
    static const QList<ColumnPage> pages{
        {ShowLocationColumn, {ShowCountryFlag, ShowCountryName, ShowRegion, ShowCity, ShowZipCode}},
        {ShowLocalTimeColumn, {}},
        {ShowIpAddressColumn, {}},
        {ShowHostColumn, {}},
        {ShowIspColumn, {}},
        {ShowChatStatusColumn, {ShowChatStatusIcon, ShowChatStatusText}},
        {ShowHitsColumn, {}},
        {ShowDurationColumn, {}},
        {ShowCurrentPageColumn, {FullUrl, UrlWithoutProtocol, UrlWithoutProtocolAndHost}},
        {ShowCustomFieldsColumn, {}},
        {ShowReferrerColumn, {ShowReferrerIcon, ExtractSearchPhrase}},
        {ShowBrowserColumn, {ShowBrowserIcon, ShowBrowserName}},
        {ShowOsColumn, {ShowOsIcon, ShowOsName}},
        {ShowUserAgentColumn, {}},
    };
    return pages;
}

} // namespace

VisitorListOptionsPage::VisitorListOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_columnList(new QListWidget(this))
    , m_columnPages(new QStackedWidget(this))
{
    setIcon(Icons::instance().optionsPageIcon());
    setTitle(VisitorListViewTexts::visitors());
    // The same name that the Options commands of the list's menus pass to showOptionsWidget().
    setConfigSectionClassName(VisitorTableConfig::staticConfigSectionClassName());

    // The boxes are all created before the first is placed, so the code below can pick them by
    // index in whatever order the layout needs. The page is their parent until setParent() moves
    // them into a group.
    for (const QString& text : boxTexts())
        m_checkBoxes.append(new MCheckBox(text, this));
    // These three are one setting with a mode number, not three booleans.
    for (int box : {FullUrl, UrlWithoutProtocol, UrlWithoutProtocolAndHost})
        m_checkBoxes[box]->setMode(MCheckBox::RadioButtonMode);

    const DpiInfo dpi(this);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);

    auto* generalBox = new MGroupBox(VisitorListViewTexts::general(), this);
    auto* generalLayout = new QVBoxLayout(generalBox);
    for (int box : {ShowToolBar, ShowOnlyInChat, ShowGeneralInfoTooltip}) {
        m_checkBoxes[box]->setParent(generalBox);
        generalLayout->addWidget(m_checkBoxes[box]);
    }
    layout->addWidget(generalBox, 0, 0, 1, 2);
    // The empty first line sets the caption off from the box above.
    m_columnsCaption = new MLabel(
        QStringLiteral("\r\n") + VisitorListViewTexts::visitorListColumnsOptionsAndVisibility(),
        this);
    // A heading like the group titles: in the accent text colour of the
    // palette of wherever the page ends up.
    const auto colourCaption = [this] {
        m_columnsCaption->setTextColor(MPalette::forObject(this)->accentText());
    };
    // Called directly for the first colour; the follower is given the same function for later
    // changes.
    colourCaption();
    new MPaletteFollower(this, colourCaption);
    layout->addWidget(m_columnsCaption, 1, 0, 1, 2);
    layout->addWidget(m_columnList, 2, 0);
    layout->addWidget(m_columnPages, 2, 1);
    // Row 3 is empty and takes the spare height, which keeps the rows above together at the top.
    layout->setRowStretch(3, 1);

    // Each column adds one list item and one stacked page in the same pass, so list row n and page
    // n belong to the same column. The connection of the two further down relies on this.
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
        const QString name = VisitorTableColumn::headerText(column);
        m_columnList->addItem(name);
        const ColumnPage& columnPage = columnPageLayout()[column];
        auto* page = new MGroupBox(QLatin1Char(' ') + VisitorListViewTexts::column().arg(name) +
                                       QLatin1Char(' '),
                                   m_columnPages);
        auto* pageLayout = new QGridLayout(page);
        // Row 50 lies below the rows used for boxes, the last of which is 5, and takes up spare
        // height so that the boxes stay at the top.
        pageLayout->setRowStretch(50, 1);
        MCheckBox* visibility = m_checkBoxes[columnPage.visibilityBox];
        visibility->setParent(page);
        if (columnPage.subOptions.isEmpty()) {
            pageLayout->addWidget(visibility, 0, 0);
        } else {
            // The sub-options sit indented below their column's box.
            pageLayout->setColumnMinimumWidth(0, 13);
            // Spans both grid columns: kept in column 0 alone, its width would widen that column
            // and push the sub-options far to the right.
            pageLayout->addWidget(visibility, 0, 0, 1, 2);
            for (int i = 0; i < columnPage.subOptions.size(); ++i) {
                MCheckBox* option = m_checkBoxes[columnPage.subOptions[i]];
                option->setParent(page);
                // Row 0 holds the visibility box, so sub-option i goes to row i + 1: for the
                // location column the country flag (i = 0) is in row 1 and the zip code (i = 4) in
                // row 5.
                pageLayout->addWidget(option, i + 1, 1);
            }
            if (column == VisitorTableColumn::LocationColumn)
                pageLayout->setRowStretch(6, 1);
        }
        m_columnPages->addWidget(page);
    }
    // The stack shows the first page added to it by itself, so list and stack both start at column
    // 0 although they are not connected yet.
    m_columnList->setCurrentRow(0);
    WidgetUtil::setListWidgetItemsFont(m_columnList, Typography::instance().applicationFont());
    // Measured after the items and their font are set, as the size is fixed from then on.
    m_columnList->setFixedSize(WidgetUtil::listWidgetContentsSize(m_columnList));
    connect(m_columnList, &QListWidget::currentRowChanged, m_columnPages,
            &QStackedWidget::setCurrentIndex);

    QList<QObject*> controls;
    // The list is copied because one of MCheckBox pointers does not convert to one of QObject
    // pointers.
    for (MCheckBox* box : std::as_const(m_checkBoxes))
        controls.append(box);
    watchControls(controls);
}

VisitorListOptionsPage::~VisitorListOptionsPage() = default;

void VisitorListOptionsPage::load()
{
    const VisitorTableConfig config = VisitorTableConfig::getFrom(profile());
    for (const auto& [box, key] : boolKeys())
        m_checkBoxes[box]->setChecked(config.*key);
    // The stored value is a plain int and may lie outside the known modes. Unchecked it would pick
    // a box of another setting: 3 would lead to 19 + 3 = 22, the custom fields column. Such a
    // value is logged and shown as the full URL.
    int mode = config.m_currentPageUrlShowMode;
    if (mode < VisitorTableConfig::FullUrl ||
        mode > VisitorTableConfig::UrlWithoutProtocolAndHost) {
        qCritical() << "Unexpected VisitorTableConfig::CurrentPageUrlShowMode:" << mode;
        mode = VisitorTableConfig::FullUrl;
    }
    // Just the chosen box is set; clearing the other two is left to their radio button mode.
    m_checkBoxes[FullUrl + mode]->setChecked(true);
    // Checking a box here does not enable or disable its sub-options, so they are brought in line
    // with the loaded values.
    adjustControls();
}

void VisitorListOptionsPage::save()
{
    // Starts from a new config, not from the one in the profile: a field that no box fills in
    // below is saved with the value it has in a new object.
    VisitorTableConfig config;
    for (const auto& [box, key] : boolKeys())
        config.*key = m_checkBoxes[box]->isChecked();
    // Remains in force when none of the three boxes is checked; that case is logged below and
    // saved as the full URL.
    config.m_currentPageUrlShowMode = VisitorTableConfig::FullUrl;
    if (m_checkBoxes[FullUrl]->isChecked()) {
        config.m_currentPageUrlShowMode = VisitorTableConfig::FullUrl;
    } else if (m_checkBoxes[UrlWithoutProtocol]->isChecked()) {
        config.m_currentPageUrlShowMode = VisitorTableConfig::UrlWithoutProtocol;
    } else if (m_checkBoxes[UrlWithoutProtocolAndHost]->isChecked()) {
        config.m_currentPageUrlShowMode = VisitorTableConfig::UrlWithoutProtocolAndHost;
    } else {
        qCritical().noquote() << "Must never enter here.";
    }
    config.saveTo(profile());
}

// Changes just whether the sub-options can be used. Their check marks stay, so save() still stores
// them for a hidden column and they are back when the column is shown again.
void VisitorListOptionsPage::adjustControls()
{
    for (const ColumnPage& page : columnPageLayout()) {
        // With the location column unchecked, for example, boxes 4 to 8, from the country flag to
        // the zip code, are disabled.
        const bool shown = m_checkBoxes[page.visibilityBox]->isChecked();
        for (int option : page.subOptions)
            m_checkBoxes[option]->setEnabled(shown);
    }
}

} // namespace visitor_list_view_impl
