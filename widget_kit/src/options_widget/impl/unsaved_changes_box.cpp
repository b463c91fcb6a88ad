/*
 * Builds the question as a centered menu: a title, the text, and two actions side by side that
 * each turn into done() with its answer. The box saves nothing itself; acting on the answer is
 * left to whoever is connected to done().
 */
#include "options_widget/impl/unsaved_changes_box.h"

#include "maction/m_action.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_page.h"
#include "options_widget/options_widget_texts.h"

namespace options_widget_impl {

UnsavedChangesBox::UnsavedChangesBox(OptionsWidgetImpl* optionsWidget)
    : MMenu(optionsWidget)
    , m_optionsWidget(optionsWidget)
{
    setCentered(true);
    addTitle(OptionsWidgetTexts::unsavedChanges());
    // The page list is put together once, here: a page changed while the box is open does not
    // alter the text.
    addText(text(optionsWidget));
    auto* saveAction = new MAction(OptionsWidgetTexts::save(), this);
    auto* dontSaveAction = new MAction(OptionsWidgetTexts::dontSave(), this);
    addActions({saveAction, dontSaveAction}, Qt::Horizontal);
    connect(saveAction, &QAction::triggered, this, [this] { emit done(true); });
    connect(dontSaveAction, &QAction::triggered, this, [this] { emit done(false); });
}

UnsavedChangesBox::~UnsavedChangesBox() = default;

// With pages A and B waiting, the result is the heading, a blank line, one bulleted line each for
// A and B, another blank line and the question.
QString UnsavedChangesBox::text(OptionsWidgetImpl* optionsWidget)
{
    QString result = OptionsWidgetTexts::youHaveUnsavedChangesInTheFollowingSections() +
                     QStringLiteral("\r\n\r\n");
    for (const OptionsPage* page : optionsWidget->optionsPagesWithUnsavedChanges())
        result += QStringLiteral("    \u2022 ") + page->title() + QStringLiteral("\r\n");
    return result + QStringLiteral("\r\n") + OptionsWidgetTexts::doYouWantToSaveTheChanges();
}

} // namespace options_widget_impl
