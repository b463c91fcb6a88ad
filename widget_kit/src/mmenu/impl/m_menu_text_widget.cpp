/*
 * Shows text in a wrapping QLabel and colours it with a style sheet built from the palette.
 * updateStyleSheet() runs at construction, on palette and parent changes and from the follower's
 * callback.
 */
#include "mmenu/impl/m_menu_text_widget.h"
#include "palette_watcher/m_palette_follower.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace mmenu_impl {

MMenuTextWidget::MMenuTextWidget(const QString& text, QWidget* parent, Qt::TextFormat format)
    : QWidget(parent)
    , m_label(new QLabel(text, this))
{
    // Every format but PlainText becomes RichText, AutoText included, so the label never guesses
    // from the content.
    m_label->setTextFormat(format == Qt::PlainText ? Qt::PlainText : Qt::RichText);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label->setOpenExternalLinks(false);
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DpiInfo(this).margins(8));
    layout->addWidget(m_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    updateStyleSheet();
    new MPaletteFollower(this, [this] { updateStyleSheet(); });
}

MMenuTextWidget::~MMenuTextWidget() = default;

// Without an override, minimumSizeHint() comes from the layout, margins included.
QSize MMenuTextWidget::sizeHint() const
{
    return minimumSizeHint();
}

// The palette of the window the menu opens in arrives after construction.
bool MMenuTextWidget::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        updateStyleSheet();
    return QWidget::event(event);
}

void MMenuTextWidget::updateStyleSheet()
{
    // HexArgb keeps the alpha: black at alpha 128 becomes #80000000.
    const QString colour = MPalette::forObject(this)->text(0).name(QColor::HexArgb);
    const QString sheet = QStringLiteral("QLabel {color: ") + colour + QStringLiteral(";}");
    // Setting a style sheet makes Qt restyle the label, so an unchanged one is skipped.
    if (m_label->styleSheet() != sheet)
        m_label->setStyleSheet(sheet);
}

} // namespace mmenu_impl
