#include "impl/state_widget.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace network_gui_impl {

namespace {

QColor lightPaletteColour(int age)
{
    return QColor(age < 0 ? 0xC0C0C0 : age == 0 ? 0xFBB434 : 0x91DAE8);
}

bool isDark(const QWidget* widget)
{
    return MPalette::forObject(widget)->isDark();
}

} // namespace

StateWidget::StateWidget(int value, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_value(value)
    , m_name(name)
    , m_label(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    // The age is drawn left of the name: the sides keep room for three
    // digits, so that even the widest name stays clear of it.
    const DpiInfo dpi(this);
    const int side = std::max(
        dpi.scaled(8), 5 + fontMetrics().horizontalAdvance(QStringLiteral("000")) + dpi.scaled(3));
    layout->setContentsMargins(side, dpi.scaled(4), side, dpi.scaled(4));
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    setMouseTracking(true);
    updateLabel();
}

void StateWidget::setHistory(const QList<int>& history, int timeoutSeconds)
{
    m_history = history;
    m_timeoutSeconds = age() == 0 ? timeoutSeconds : -1;
    updateLabel();
}

int StateWidget::age() const
{
    const qsizetype last = m_history.lastIndexOf(m_value);
    return last < 0 ? -1 : int(m_history.size() - 1 - last);
}

QColor StateWidget::stateColor() const
{
    const QColor colour = lightPaletteColour(age());
    return isDark(this) ? colour.darker(200) : colour;
}

void StateWidget::updateLabel()
{
    m_label->setText(m_timeoutSeconds == -1
                         ? m_name
                         : m_name + QLatin1Char(' ') + QString::number(m_timeoutSeconds));
    QFont font = m_label->font();
    font.setWeight(age() == 0 ? QFont::Bold : QFont::Normal);
    m_label->setFont(font);
    update();
}

void StateWidget::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    grabMouse();
}

void StateWidget::mouseReleaseEvent(QMouseEvent* event)
{
    releaseMouse();
    if (rect().contains(event->position().toPoint()))
        emit clicked(m_value);
}

void StateWidget::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    update();
}

void StateWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void StateWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QColor colour = stateColor();
    const bool hovered = testAttribute(Qt::WA_UnderMouse);
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)),
                     hovered ? colour.darker(110) : colour);
    QPen pen = painter.pen();
    pen.setColor(colour.darker(hovered ? 250 : 200));
    painter.setPen(pen);
    // The outline stays inside the widget whatever the pen's width.
    const int w = pen.width();
    painter.drawRect(
        QRect(QPoint(w / 2, w / 2), QPoint(width() - 1 + w / 2 - w, height() - 1 + w / 2 - w)));
    if (const int stateAge = age(); stateAge != -1) {
        // The outline's colour would be too dark to read on a darkened box.
        if (isDark(this)) {
            pen.setColor(lightPaletteColour(stateAge));
            painter.setPen(pen);
        }
        painter.setFont(font());
        // Above the bottom outline also in a box shorter than usual (a small font).
        const qreal baseline = std::min(20.0, height() - 3.0);
        painter.drawText(QPointF(5.0, baseline), QString::number(stateAge));
    }
}

} // namespace network_gui_impl
