#pragma once

#include <QList>
#include <QWidget>

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTab;

// The column of page tabs. It changes tabs only with its owner's permission
// and remembers the last current page across options widgets.
class OptionsPageTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsPageTabBar(QWidget* parent = nullptr);
    ~OptionsPageTabBar() override;

    void addTab(OptionsPage* page);
    QList<OptionsPageTab*> tabs() const;
    OptionsPage* currentOptionsPage() const;
    void setCurrentTab(const QString& configSectionClassName);

signals:
    void changeCurrentTabPermissionRequested(bool* allowChange);
    void currentTabChanged(QString configSectionClassName);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTabClicked(options_widget_impl::OptionsPageTab* clickedTab);
    void recallCurrentOptionsPage();

private:
    void updateLayout();
};

} // namespace options_widget_impl
