#pragma once

#include <QPointer>
#include <QWidget>

class MLabel;
class OptionsPage;
class SvgIconWidget;

namespace options_widget_impl {

// One page in the tab list: its icon and title, "* " before the title while
// the page has unsaved changes. Reacts on the press.
class OptionsPageTab : public QWidget
{
    Q_OBJECT

public:
    OptionsPageTab(OptionsPage* page, QWidget* parent);

    // Null once the page is gone.
    OptionsPage* optionsPage() const;
    bool isChecked() const { return m_isChecked; }
    void setChecked(bool checked);
    MLabel* titleLabel() const { return m_titleLabel; }
    // The fill: the accent when checked, shaded while hovered.
    QColor fillColor(bool hovered) const;

signals:
    void clicked(options_widget_impl::OptionsPageTab* tab);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateTitle();

    QPointer<OptionsPage> m_optionsPage;
    bool m_isChecked = false;
    SvgIconWidget* m_iconWidget;
    MLabel* m_titleLabel;
};

} // namespace options_widget_impl
