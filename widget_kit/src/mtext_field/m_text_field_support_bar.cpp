/*
 * Shows a validation message as a wrapped label that exists only while there is a message and the
 * bar is not collapsed. A new message, a focus change and a palette change all end in refresh(),
 * which rebuilds label and layout and then posts the height signal.
 */
#include "mtext_field/m_text_field_support_bar.h"
#include "palette_watcher/m_palette_follower.h"

#include "html_util/html_util.h"
#include "palette/m_palette.h"

#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

MTextFieldSupportBar::MTextFieldSupportBar(QWidget* parent)
    : QWidget(parent)
{
    new MPaletteFollower(this, [this] { refresh(); });
}

void MTextFieldSupportBar::setMessage(const QString& message, const QColor& colour)
{
    m_message = message;
    m_messageColor = colour;
    refresh();
}

void MTextFieldSupportBar::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    refresh();
}

int MTextFieldSupportBar::heightForWidth(int width) const
{
    const int height = QWidget::heightForWidth(width);
    if (height != -1)
        return height;
    // Without a layout the base class gives -1 and the size hint is invalid, so an empty bar comes
    // out as 0.
    return qMax(0, minimumSizeHint().height());
}

bool MTextFieldSupportBar::hasHeightForWidth() const
{
    return true;
}

void MTextFieldSupportBar::refresh()
{
    delete m_label;
    m_label = nullptr;
    delete layout();
    if (!m_message.isEmpty() && !m_collapsed) {
        const MPalette* palette = MPalette::forObject(this);
        QColor colour = palette->text(0);
        if (m_messageColor.isValid())
            colour = palette->isDark() ? m_messageColor.lighter(120) : m_messageColor.darker(120);
        // Possible only because the previous layout was deleted above.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(3, 3, 3, 3);
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        // The label parses rich text, so the message is escaped lest a "<" in it be read as
        // markup.
        label->setText(QStringLiteral("<span style=\"color: ") + colour.name(QColor::HexRgb) +
                       QStringLiteral("\">") + HtmlUtil::escape(m_message) +
                       QStringLiteral("</span>"));
        layout->addWidget(label);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
        m_label = label;
    }
    QTimer::singleShot(0, this, &MTextFieldSupportBar::heightForWidthChanged);
}
