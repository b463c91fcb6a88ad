#include "gallery_section.h"

#include "carousel/carousel_widget.h"
#include "carousel/impl/carousel_widget_transition_animator.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_widget.h"
#include "palette_settings/palette_config.h"
#include "palette_settings/palette_options_page.h"

#include "application_config.h"
#include "profile.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace {

// The gallery's configuration holds the profile "Gallery" with a palette.
Profile* galleryProfile()
{
    ApplicationConfig* config = ApplicationConfig::instance();
    config->registerProfileConfigSections(ConfigSections({new PaletteConfig}));
    return config->getOrCreateProfile(QStringLiteral("Gallery"));
}

QWidget* createOptionsWidget(QWidget* parent, const QSize& size)
{
    auto* widget = new OptionsWidget(galleryProfile(), parent);
    auto* page = new PaletteOptionsPage(widget);
    widget->addOptionsPage(page);
    widget->setFixedSize(size);
    // The gallery runs no timers: choose the layout, load and pick the page
    // now rather than on the next passes of the event loop.
    widget->impl()->resize(size);
    QResizeEvent resize(size, QSize());
    QCoreApplication::sendEvent(widget->impl(), &resize);
    widget->impl()->load();
    widget->showOptionsPage(page->configSectionClassName());
    // At rest, not in the first frame of the slide.
    qDeleteAll(widget->findChildren<CarouselWidgetTransitionAnimator*>());
    return widget;
}

QWidget* createWide(QWidget* parent)
{
    return createOptionsWidget(parent, QSize(760, 640));
}

QWidget* createCompact(QWidget* parent)
{
    return createOptionsWidget(parent, QSize(400, 640));
}

const GallerySectionRegistration wide(95, QStringLiteral("Palette page, wide options widget"),
                                      &createWide);
const GallerySectionRegistration compact(96, QStringLiteral("Palette page, compact options widget"),
                                         &createCompact);

} // namespace
