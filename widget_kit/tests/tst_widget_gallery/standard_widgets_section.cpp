#include "../standard_widgets_form.h"
#include "gallery_section.h"

namespace {

const GallerySectionRegistration registration(10, QStringLiteral("Standard widgets"),
                                              &createStandardWidgetsForm);

} // namespace
