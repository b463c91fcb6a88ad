/*
 * Stacks menu rows in a column and rules lines around them. addWidget() puts rows into the
 * vertical layout, and paintEvent() walks that layout and takes each line's place from the row's
 * geometry. The line colour and the hairline functions are shared with MMenuActionBar.
 */
#include "mmenu/impl/m_menu_section.h"

#include "maction/m_action.h"
#include "mmenu/action_widget.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QDebug>
#include <QPainter>
#include <QVBoxLayout>

namespace mmenu_impl {

MMenuSection::MMenuSection(QWidget* parent)
    : PopupBoxSection(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setMinimumWidth(DpiInfo(this).scaled(140));
}

MMenuSection::~MMenuSection() = default;

void MMenuSection::addWidget(QWidget* row)
{
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box) {
        qCritical() << "QVBoxLayout expected";
        return;
    }
    if (row->parentWidget() != this)
        row->setParent(this);
    // A row already in the column is taken out first, so adding it again moves it to the end.
    box->removeWidget(row);
    // A row hidden on purpose (a hidden action's) stays hidden.
    box->addWidget(row);
}

void MMenuSection::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the lines lie on top of what it draws.
    PopupBoxSection::paintEvent(event);
    QLayout* rows = layout();
    if (!rows)
        return;
    QPainter painter(this);
    const QColor line = menuLineColor(*MPalette::forObject(this));
    for (int i = 0; i < rows->count(); ++i) {
        QWidget* row = rows->itemAt(i)->widget();
        // Layout items without a widget, such as spacers, are passed over along with hidden rows.
        if (!row || row->isHidden())
            continue;
        // A separator row is filled over its whole height; other rows, the first one included, get
        // a line along their top.
        const auto* actionRow = qobject_cast<const ActionWidget*>(row);
        if (actionRow && actionRow->action() && actionRow->action()->isSeparator())
            painter.fillRect(row->geometry(), line);
        else
            paintTopHairline(painter, row->geometry(), line);
    }
}

QColor menuLineColor(const MPalette& palette)
{
    return palette.isDark() ? QColor(255, 255, 255, 32) : QColor(0, 0, 0, 24);
}

// One device pixel, whatever the ratio, so lines stay crisp.
void paintTopHairline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // At a ratio of 2 this is 0.5 logical pixels, which is one device pixel.
    const double width = 1.0 / painter.device()->devicePixelRatioF();
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), width), colour);
}

void paintRightHairline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // Measured from left plus width, since QRect::right() lies one less. With left 10, width 50
    // and a ratio of 2 the line runs from 59.5 to 60.
    const double width = 1.0 / painter.device()->devicePixelRatioF();
    painter.fillRect(QRectF(rect.left() + rect.width() - width, rect.top(), width, rect.height()),
                     colour);
}

} // namespace mmenu_impl
