#pragma once

#include <QList>
#include <QWidget>

class MButton;

namespace info_pane_impl {

// The pane's four buttons in the split layout; the current one stays checked.
class InfoPaneTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit InfoPaneTabBar(QWidget* parent);

    int currentIndex() const { return m_currentIndex; }
    // No range check: -1 leaves every button unchecked.
    void setCurrentIndex(int index);
    const QList<MButton*>& buttons() const { return m_buttons; }

signals:
    void currentIndexChanged(int currentIndex);

public slots:
    void adjust();
    void onButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_currentIndex = 0;
    QList<MButton*> m_buttons;
};

// The top hairline of the pane and of its tab bar.
void paintTopHairline(QWidget* widget);

} // namespace info_pane_impl
