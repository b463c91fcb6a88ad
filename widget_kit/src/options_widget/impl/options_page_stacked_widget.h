#pragma once

#include <QList>
#include <QStackedWidget>

class OptionsPage;

namespace options_widget_impl {

// The pages of an options widget, each in a scroll area of its own, keyed by
// their section class names.
class OptionsPageStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit OptionsPageStackedWidget(QWidget* parent = nullptr);

    // A page without title or section name, or a second page for one
    // section, is a programming error that ends the process.
    void addOptionsPage(OptionsPage* page);
    QList<OptionsPage*> optionsPages() const;
    // Null, with a critical line, outside the stack.
    OptionsPage* optionsPage(int index) const;
    OptionsPage* currentOptionsPage() const;
    int indexOfOptionsPage(const QString& configSectionClassName) const;
    void setCurrentOptionsPage(const QString& configSectionClassName);

    QSize sizeHint() const override;
};

} // namespace options_widget_impl
