/*
 * Draws the strip between two splitter panes and lets the lower one be hidden and brought back.
 * Hiding copies the splitter's margins, position and minimum size into the m_previous fields and
 * then collapses the lower pane; showing writes them back. The
 * m_isShowHideControlButtonActionActive flag, true while the pane is hidden, steers the button,
 * the painted line and the reaction to resizes, drags and edit requests. The constructor loads
 * flag, fields and splitter sizes from the preferences, and the destructor saves them.
 */
#include "impl/canned_response_dialog_splitter_boundary_widget.h"

#include "canned_responses_view_icons.h"
#include "canned_responses_view_texts.h"
#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "palette/m_palette.h"
#include "profile.h"
#include "splitter/splitter_widget.h"
#include "ui_prefs/ui_prefs.h"
#include "view_context.h"

#include <QEvent>
#include <QPainter>

namespace canned_responses_view_impl {

namespace {

const QString boundaryUiPrefsName = QStringLiteral("CannedResponseDialogSplitterBoundaryWidget");

// The strip's small button: a faint fill and a small triangle, no frame.
class MButtonStyle : public MButtonStyleBase
{
public:
    // One object serves every strip. It keeps no state of its own: the colour is looked up from
    // the button passed in.
    static MButtonStyle* instance()
    {
        static MButtonStyle style;
        return &style;
    }

    QColor backgroundColor(const MButton* button) const override
    {
        return MPalette::forObject(button)->separator();
    }
    QSize iconSize() const override { return QSize(10, 8); }
    double frameWidth() const override { return 0; }
    double borderRadius() const override { return 2; }
};

} // namespace

CannedResponseDialogSplitterBoundaryWidget::CannedResponseDialogSplitterBoundaryWidget(
    ViewContext* viewContext, SplitterWidget* splitter)
    : SplitterBoundaryBaseWidget(splitter)
    , m_viewContext(viewContext)
    , m_showHideButton(new MButton(this))
{
    m_showHideButton->setFixedSize(DpiInfo(this).scaled(QSize(28, 20)));
    m_showHideButton->setButtonStyle(MButtonStyle::instance());
    m_showHideButton->setCursor(Qt::PointingHandCursor);
    connect(m_showHideButton, &QAbstractButton::clicked, this,
            &CannedResponseDialogSplitterBoundaryWidget::toggleEditingPanel);
    // Made before the splitter's own connection, so it runs before the move.
    connect(this, &SplitterBoundaryBaseWidget::boundaryShiftRequested, this,
            &CannedResponseDialogSplitterBoundaryWidget::onBoundaryShiftRequested);
    connect(m_viewContext, &ViewContext::createCannedResponseRequested, this,
            &CannedResponseDialogSplitterBoundaryWidget::onEditRequested);
    connect(m_viewContext, &ViewContext::updateCannedResponseRequested, this,
            &CannedResponseDialogSplitterBoundaryWidget::onEditRequested);
    // The splitter's own resizes are needed to keep a hidden panel hidden; see eventFilter.
    splitter->installEventFilter(this);
    // Comes last, as it sets the icon and place of the button made above.
    loadState();
}

CannedResponseDialogSplitterBoundaryWidget::~CannedResponseDialogSplitterBoundaryWidget()
{
    saveState();
}

// Example with margins 4 and 16, position 300, minimum 120 and a splitter 500 high: hiding
// remembers those four and sets 20, 0, 500 and 0; showing sets 4, 16, 300 and 120 again.
void CannedResponseDialogSplitterBoundaryWidget::toggleEditingPanel()
{
    SplitterWidget* s = splitter();
    m_isShowHideControlButtonActionActive = !m_isShowHideControlButtonActionActive;
    if (m_isShowHideControlButtonActionActive) {
        // All four values must be read before the setters below overwrite them, or there would be
        // nothing to go back to.
        m_previousSplitterBoundaryFirstWidgetOverlap = s->boundaryWidgetMarginBefore();
        m_previousSplitterBoundarySecondWidgetOverlap = s->boundaryWidgetMarginAfter();
        m_previousSplitterPrefferedMainWidgetExtent = s->storedBoundaryPosition();
        m_previousSplitterMinSecondWidgetExtent = s->secondWidgetMinimumSize();
        // The strip keeps its height, wholly above the view's bottom edge.
        s->setBoundaryWidgetMarginBefore(m_previousSplitterBoundaryFirstWidgetOverlap +
                                         m_previousSplitterBoundarySecondWidgetOverlap);
        s->setBoundaryWidgetMarginAfter(0);
        s->setBoundaryPosition(s->height());
        // The minimum is dropped so that the second pane may shrink to nothing.
        s->setSecondWidgetMinimumSize(0);
    } else {
        s->setBoundaryWidgetMarginBefore(m_previousSplitterBoundaryFirstWidgetOverlap);
        s->setBoundaryWidgetMarginAfter(m_previousSplitterBoundarySecondWidgetOverlap);
        s->setBoundaryPosition(m_previousSplitterPrefferedMainWidgetExtent);
        s->setSecondWidgetMinimumSize(m_previousSplitterMinSecondWidgetExtent);
        // -1 marks "nothing remembered"; the fields hold sizes only while the panel is hidden.
        m_previousSplitterBoundaryFirstWidgetOverlap = -1;
        m_previousSplitterBoundarySecondWidgetOverlap = -1;
        m_previousSplitterPrefferedMainWidgetExtent = -1;
        m_previousSplitterMinSecondWidgetExtent = -1;
    }
    updateShowHideButton();
    update();
}

// Ends the hidden state without toggleEditingPanel, which would put the old position back and
// compete with the drag. Only the minimum size is restored; the remembered position is dropped,
// because the drag supplies the new one.
void CannedResponseDialogSplitterBoundaryWidget::onBoundaryShiftRequested()
{
    if (!m_isShowHideControlButtonActionActive)
        return;
    // The panel comes back where the drag puts the strip; the overlaps stay.
    const int minSecondWidgetExtent = m_previousSplitterMinSecondWidgetExtent;
    m_isShowHideControlButtonActionActive = false;
    m_previousSplitterBoundaryFirstWidgetOverlap = -1;
    m_previousSplitterBoundarySecondWidgetOverlap = -1;
    m_previousSplitterPrefferedMainWidgetExtent = -1;
    // Set before the splitter makes its move, so the panel's minimum is already in force for it.
    splitter()->setSecondWidgetMinimumSize(minSecondWidgetExtent);
    m_previousSplitterMinSecondWidgetExtent = -1;
    updateShowHideButton();
    update();
}

void CannedResponseDialogSplitterBoundaryWidget::onEditRequested()
{
    // Toggling would hide a visible panel, so the request acts only on a hidden one.
    if (m_isShowHideControlButtonActionActive)
        toggleEditingPanel();
}

void CannedResponseDialogSplitterBoundaryWidget::updateShowHideButton()
{
    const CannedResponsesViewIcons& icons = CannedResponsesViewIcons::instance();
    if (m_isShowHideControlButtonActionActive) {
        // The triangle points where the strip will go: up to reveal the panel, down to hide it.
        m_showHideButton->setIcon(icons.triangleUp);
        m_showHideButton->setToolTip(CannedResponsesViewTexts::showCannedResponsesEditingPanel());
    } else {
        m_showHideButton->setIcon(icons.triangleDown);
        m_showHideButton->setToolTip(CannedResponsesViewTexts::hideCannedResponsesEditingPanel());
    }
}

void CannedResponseDialogSplitterBoundaryWidget::placeShowHideButton()
{
    // Centred at the strip's top edge: a strip 400 wide and a button 28 wide give x = 200 - 14 =
    // 186.
    m_showHideButton->move(width() / 2 - m_showHideButton->width() / 2, 0);
}

// A filter runs before the splitter handles the event, yet height() is already the new one, since
// Qt updates the geometry before it sends a resize event. The event is passed on and not consumed,
// so the splitter still lays out its panes.
bool CannedResponseDialogSplitterBoundaryWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden panel stays hidden when the window grows.
    if (watched == splitter() && event->type() == QEvent::Resize &&
        m_isShowHideControlButtonActionActive)
        splitter()->setBoundaryPosition(splitter()->height());
    return SplitterBoundaryBaseWidget::eventFilter(watched, event);
}

void CannedResponseDialogSplitterBoundaryWidget::resizeEvent(QResizeEvent* event)
{
    SplitterBoundaryBaseWidget::resizeEvent(event);
    // The centre moves with the width, so the button is placed anew on each resize.
    placeShowHideButton();
}

void CannedResponseDialogSplitterBoundaryWidget::paintEvent(QPaintEvent* event)
{
    const MPalette* palette = MPalette::forObject(this);
    {
        // The inner scope ends this painter before the base class paints, since Qt allows only one
        // active painter on a widget at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette->palette().color(QPalette::Current, QPalette::Window));
    }
    SplitterBoundaryBaseWidget::paintEvent(event);
    // A second painter, opened after the base class has painted, puts the line on top of its
    // output.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette->separator(), DpiInfo(this).scaled(2), Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    // The line lies along the view: above the panel, or at the bottom while hidden.
    const int y = m_isShowHideControlButtonActionActive ? height() - 1 : 0;
    painter.drawLine(0, y, width() - 1, y);
}

// The sizes come in two sets: the m_previous keys are what showing the panel goes back to, the
// splitter keys are what the splitter had when saved. If the panel was hidden then, the second set
// holds the collapsed sizes, so the panel comes up hidden and can still be restored.
void CannedResponseDialogSplitterBoundaryWidget::loadState()
{
    SplitterWidget* s = splitter();
    const UiPrefs prefs(m_viewContext->profile()->profileName(), boundaryUiPrefsName);
    m_isShowHideControlButtonActionActive =
        prefs.boolValue(QStringLiteral("m_isShowHideControlButtonActionActive"), false);
    m_previousSplitterBoundaryFirstWidgetOverlap =
        prefs.intValue(QStringLiteral("m_previousSplitterBoundaryFirstWidgetOverlap"), -1);
    m_previousSplitterBoundarySecondWidgetOverlap =
        prefs.intValue(QStringLiteral("m_previousSplitterBoundarySecondWidgetOverlap"), -1);
    m_previousSplitterPrefferedMainWidgetExtent =
        prefs.intValue(QStringLiteral("m_previousSplitterPrefferedMainWidgetExtent"), -1);
    m_previousSplitterMinSecondWidgetExtent =
        prefs.intValue(QStringLiteral("m_previousSplitterMinSecondWidgetExtent"), -1);
    // Each default is the splitter's present value, so a profile with nothing stored keeps the
    // layout it was built with.
    s->setBoundaryWidgetMarginBefore(prefs.intValue(
        QStringLiteral("splitterBoundaryFirstWidgetOverlap"), s->boundaryWidgetMarginBefore()));
    s->setBoundaryWidgetMarginAfter(prefs.intValue(
        QStringLiteral("splitterBoundarySecondWidgetOverlap"), s->boundaryWidgetMarginAfter()));
    s->setBoundaryPosition(prefs.intValue(QStringLiteral("splitterPrefferedMainWidgetExtent"),
                                          s->storedBoundaryPosition()));
    s->setSecondWidgetMinimumSize(prefs.intValue(QStringLiteral("splitterMinSecondWidgetExtent"),
                                                 s->secondWidgetMinimumSize()));
    // The flag was set directly and not through toggleEditingPanel, so the button has to be
    // brought in line here.
    updateShowHideButton();
    placeShowHideButton();
}

// Counterpart of loadState: each key must be spelled the same in both, or that value falls back to
// its default on the next load.
void CannedResponseDialogSplitterBoundaryWidget::saveState() const
{
    const SplitterWidget* s = splitter();
    const UiPrefs prefs(m_viewContext->profile()->profileName(), boundaryUiPrefsName);
    prefs.setBoolValue(QStringLiteral("m_isShowHideControlButtonActionActive"),
                       m_isShowHideControlButtonActionActive);
    prefs.setIntValue(QStringLiteral("m_previousSplitterBoundaryFirstWidgetOverlap"),
                      m_previousSplitterBoundaryFirstWidgetOverlap);
    prefs.setIntValue(QStringLiteral("m_previousSplitterBoundarySecondWidgetOverlap"),
                      m_previousSplitterBoundarySecondWidgetOverlap);
    prefs.setIntValue(QStringLiteral("m_previousSplitterPrefferedMainWidgetExtent"),
                      m_previousSplitterPrefferedMainWidgetExtent);
    prefs.setIntValue(QStringLiteral("m_previousSplitterMinSecondWidgetExtent"),
                      m_previousSplitterMinSecondWidgetExtent);
    prefs.setIntValue(QStringLiteral("splitterBoundaryFirstWidgetOverlap"),
                      s->boundaryWidgetMarginBefore());
    prefs.setIntValue(QStringLiteral("splitterBoundarySecondWidgetOverlap"),
                      s->boundaryWidgetMarginAfter());
    prefs.setIntValue(QStringLiteral("splitterPrefferedMainWidgetExtent"),
                      s->storedBoundaryPosition());
    prefs.setIntValue(QStringLiteral("splitterMinSecondWidgetExtent"),
                      s->secondWidgetMinimumSize());
}

} // namespace canned_responses_view_impl
