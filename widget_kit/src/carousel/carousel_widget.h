#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CarouselWidgetTitleBar;

// Shows one of an ordered list of pages and slides between neighbours. Before
// leaving a page it asks its owner, which may keep the user there.
class CarouselWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselWidget(QWidget* parent = nullptr);
    ~CarouselWidget() override;

    void addWidget(QWidget* page);
    void setCurrentWidget(QWidget* page);
    QWidget* currentWidget() const;
    int currentIndex() const { return m_currentIndex; }
    int count() const { return int(m_pages.size()); }
    QWidget* previousWidget() const;
    QWidget* nextWidget() const;
    int indexOf(QWidget* page) const;

    // Deletes the previous title bar.
    void setTitleBar(CarouselWidgetTitleBar* titleBar);
    CarouselWidgetTitleBar* titleBar() const;
    // Below the title bar.
    QRect pagesRect() const;

    QSize minimumSizeHint() const override;

signals:
    // A receiver that sets *allow to false keeps the current page.
    void leaveCurrentEvent(bool* allow);
    void currentChanged(int index);
    void widgetInserted(int index);
    void widgetRemoved(int index);

public slots:
    void slideForward();
    void slideBackward();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onWidgetDestroyed(QObject* widget);

private:
    void updateLayout();
    bool slideTo(QWidget* neighbour);
    void focusCurrentPage();

    QPointer<CarouselWidgetTitleBar> m_titleBar;
    QList<QWidget*> m_pages;
    int m_currentIndex = -1;
};
