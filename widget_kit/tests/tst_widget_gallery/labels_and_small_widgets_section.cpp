/*
 * Shows labels in their various states and a row of small widgets in the gallery. One function
 * stacks the labels vertically, the other lines up icons, separators, a spinner, a typing
 * indicator and a rounded box. Most widgets are made without a parent and get one when the layout
 * takes them. The registrations at the end place the labels before the small widgets.
 */
#include "gallery_section.h"

#include "mlabel/m_label.h"
#include "small_widgets/progress_spinner.h"
#include "small_widgets/rounded_box_graphics_effect.h"
#include "small_widgets/svg_icon_widget.h"
#include "small_widgets/tool_bar_separator_widget.h"
#include "small_widgets/typing_indicator.h"

#include "icons/glyphs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QWidget* createLabels(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new MLabel(QStringLiteral("A label in the strongest text colour")));
    auto* faint = new MLabel(QStringLiteral("A faint label, contrast level 3"));
    faint->setContrastLevel(3);
    layout->addWidget(faint);
    auto* elided = new MLabel(
        QStringLiteral("An elided label whose text is far too long for its narrow width"));
    elided->setElided(true);
    // The text needs far more than 220 pixels, so the label has to cut it.
    elided->setFixedWidth(220);
    layout->addWidget(elided);
    auto* wrapped = new MLabel(QStringLiteral(
        "A wrapped label breaks its well-known words over as many lines as it needs."));
    wrapped->setWordWrap(true);
    wrapped->setFixedWidth(220);
    // The height is asked for the same 220 pixels the width is fixed to, after word wrap is on.
    // Change one number and the other must follow, or lines are cut off or space is left over.
    wrapped->setFixedHeight(wrapped->heightForWidth(220));
    layout->addWidget(wrapped);
    auto* link = new MLabel(QStringLiteral("A clickable label"));
    link->setClickable(true);
    layout->addWidget(link);
    auto* disabled = new MLabel(QStringLiteral("A disabled label"));
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    return widget;
}

QWidget* createSmallWidgets(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    // The same icon twice, first enabled and then disabled, to compare the two looks side by side.
    for (bool enabled : {true, false}) {
        auto* icon = new SvgIconWidget;
        icon->setIcon(Glyphs::settings());
        icon->setFixedSize(24, 24);
        icon->setEnabled(enabled);
        layout->addWidget(icon);
    }
    layout->addWidget(new ToolBarSeparatorWidget(Qt::Vertical));
    auto* spinner = new ProgressSpinner;
    spinner->setFixedSize(48, 48);
    layout->addWidget(spinner);
    layout->addWidget(new ToolBarSeparatorWidget(Qt::Vertical));
    auto* typing = new TypingIndicator;
    typing->setFixedSize(36, 12);
    layout->addWidget(typing);

    auto* box = new QWidget;
    box->setFixedSize(90, 48);
    // The box must paint a background of its own, in the Base colour, or there would be no filled
    // area whose rounded corners could be seen.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new MLabel(QStringLiteral("Rounded")));
    // The effect gets the box as its only argument and no pointer to it is kept here.
    new RoundedBoxGraphicsEffect(box);
    layout->addWidget(box);
    return widget;
}

// Order 30 puts the labels ahead of the small widgets at 40.
const GallerySectionRegistration labels(30, QStringLiteral("Labels"), &createLabels);
const GallerySectionRegistration smallWidgets(40,
                                              QStringLiteral("Icon, spinner, separator, "
                                                             "typing indicator, rounded box"),
                                              &createSmallWidgets);

} // namespace
