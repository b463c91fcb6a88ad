/*
 * Shows the current room's translation settings in a language box and a switch, and sends the
 * operator's edits to the chat server. Room state flows in through updateFromRoom(), run at
 * construction, on a change of current room, on a settings event for that room and after each
 * refill of the languages. Edits flow out through onSettingsEdited(), which does not touch the
 * room itself. The program's own writes to the two controls are made under signal blockers, so
 * that they do not come back as edits.
 */
#include "impl/room_auto_translations_widget.h"

#include "side_bar_texts.h"

#include "controller.h"
#include "model.h"
#include "model_event.h"
#include "room.h"
#include "room_model_events.h"
#include "room_translation_language_code_registry.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"
#include "mlabel/m_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace side_bar_impl {

namespace {

// The room's settings while it offers translation; null otherwise.
const Room* translatableRoom(const ViewContext* context)
{
    const Room* room = context->currentRoom();
    return room && room->translationSettings().isAvailable() ? room : nullptr;
}

} // namespace

// Static, so that a caller can ask before it makes a widget; updateFromRoom() shows or hides by
// the same test.
bool RoomAutoTranslationsWidget::isOffered(const ViewContext* context)
{
    return translatableRoom(context) != nullptr;
}

RoomAutoTranslationsWidget::RoomAutoTranslationsWidget(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_languageBox(new MComboBox(this))
    , m_translationSwitch(new MCheckBox(MCheckBox::ToggleSwitchMode, this))
{
    m_translationSwitch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fillLanguages();
    connect(&RoomTranslationLanguageCodeRegistry::instance(),
            &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged, this,
            &RoomAutoTranslationsWidget::fillLanguages);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    const QMargins margins = layout->contentsMargins();
    // Integer halves: a top margin of 9 becomes 4.
    layout->setContentsMargins(margins.left(), margins.top() / 2, margins.right(),
                               margins.bottom() / 2);
    layout->setSpacing(dpi.scaled(4));

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, dpi.scaled(4), 0, dpi.scaled(4));
    titleRow->setSpacing(0);
    auto* title = new MLabel(SideBarTexts::automaticTranslation(), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(10.5);
    title->setFont(titleFont);
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addStretch();
    layout->addLayout(titleRow);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(new QLabel(SideBarTexts::visitorLanguage(), this), 0, 0);
    grid->addWidget(m_languageBox, 0, 1);
    grid->addWidget(new QLabel(SideBarTexts::translation(), this), 1, 0);
    grid->addWidget(m_translationSwitch, 1, 1);
    layout->addLayout(grid);

    updateFromRoom();
    connect(context, &ViewContext::currentRoomChanged, this,
            &RoomAutoTranslationsWidget::updateFromRoom);
    connect(context->model(), &Model::modelEvent, this, &RoomAutoTranslationsWidget::onModelEvent);
    connect(m_languageBox, &QComboBox::currentIndexChanged, this,
            &RoomAutoTranslationsWidget::onSettingsEdited);
    connect(m_translationSwitch, &MCheckBox::toggled, this,
            &RoomAutoTranslationsWidget::onSettingsEdited);
}

// Rebuilds the whole list, which loses the selection; the updateFromRoom() at the end picks the
// room's language again.
void RoomAutoTranslationsWidget::fillLanguages()
{
    {
        // A refill is no choice of the operator's: it sends nothing.
        const QSignalBlocker blocker(m_languageBox);
        m_languageBox->clear();
        // Index 0 stands for no language and carries no code. The languages start at 1, which
        // updateFromRoom() relies on when it enables the switch.
        m_languageBox->insertItem(0, SideBarTexts::notDetected());
        if (auto* model = qobject_cast<QStandardItemModel*>(m_languageBox->model())) {
            QStandardItem* item = model->item(0);
            // Shown but disabled: the operator can move away from this entry, not pick it;
            // setCurrentIndex() can still go to it.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        // Each name carries its code: two codes may share a name ("zh-Hant"
        // and "zh-hant" both read "ZH-HANT").
        const RoomTranslationLanguageCodeRegistry& registry =
            RoomTranslationLanguageCodeRegistry::instance();
        for (const QString& code : registry.availableLanguageCodes())
            m_languageBox->addItem(registry.languageDisplayName(code), code);
    }
    updateFromRoom();
}

void RoomAutoTranslationsWidget::updateFromRoom()
{
    const Room* room = translatableRoom(m_context);
    if (!room) {
        hide();
        return;
    }
    const RoomTranslationSettings& settings = room->translationSettings();
    {
        const QSignalBlocker blocker(m_languageBox);
        // An empty code skips the search, and findData() gives -1 for a code that is not listed;
        // both end at index 0. With "de" at index 3 the box goes to 3, with an unlisted "xx" it
        // goes to 0.
        const int index = settings.languageCode().isEmpty()
                              ? -1
                              : m_languageBox->findData(settings.languageCode());
        m_languageBox->setCurrentIndex(index < 0 ? 0 : index);
    }
    {
        const QSignalBlocker blocker(m_translationSwitch);
        m_translationSwitch->setChecked(settings.isEnabled());
        // Not for a code the box cannot show (one the registry refused): the
        // switch would send no language, and the server would be asked nothing.
        m_translationSwitch->setEnabled(m_languageBox->currentIndex() > 0);
    }
    show();
}

// Asks currentRoom() rather than translatableRoom(), so that a room that has just stopped offering
// translation still reaches updateFromRoom() and hides the widget.
void RoomAutoTranslationsWidget::onModelEvent(const ModelEvent& event)
{
    // The type must be known before the static_cast below, which checks nothing itself.
    if (event.type() != ModelEventType::RoomTranslationSettingsChanged)
        return;
    const Room* room = m_context->currentRoom();
    if (room && static_cast<const RoomTranslationSettingsChangedModelEvent&>(event).roomId() ==
                    room->roomId())
        updateFromRoom();
}

// Either control leads here, and both values are sent whichever one changed. At index 0 the data
// is an invalid QVariant, so the language goes out as an empty string.
void RoomAutoTranslationsWidget::onSettingsEdited()
{
    const Room* room = translatableRoom(m_context);
    if (!room)
        return;
    m_context->controller()->sendChangeRoomTranslationSettingsToChatServer(
        room->roomId(), m_translationSwitch->isChecked(), m_languageBox->currentData().toString());
}

} // namespace side_bar_impl
