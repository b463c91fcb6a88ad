#pragma once

#include <QStringList>
#include <QWidget>

namespace option_widgets_impl {

class AdaptiveLayoutWidgetList;

// A preview of every installed font family; clicking one chooses it and
// closes the widget.
class SelectFontFamilyWidget : public QWidget
{
    Q_OBJECT

public:
    SelectFontFamilyWidget(bool fixedPitchOnly, QWidget* parent = nullptr);
    // The given families, in order, for tests.
    SelectFontFamilyWidget(const QStringList& families, QWidget* parent = nullptr);

    AdaptiveLayoutWidgetList* list() const { return m_list; }

    static QStringList installedFamilies(bool fixedPitchOnly);

signals:
    void done(QString fontFamily);

private slots:
    void onFontFamilyPreviewWidgetClicked();

private:
    AdaptiveLayoutWidgetList* m_list;
};

} // namespace option_widgets_impl
