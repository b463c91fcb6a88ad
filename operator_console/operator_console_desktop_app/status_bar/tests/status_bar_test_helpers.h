#pragma once

#include "impl/status_bar_labels.h"
#include "impl/status_bar_widget.h"
#include "status_bar.h"

#include "view_context_fixture.h"

#include "mlabel/m_label.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <functional>

// The texts of the visible labels right of the billing message, in order.
inline QStringList shownStatusBarTexts(status_bar_impl::StatusBarWidget* widget)
{
    QStringList texts;
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child == widget->billingMessageLabel())
            continue;
        if (auto* label = dynamic_cast<MLabel*>(child))
            texts.append(label->text());
        else
            texts.append(QStringLiteral("[lock]"));
    }
    return texts;
}

// A bar 760 pixels wide in the palette, over the profile as setUp leaves it.
inline QImage statusBarImage(MPalette* palette,
                             const std::function<void(ViewContextFixture&)>& setUp)
{
    ViewContextFixture fixture;
    new MPaletteWatcher(palette, fixture.window());
    setUp(fixture);
    auto* bar = new StatusBar(fixture.context(), fixture.window());
    bar->resize(760, bar->height());
    bar->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image = bar->grab().toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}
