/*
 * Builds the profile manager's window: a create button with help beside it, above a scrolling list
 * with one row per profile. Changes reach the list only through ApplicationConfig's signals: the
 * create button opens an entry widget, that widget alters the configuration, and the signal makes
 * the list rebuild its rows. The window and the list paint their own backgrounds and separator
 * lines, sharing one background colour.
 */
#include "impl/profiles_manager_widget_impl.h"

#include "impl/profile_item_widget.h"
#include "impl/profile_manager_texts.h"
#include "impl/profile_name_entry_widget.h"
#include "profile_manager_needs.h"

#include "application_config.h"
#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mscroll/m_scroll_area.h"
#include "palette/m_palette.h"
#include "profile.h"
#include "tool_widget/tool_widget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPen>
#include <QVBoxLayout>

ProfileManagerWidget* ProfileManagerWidget::create(ProfileManagerNeeds* needs, QWidget* parent)
{
    return new profile_manager_impl::ProfilesManagerWidgetImpl(needs, parent);
}

namespace profile_manager_impl {

QColor profileManagerBackground(const QWidget* widget)
{
    const MPalette* palette = MPalette::forObject(widget);
    // The dark palette takes background 1, the light one background 0. Both paint handlers ask
    // here, so the list and the area around it match.
    return palette->bg(palette->isDark() ? 1 : 0);
}

ProfilesHelplet::ProfilesHelplet(QWidget* parent)
    : InfoButton(ProfileManagerTexts::help(), parent)
{}

ProfileListWidget::ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
{
    ApplicationConfig* config = ApplicationConfig::instance();
    connect(config, &ApplicationConfig::profileCreated, this, &ProfileListWidget::rebuild);
    connect(config, &ApplicationConfig::profileDeleted, this, &ProfileListWidget::rebuild);
    connect(config, &ApplicationConfig::profileNameChanged, this, &ProfileListWidget::rebuild);
    rebuild();
}

// Replaces all rows instead of patching the changed one, so creation, deletion and renaming share
// one path and the rows keep the order that profiles() gives.
void ProfileListWidget::rebuild()
{
    // A row may be the one whose menu asked for the change: it goes later.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        // Detached at once, because the deletion comes later: paintEvent() searches the direct
        // children and would otherwise still find the old rows.
        child->setParent(nullptr);
        child->deleteLater();
    }
    // A widget takes only one layout, so the old one must go before the next is installed. On the
    // first call there is none, and deleting null does nothing.
    delete layout();
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const Profile* profile : ApplicationConfig::instance()->profiles())
        rows->addWidget(new ProfileItemWidget(m_needs, profile->profileName(), this));
    // Takes up the spare height, so that a few rows stay together at the top.
    rows->addStretch();
}

void ProfileListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), profileManagerBackground(this));
    // Width 0: one device pixel at any ratio.
    painter.setPen(QPen(MPalette::forObject(this)->separator(), 0));
    for (const QWidget* row :
         findChildren<ProfileItemWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The line runs along the row's own last pixel line: a row at y 0 with height 60 gets it
        // at y 59. Children paint after their parent, so it shows only where the row leaves those
        // pixels unpainted.
        const QRect geometry = row->geometry();
        painter.drawLine(geometry.bottomLeft(), geometry.bottomRight());
    }
}

// The list is created without a parent and handed to the scroll area in the next initialiser, so
// m_list has to stay declared before m_scrollArea.
ProfilesManagerWidgetImpl::ProfilesManagerWidgetImpl(ProfileManagerNeeds* needs, QWidget* parent)
    : ProfileManagerWidget(parent)
    , m_needs(needs)
    , m_createButton(new MButton(ProfileManagerTexts::createProfileForAnotherAccount(), this))
    , m_list(new ProfileListWidget(needs, nullptr))
    , m_scrollArea(new MScrollArea(m_list, this))
{
    // From here on the needs object is deleted with the window. The window and the list keep bare
    // pointers to it, so it must not be deleted earlier.
    needs->setParent(this);
    setWindowTitle(ProfileManagerTexts::profiles() + QStringLiteral(" - ") +
                   QGuiApplication::applicationDisplayName());
    m_createButton->setButtonStyle(MButtonStyleBase::defaultStyle());

    const DpiInfo dpi(this);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(dpi.scaled(QMargins(16, 16, 16, 16)));
    top->setSpacing(dpi.scaled(4));
    top->setAlignment(Qt::AlignCenter);
    top->addWidget(m_createButton);
    top->addWidget(new ProfilesHelplet(this));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_scrollArea);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));

    connect(m_createButton, &MButton::clicked, this, [this] {
        auto* tool = new ToolWidget(this);
        // The entry widget deletes itself once a valid name has been applied. Nothing here
        // refreshes the list, which hears of the new profile from the configuration.
        tool->setWidget(new CreateProfileWidget(m_needs, this));
        tool->present();
    });
}

QSize ProfilesManagerWidgetImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(480, 640));
}

QSize ProfilesManagerWidgetImpl::minimumSizeHint() const
{
    return DpiInfo(this).scaled(QSize(340, 340));
}

void ProfilesManagerWidgetImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), profileManagerBackground(this));
    // Two device pixels thick at any ratio, just above the list.
    const qreal width = 2.0 / painter.device()->devicePixelRatioF();
    painter.setPen(QPen(MPalette::forObject(this)->border(), width, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    const QRect area = m_scrollArea->geometry();
    // The pen is centred on y, hence the step up by the width in whole units: at ratio 1 the width
    // is 2 and y is top - 2, at ratio 2 the width is 1 and y is top - 1.
    const qreal y = area.top() - int(width);
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
}

} // namespace profile_manager_impl
