/*
 * Offers a list of font families as clickable previews and reports the one chosen. One constructor
 * collects the installed families and delegates to the other, which builds a preview for each name
 * and puts them in a scrollable grid of up to five columns. A click emits done with the family and
 * schedules the widget's deletion, so an instance serves one choice.
 */
#include "impl/select_font_family_widget.h"

#include "impl/adaptive_layout_widget_list.h"
#include "impl/font_family_preview_widget.h"
#include "impl/option_widgets_texts.h"

#include "graphics/dpi_info.h"
#include "mscroll/m_scroll_area.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace option_widgets_impl {

SelectFontFamilyWidget::SelectFontFamilyWidget(bool fixedPitchOnly, QWidget* parent)
    : SelectFontFamilyWidget(installedFamilies(fixedPitchOnly), parent)
{}

SelectFontFamilyWidget::SelectFontFamilyWidget(const QStringList& families, QWidget* parent)
    : QWidget(parent)
    , m_list(new AdaptiveLayoutWidgetList(5))
{
    setWindowTitle(OptionWidgetsTexts::selectFontFamily() +
                   QGuiApplication::applicationDisplayName());
    QList<QWidget*> previews;
    for (const QString& family : families) {
        auto* preview = new FontFamilyPreviewWidget(family, m_list);
        connect(preview, &FontFamilyPreviewWidget::clicked, this,
                &SelectFontFamilyWidget::onFontFamilyPreviewWidgetClicked);
        previews.append(preview);
    }
    m_list->setWidgets(previews);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).scaled(QMargins(2, 2, 2, 2)));
    layout->addWidget(new MScrollArea(m_list, this));
}

QStringList SelectFontFamilyWidget::installedFamilies(bool fixedPitchOnly)
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!fixedPitchOnly || QFontDatabase::isFixedPitch(family))
            families.append(family);
    }
    return families;
}

void SelectFontFamilyWidget::onFontFamilyPreviewWidgetClicked()
{
    // All previews share this slot, so sender() tells which was clicked. The deletion that follows
    // has to wait for the event loop, since that preview's signal is still being emitted.
    if (auto* preview = qobject_cast<FontFamilyPreviewWidget*>(sender()))
        emit done(preview->family());
    // The tool widget closes with its content.
    deleteLater();
}

} // namespace option_widgets_impl
