/*
 * Lays real button widgets over the last column of a sorted operator table and keeps them in
 * place. When the model is reset or sorted, or a header section is resized, updateInviteButtons()
 * walks the rows, reuses or creates a button for each operator, and deletes those left over.
 * m_inviteButtons is keyed by operator number, so a button follows its operator through sorting
 * and resets. A click invites through the button's action and then closes the invitation widget.
 */
#include "impl/operator_invitation_list.h"

#include "impl/invite_operator_button.h"
#include "impl/operator_invitation_list_model.h"
#include "operator_list_view_texts.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "mbutton/m_button_style_base.h"
#include "mscroll/m_scroll_bar.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace operator_list_view_impl {

namespace {

// The look of the invite buttons, also read by buttonColumnWidth() so that column and button agree
// on margins and frame.
class OperatorInvitationButtonStyle : public MButtonStyleBase
{
public:
    static OperatorInvitationButtonStyle* instance()
    {
        static OperatorInvitationButtonStyle style;
        return &style;
    }

    QFont font(const MButton*) const override { return Typography::instance().applicationFont(); }
    QMargins contentsMargins() const override { return QMargins(5, 3, 5, 3); }
};

// Wide enough for an invite button with its inset on both sides.
int buttonColumnWidth(const QHeaderView* header)
{
    const DpiInfo dpi(header);
    const OperatorInvitationButtonStyle* style = OperatorInvitationButtonStyle::instance();
    const QMargins margins = dpi.scaled(style->contentsMargins());
    const int frame = int(dpi.scaledF(style->frameWidth()));
    const int inset = dpi.scaled(5);
    const int text = header->fontMetrics().horizontalAdvance(OperatorListViewTexts::invite());
    // At scale 1, with a text 30 pixels wide and a frame of 1, this is 5 + 30 + 5 + 2 * (1 + 5) =
    // 52.
    return margins.left() + text + margins.right() + 2 * (frame + inset);
}

// The button column has no header text, so the base class would give a size hint that ignores the
// button; this one asks for the button's width instead.
class TableHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (logicalIndex == OperatorInvitationListModel::ButtonColumn)
            size.setWidth(buttonColumnWidth(this));
        return size;
    }
};

} // namespace

OperatorInvitationList::OperatorInvitationList(ViewContext* viewContext, qint64 roomId,
                                               QWidget* invitationWidget)
    : QTableView(invitationWidget)
    , m_invitationWidget(invitationWidget)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);

    m_model = new OperatorInvitationListModel(viewContext, this);
    setModel(m_model);
    // Connected after setModel(), so the view has dealt with the change itself before the buttons
    // ask it for cell positions.
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &OperatorInvitationList::updateInviteButtons);
    connect(m_model, &QAbstractItemModel::layoutChanged, this,
            &OperatorInvitationList::updateInviteButtons);

    auto* header = new TableHeader(Qt::Horizontal, this);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(40);
    setHorizontalHeader(header);

    const int c = DpiInfo(header).scaled(10);
    const int w = header->fontMetrics().averageCharWidth();
    // Sections exist only once the model and the header are set, so the widths come after both. At
    // scale 1 and an average character width of 7, this column gets 10 + 10 * 7 = 80 pixels.
    header->resizeSection(OperatorInvitationListModel::StatusColumn, c + 10 * w);
    header->resizeSection(OperatorInvitationListModel::NickNameColumn, c + 10 * w);
    header->resizeSection(OperatorInvitationListModel::FullNameColumn, c + 15 * w);
    header->resizeSection(OperatorInvitationListModel::DepartmentsColumn, c + 25 * w);
    header->resizeSection(OperatorInvitationListModel::RoomsColumn, c + 4 * w);
    header->resizeSection(OperatorInvitationListModel::ButtonColumn, buttonColumnWidth(header));
    connect(header, &QHeaderView::sectionResized, this,
            &OperatorInvitationList::updateInviteButtons);

    verticalHeader()->hide();
    // Row heights move the cells too (a font or ratio change).
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            &OperatorInvitationList::updateInviteButtons);
    // Turning sorting on sorts at once by the header's current indicator; the next call then
    // settles on the nick name.
    setSortingEnabled(true);
    sortByColumn(OperatorInvitationListModel::NickNameColumn, Qt::AscendingOrder);
    // A longer header (another language, the sort arrow) is not cut off.
    for (int column = 0; column < OperatorInvitationListModel::ButtonColumn; ++column)
        header->resizeSection(
            column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    updateInviteButtons();
}

QSize OperatorInvitationList::sizeHint() const
{
    // Room for about 20 average characters per column: six columns at 7 pixels a character give 6
    // * 7 * 20 = 840.
    const int width = m_model->columnCount() * fontMetrics().averageCharWidth() * 20;
    const int height =
        horizontalHeader()->sizeHint().height() + std::max(m_model->rowCount(), 1) * rowHeight(0);
    return QSize(width, height);
}

void OperatorInvitationList::updateInviteButtons()
{
    const int inset = DpiInfo(this).scaled(5);
    // Starts as a copy of the known buttons and loses each one that still has a row. With buttons
    // for operators 3, 5 and 8 and rows for 5, 8 and 9, a button for 9 is made and the one for 3
    // is left to be dropped.
    QMap<qint64, InviteOperatorButton*> stale = m_inviteButtons;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const qint64 operatorNumber = m_model->operatorAt(row)->operatorNumber();
        InviteOperatorButton* button = inviteButtonFor(operatorNumber);
        const QRect cell =
            visualRect(m_model->index(row, OperatorInvitationListModel::ButtonColumn))
                .adjusted(inset, inset, -inset, -inset);
        const QSize hint = button->sizeHint();
        // A button smaller than the cell is centred at its own size, a larger one is held to the
        // cell: a button 40 wide in a cell 60 wide starts 10 from the cell's left.
        QRect placed = cell;
        if (hint.width() < cell.width()) {
            placed.setLeft(cell.left() + (cell.width() - hint.width()) / 2);
            placed.setWidth(hint.width());
        }
        if (hint.height() < cell.height()) {
            placed.setTop(cell.top() + (cell.height() - hint.height()) / 2);
            placed.setHeight(hint.height());
        }
        button->setGeometry(placed);
        button->raise();
        button->show();
        stale.remove(operatorNumber);
    }
    for (auto it = stale.cbegin(); it != stale.cend(); ++it) {
        m_inviteButtons.remove(it.key());
        // It may still be on the stack of its own click.
        it.value()->hide();
        it.value()->deleteLater();
    }
    // sizeHint() depends on the row count, so the layout has to ask for it again.
    updateGeometry();
    update();
}

InviteOperatorButton* OperatorInvitationList::inviteButtonFor(qint64 operatorNumber)
{
    // value() gives null for an unknown number, so a button is made once per operator and reused
    // until it is dropped.
    if (InviteOperatorButton* button = m_inviteButtons.value(operatorNumber))
        return button;
    // A child of the viewport, since visualRect() gives viewport coordinates.
    auto* button = new InviteOperatorButton(m_viewContext, viewport());
    button->setButtonStyle(OperatorInvitationButtonStyle::instance());
    button->setRoomAndOperator(m_roomId, operatorNumber);
    // After the binding to the invite action, so a click invites before the panel goes.
    if (m_invitationWidget)
        connect(button, &QPushButton::clicked, m_invitationWidget, &QObject::deleteLater);
    m_inviteButtons.insert(operatorNumber, button);
    return button;
}

} // namespace operator_list_view_impl
