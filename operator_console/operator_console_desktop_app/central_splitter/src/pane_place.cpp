/*
 * Keeps a pane as the sole item of a layout without margins; the layout itself is the record of
 * which pane is there.
 */
#include "pane_place.h"

#include <QVBoxLayout>

PanePlace::PanePlace(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void PanePlace::setPane(QWidget* pane)
{
    // Setting the same pane again would otherwise delete it.
    if (pane == this->pane())
        return;
    if (QLayoutItem* old = layout()->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    if (pane)
        layout()->addWidget(pane);
}

QWidget* PanePlace::pane() const
{
    QLayoutItem* item = layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}
