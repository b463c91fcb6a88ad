/*
 * Shows the chosen languages as a clickable label and edits them in a grid of check boxes opened
 * by a click. The map from name to chosen flag is the state both widgets work on: the label widget
 * fills it once from the folder scan, passes it to the grid, which holds it as check boxes, and
 * takes the whole map back on each toggle. Both ways of changing the choice refresh the label
 * before changed() goes out, so a listener finds text and selection in step.
 */
#include "impl/languages_widget.h"

#include "impl/dictionary_files.h"
#include "impl/spell_checker_texts.h"

#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"
#include "mscroll/m_scroll_area.h"
#include "options_widget/options_widget.h"
#include "splitter/layout_fitter.h"
#include "tool_widget/tool_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace spell_checker_impl {

LanguagesWidget::LanguagesWidget(QWidget* parent, const QString& dictionariesDir)
    : QWidget(parent)
    , m_label(new MLabel(this))
{
    m_label->setClickable(true);
    m_label->setElided(true);
    connect(m_label, &MLabel::clicked, this, &LanguagesWidget::onLabelClicked);

    for (const DictionaryInfo& info : findDictionaries(dictionariesDir))
        m_languages.insert(info.name, false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

LanguagesWidget::~LanguagesWidget() = default;

QStringList LanguagesWidget::selectedLanguages() const
{
    QStringList names;
    // QMap iterates in key order, so the names come out sorted whatever order they were chosen in.
    for (auto it = m_languages.cbegin(); it != m_languages.cend(); ++it) {
        if (it.value())
            names << it.key();
    }
    return names;
}

void LanguagesWidget::setSelectedLanguages(const QStringList& names)
{
    // Every flag is cleared first, so the given names replace the old choice instead of adding to
    // it.
    for (bool& selected : m_languages)
        selected = false;
    for (const QString& name : names) {
        if (auto it = m_languages.find(name); it != m_languages.end())
            it.value() = true;
    }
    updateLabel();
    emit changed();
}

void LanguagesWidget::updateLabel()
{
    const QStringList names = selectedLanguages();
    m_label->setText(names.isEmpty() ? SpellCheckerTexts::chooseLanguages()
                                     : names.join(QStringLiteral(", ")));
}

void LanguagesWidget::onLabelClicked()
{
    auto* list = new LanguagesListWidget(m_languages, this);
    // Runs on each toggle, so the label follows while the chooser is still open. The captured list
    // is the sender of the signal and so is alive whenever this runs.
    connect(list, &LanguagesListWidget::changed, this, [this, list] {
        m_languages = list->languages();
        updateLabel();
        emit changed();
    });
    auto* scrollArea = new MScrollArea(list, this);

    // Climbs to the enclosing OptionsWidget; the pointer ends as null when no ancestor is one.
    QWidget* optionsWidget = parentWidget();
    while (optionsWidget && !qobject_cast<OptionsWidget*>(optionsWidget))
        optionsWidget = optionsWidget->parentWidget();
    ToolWidget::open(scrollArea, optionsWidget);
}

LanguagesListWidget::LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(SpellCheckerTexts::chooseLanguages());
    const DpiInfo dpi(this);
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        auto* box = new MCheckBox(it.key(), this);
        box->setMinimumWidth(dpi.scaled(150));
        box->setChecked(it.value());
        // Connected after setChecked, so giving a box its starting state does not emit changed().
        connect(box, &MCheckBox::toggled, this, &LanguagesListWidget::changed);
    }
    // The three-column grid's size, wide enough for whole names: at its bare
    // minimum width every box is 150 px and longer names are cut short.
    layOutInColumns(3);
    // Takes the larger value in each dimension: a hint of 500x80 and a minimum of 480x90 give
    // 500x90. It has to be measured while the three-column grid is in place, before the fitter may
    // pick another.
    m_threeColumnSize = layout()->sizeHint().expandedTo(layout()->minimumSize());
    m_fitter = new LayoutFitter({[this] { layOutInColumns(3); }, [this] { layOutInColumns(2); },
                                 [this] { layOutInColumns(1); }},
                                this);
}

LanguagesListWidget::~LanguagesListWidget() = default;

void LanguagesListWidget::layOutInColumns(int columns)
{
    // The fitter calls this from inside a resize event, where deleting the
    // layout would leave Qt holding a dead one: the one grid is refilled.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) {
        const DpiInfo dpi(this);
        grid = new QGridLayout(this);
        grid->setContentsMargins(dpi.scaled(QMargins(6, 6, 6, 6)));
        grid->setSpacing(dpi.scaled(6));
    }
    // takeAt gives up ownership of the item, so it is deleted here. The check box inside it
    // survives, as it is a child of this widget and not of the item.
    while (QLayoutItem* item = grid->takeAt(0))
        delete item;
    const QList<MCheckBox*> boxes = findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly);
    // Rounds up, then fills column by column: 7 boxes in 3 columns need (7 + 2) / 3 = 3 rows, so
    // box 3 goes to row 0 of column 1 and box 6 to row 0 of column 2. With no boxes rows is 0, but
    // the loop that divides by it does not run.
    const int rows = (int(boxes.size()) + columns - 1) / columns;
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes.at(i), i % rows, i / rows);
    m_columns = columns;
}

int LanguagesListWidget::columnCount() const
{
    return m_columns;
}

QMap<QString, bool> LanguagesListWidget::languages() const
{
    QMap<QString, bool> languages;
    // The box text is read back as the map key, so it has to stay the exact language name.
    for (const MCheckBox* box : findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly))
        languages.insert(box->text(), box->isChecked());
    return languages;
}

QSize LanguagesListWidget::sizeHint() const
{
    return m_threeColumnSize;
}

} // namespace spell_checker_impl
