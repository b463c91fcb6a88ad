/*
 * Lets callers build the page without knowing the implementing class.
 */
#include "intro_page.h"

#include "impl/intro_page_impl.h"

IntroPage* IntroPage::create(ViewContext* context, QWidget* parent)
{
    return new intro_page_impl::IntroPageImpl(context, parent);
}
