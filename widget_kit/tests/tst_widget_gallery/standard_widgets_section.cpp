/*
 * Puts the form of standard widgets into the gallery; its factory takes no parent, so the form is
 * given one afterwards.
 */
#include "../standard_widgets_form.h"
#include "gallery_section.h"

namespace {

QWidget* createInParent(QWidget* parent)
{
    QWidget* form = createStandardWidgetsForm();
    form->setParent(parent);
    return form;
}

const GallerySectionRegistration registration(10, QStringLiteral("Standard widgets"),
                                              &createInParent);

} // namespace
