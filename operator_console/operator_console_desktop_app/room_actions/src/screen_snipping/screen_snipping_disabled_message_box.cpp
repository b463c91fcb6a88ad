/*
 * Opens a message box as a tool widget over its parent and sizes it from its widest text line,
 * which show() makes possible by keeping the markup in m_text for sizeHint() to strip and measure.
 */
#include "screen_snipping_disabled_message_box.h"

#include "graphics/dpi_info.h"
#include "tool_widget/tool_widget.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

ScreenSnippingDisabledMessageBox::ScreenSnippingDisabledMessageBox(QWidget* parent)
    : MMessageBox(parent)
{}

ScreenSnippingDisabledMessageBox* ScreenSnippingDisabledMessageBox::show(const QString& text,
                                                                         QWidget* parent)
{
    auto* box = new ScreenSnippingDisabledMessageBox(parent);
    box->m_text = text;
    box->setWindowTitle(QStringLiteral("Feature Disabled"));
    box->setText(text);
    ToolWidget::open(box, parent, ToolWidgetParams());
    return box;
}

QSize ScreenSnippingDisabledMessageBox::sizeHint() const
{
    // The lazy match ends at the first ">", so "A <b>second</b>" becomes "A second". "<br>" has to
    // become a newline first, or this would strip it and join the two lines.
    static const QRegularExpression tag(QStringLiteral("<.*?>"));
    QString plain = m_text;
    plain.replace(QLatin1String("<br>"), QLatin1String("\n")).remove(tag);
    const QSize measured = fontMetrics().size(0, plain);
    const int width = measured.width() + DpiInfo(this).scaled(10);
    // The text's own height alone would squeeze out the margins and the button.
    const int laidOut =
        std::max(MMessageBox::sizeHint().height(), hasHeightForWidth() ? heightForWidth(width) : 0);
    return QSize(width, std::max(measured.height(), laidOut));
}
