#pragma once

#include "options_widget/options_page.h"
#include "options_widget/options_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

// One options page, loaded from the profile, on a panel in the palette, at
// the screen's device pixel ratio; the image counts device pixels.
inline QImage renderOptionsPage(Profile* profile,
                                const std::function<OptionsPage*(OptionsWidget*)>& createPage,
                                MPalette* palette, int width)
{
    // In this order, so the panel and its page go before the widget they use.
    OptionsWidget widget(profile);
    QWidget panel;
    new MPaletteWatcher(palette, &panel);
    panel.setAutoFillBackground(true);
    OptionsPage* page = createPage(&widget);
    page->setParent(&panel);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(page);
    page->load();
    panel.resize(width, panel.sizeHint().height());
    panel.show();
    QCoreApplication::processEvents();
    QImage image = panel.grab().toImage();
    // Sheets put pictures together in device pixels.
    image.setDevicePixelRatio(1);
    return image;
}
