// What the visitor table costs with a busy site: filling it with 5,000
// visitors, taking in one batch of 500 changed visitors, and sorting it by IP
// address.

#include "impl/visitor_table_model.h"
#include "impl/visitor_table_sort_filter_model.h"

#include "config_sections.h"
#include "general_config.h"
#include "login_config.h"
#include "model.h"
#include "profile.h"
#include "text_message_pane_config.h"
#include "view_context.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"
#include "visitor_table_config.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableModel;
using visitor_list_view_impl::VisitorTableSortFilterModel;

namespace {

constexpr int visitorCount = 5000;
// Should divide visitorCount evenly, since the batch is picked by stepping through the ids: 5000 /
// 500 gives a step of 10.
constexpr int changedCount = 500;

// Creates the one application object on first use and keeps it until the process ends. The
// platform variable must be set before the constructor reads it, and argc and argv are static
// because QApplication goes on referring to them.
QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_visitor_table";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

// Everything follows from the id, so each run works on the same data. The remainders make values
// repeat as on a real site, with 8 countries, 50 regions and 300 cities.
VisitorSnapshot visitorSnapshot(qint64 id, int pages)
{
    static const char* const countries[] = {"DE", "FR", "US", "GB", "AT", "PL", "JP", "BR"};
    QList<WebPage> pageList;
    for (int i = 1; i <= pages; ++i)
        pageList.append(
            WebPage(i, QStringLiteral("https://shop.example/lamps/%1?ref=%2").arg(i).arg(id),
                    1'700'000'000'000 + i * 1000, 1'700'000'000'000 + i * 2000));
    VisitorCustomFields fields;
    fields.add(QStringLiteral("Order:"), QString::number(id * 7));
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    // The offset runs from -600 to 780 in steps of 60; id 1 gives 1 * 60 - 600 = -540.
    const GeoLocationInfo geo(48.1, 11.5, QString::fromLatin1(countries[id % 8]),
                              QStringLiteral("Region %1").arg(id % 50),
                              QStringLiteral("City %1").arg(id % 300), QString(),
                              int(id % 24) * 60 - 600, 0, QStringLiteral("Net %1").arg(id % 40),
                              QStringLiteral("net%1.example").arg(id % 40));
    return VisitorSnapshot(
        id, 1, QStringLiteral("s%1").arg(id), QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)"),
        QStringLiteral("%1.%2.%3.%4").arg(id % 223 + 1).arg(id % 251).arg(id % 13).arg(id % 97),
        QStringLiteral("host%1.example").arg(id), QStringLiteral("https://search.example/?q=lamp"),
        pageList, fields, geo, 1'700'000'000'000,
        UserAgentDisplayInfo(QStringLiteral("Firefox 120"), icon, QStringLiteral("Linux"), icon),
        ReferrerDisplayInfo(QStringLiteral("Search"), icon, QStringLiteral("lamp")));
}

// One profile's context over the real (idle) connection, its pool full.
class BusySite
{
public:
    BusySite()
        : m_profile(QString(), ConfigSections({new GeneralConfig, new LoginConfig,
                                               new TextMessagePaneConfig, new VisitorTableConfig}))
        , m_context(&m_profile, nullptr)
    {
        VisitorPool* pool = m_context.model()->visitorPool();
        pool->setVisitorMonitoringOn();
        for (qint64 id = 1; id <= visitorCount; ++id)
            pool->addOrUpdateVisitor(visitorSnapshot(id, 3));
    }

    ViewContext* context() { return &m_context; }
    QWidget* view() { return &m_view; }

private:
    // Must stay ahead of the context, which is given its address: members are built in this order
    // and destroyed in reverse.
    Profile m_profile;
    ViewContext m_context;
    QWidget m_view;
};

// The caller owns the model and must delete it before the site, whose context and widget it was
// given. The benchmarks do so by declaring the site first.
VisitorTableModel* filledModel(BusySite& site)
{
    auto* model = new VisitorTableModel(site.context(), site.view());
    model->reload();
    return model;
}

void BM_ReloadFiveThousandVisitors(benchmark::State& state)
{
    // Comes before the site, which contains a QWidget and so needs an application object.
    application();
    BusySite site;
    std::unique_ptr<VisitorTableModel> model(filledModel(site));
    // The model is already full, so each pass measures replacing all rows, not filling an empty
    // table.
    for (auto _ : state)
        model->reload();
    state.counters["rows"] = model->rowCount();
}
BENCHMARK(BM_ReloadFiveThousandVisitors)->Unit(benchmark::kMillisecond);

void BM_PoolUpdateOfFiveHundredChanges(benchmark::State& state)
{
    application();
    BusySite site;
    std::unique_ptr<VisitorTableModel> model(filledModel(site));
    VisitorPool* pool = site.context()->model()->visitorPool();
    QList<Visitor> changed;
    // Takes ids 1, 11, 21 and so on up to 4991, which makes 500. All of them were added by
    // BusySite, so each lookup finds a visitor.
    for (qint64 id = 1; id <= visitorCount; id += visitorCount / changedCount)
        changed.append(*pool->findVisitorById(id));
    // Built once ahead of the loop, so the timing covers handling the event and not copying
    // visitors. The pool itself stays unchanged.
    const VisitorPoolUpdatedModelEvent event({}, changed, {});
    for (auto _ : state)
        emit site.context()->model()->modelEvent(event);
}
BENCHMARK(BM_PoolUpdateOfFiveHundredChanges)->Unit(benchmark::kMillisecond);

void BM_SortByIpAddress(benchmark::State& state)
{
    application();
    BusySite site;
    std::unique_ptr<VisitorTableModel> model(filledModel(site));
    VisitorTableSortFilterModel proxy(nullptr);
    proxy.setSourceModel(model.get());
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        proxy.sort(VisitorTableColumn::IpAddressColumn, order);
        // The direction flips each time because the proxy returns at once when asked for the
        // column and order it already has.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(BM_SortByIpAddress)->Unit(benchmark::kMillisecond);

} // namespace
