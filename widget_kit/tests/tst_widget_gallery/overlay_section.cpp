/*
 * Shows a popup box and an overlay with a hosted widget, side by side, each over its own imitation
 * window. The helpers build the windows and the sections of the box; the main function fills the
 * box, pops it up in the first window and lets the overlay show a label in the second.
 */
#include "gallery_section.h"

#include "mlabel/m_label.h"
#include "overlay/overlay_widget.h"
#include "popup_box/popup_box.h"
#include "popup_box/popup_box_section.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A small stand-in for a window, with something to dim.
QWidget* windowLike(QWidget* parent)
{
    auto* window = new QWidget(parent);
    window->setFixedSize(300, 190);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    for (int i = 1; i <= 5; ++i)
        layout->addWidget(new MLabel(QStringLiteral("Window content, line %1").arg(i)));
    return window;
}

// The section and its labels start without parents: each label goes to the section through the
// layout, and the section to whatever layout the caller adds it to.
QWidget* sectionWithRows(const QStringList& rows)
{
    auto* section = new PopupBoxSection;
    auto* layout = new QVBoxLayout(section);
    for (const QString& row : rows)
        layout->addWidget(new MLabel(row));
    return section;
}

QWidget* createOverlays(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);

    // Each popup gets a window of its own, so neither covers the other.
    QWidget* boxWindow = windowLike(widget);
    auto* box = new PopupBox;
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(
        sectionWithRows({QStringLiteral("First section"), QStringLiteral("with two rows")}));
    boxLayout->addWidget(sectionWithRows({QStringLiteral("Second section")}));
    box->setCentered(true);
    // The box is complete and set to be centred before it is popped up.
    box->popupInWindow(boxWindow);
    layout->addWidget(boxWindow);

    QWidget* closeWindow = windowLike(widget);
    auto* hosted = new MLabel(QStringLiteral("Hosted widget"));
    // Without a filled background the window's lines would show through behind the label's text.
    hosted->setAutoFillBackground(true);
    OverlayWidget::showWidget(hosted, closeWindow);
    layout->addWidget(closeWindow);
    return widget;
}

const GallerySectionRegistration registration(50, QStringLiteral("Popup box and overlay"),
                                              &createOverlays);

} // namespace
