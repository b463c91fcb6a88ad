/*
 * Lays out a title label and a switch in a row and paints an optional icon to their left. The icon
 * is no widget: resizeEvent keeps a square of the row's height free as the layout's left margin,
 * and paintEvent draws into it.
 */
#include "mgroup_box/m_group_box_title_widget.h"
#include "palette_watcher/m_palette_follower.h"

#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"

#include "fonts/typography.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <cmath>

MGroupBoxTitleWidget::MGroupBoxTitleWidget(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new MLabel(this))
    , m_checkBox(new MCheckBox(MCheckBox::ToggleSwitchMode, this))
{
    m_titleLabel->setElided(true);
    Typography::scaleWidgetFont(1.25, m_titleLabel);
    updateTitleLabelColor();
    // Pages are built before their window: the title follows the palette of
    // wherever it ends up.
    new MPaletteFollower(this, [this] { updateTitleLabelColor(); });
    m_checkBox->hide();
    // Switched on before the connection below, so the initial state is not passed on as toggled.
    m_checkBox->setChecked(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    layout->addWidget(m_checkBox);
    connect(m_checkBox, &MCheckBox::toggled, this, &MGroupBoxTitleWidget::toggled);
}

void MGroupBoxTitleWidget::setText(const QString& text)
{
    m_titleLabel->setText(text);
}

QString MGroupBoxTitleWidget::text() const
{
    return m_titleLabel->text();
}

void MGroupBoxTitleWidget::setIcon(const SvgIcon& icon)
{
    m_icon = icon;
    // The left margin depends on the icon as well as the height, so a resize to the same size is
    // played through to recompute it; m_icon must be set before.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void MGroupBoxTitleWidget::updateTitleLabelColor()
{
    m_titleLabel->setTextColor(MPalette::forObject(this)->accentText());
}

void MGroupBoxTitleWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (layout())
        layout()->setContentsMargins(m_icon.isNull() ? 0 : height(), 0, 0, 0);
}

void MGroupBoxTitleWidget::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull())
        return;
    const int h = height();
    // The icon takes four fifths of the height and is rendered in device pixels to stay sharp. For
    // a height of 20 and a ratio of 1.5, d is 16, the image 24 pixels wide and the top offset 2.
    const int d = int(std::lround(h * 0.8));
    const double ratio = devicePixelRatioF();
    const int side = int(std::lround(d * ratio));
    QImage image = m_icon.toImage(QSize(side, side), Qt::IgnoreAspectRatio);
    image.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, (h - d) / 2), image);
}
