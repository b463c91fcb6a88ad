/*
 * Shows spin boxes, date widgets and a carousel in the gallery. Each of the three functions builds
 * one section in a fixed state, with set values and dates, so that the picture does not depend on
 * the current day or on a running animation. The registrations at the end give the sections their
 * order.
 */
#include "gallery_section.h"

#include "carousel/carousel_widget.h"
#include "carousel/carousel_widget_title_bar.h"
#include "carousel/impl/carousel_widget_transition_animator.h"
#include "date_time_duration/date_input_dialog.h"
#include "date_time_duration/m_date_edit.h"
#include "mlabel/m_label.h"
#include "mspinbox/m_spin_box.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QWidget* createSpinBoxes(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* horizontal = new MSpinBox(widget);
    horizontal->setValue(42);
    auto* disabled = new MSpinBox(widget);
    disabled->setValue(7);
    disabled->setEnabled(false);
    auto* vertical = new MSpinBox(widget);
    vertical->setOrientation(Qt::Vertical);
    vertical->setRange(1, 12);
    // The value sits at the upper end of the range of 1 to 12, set just before, so the box is
    // shown at its limit.
    vertical->setValue(12);
    grid->addWidget(horizontal, 0, 0, Qt::AlignLeft);
    grid->addWidget(disabled, 1, 0, Qt::AlignLeft);
    // The vertical box spans both rows of the second column, next to the two horizontal ones.
    grid->addWidget(vertical, 0, 1, 2, 1);
    return widget;
}

QWidget* createDates(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new MDateEdit(widget);
    // A leap day, which exists in 2024 but not in the years next to it.
    edit->setDate(QDate(2024, 2, 29));
    layout->addWidget(edit);
    // Gets no date on purpose, to show the field as it looks while undefined.
    auto* undefined = new MDateEdit(widget);
    layout->addWidget(undefined);
    auto* picker = new DateInputDialog(widget);
    picker->setDate(QDate(2024, 2, 29));
    layout->addWidget(picker);
    return widget;
}

QWidget* createCarousel(QWidget* parent)
{
    auto* carousel = new CarouselWidget(parent);
    carousel->setWindowTitle(QStringLiteral("Options"));
    carousel->setTitleBar(new CarouselWidgetTitleBar(carousel));
    auto* first = new MLabel(QStringLiteral("The first page of the carousel"));
    // The carousel is only 260 pixels wide, so the sentence may need more than one line.
    first->setWordWrap(true);
    // The labels have no parent here and are handed to the carousel as its pages.
    carousel->addWidget(first);
    carousel->addWidget(new MLabel(QStringLiteral("The second page")));
    carousel->setFixedSize(260, 120);
    // The gallery shows the carousel at rest, not in the first frame of its
    // slide.
    qDeleteAll(carousel->findChildren<CarouselWidgetTransitionAnimator*>());
    return carousel;
}

const GallerySectionRegistration spinBoxes(70, QStringLiteral("Spin boxes"), &createSpinBoxes);
const GallerySectionRegistration dates(75, QStringLiteral("Date field and picker"), &createDates);
const GallerySectionRegistration carousel(80, QStringLiteral("Carousel"), &createCarousel);

} // namespace
