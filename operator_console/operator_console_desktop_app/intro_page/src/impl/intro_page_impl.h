#pragma once

#include "intro_page.h"

class NetworkEvent;

namespace intro_page_impl {

// Holds one page at a time, chosen by the connection's state, and builds it
// again when the palette changes (its colours are fixed when it is built).
class IntroPageImpl : public IntroPage
{
public:
    IntroPageImpl(ViewContext* context, QWidget* parent);

    QWidget* page() const { return m_page; }

private:
    void onNetworkEvent(const NetworkEvent& event);
    void onPaletteChanged();
    void updatePage();

    ViewContext* m_viewContext;
    QWidget* m_page = nullptr;
};

} // namespace intro_page_impl
