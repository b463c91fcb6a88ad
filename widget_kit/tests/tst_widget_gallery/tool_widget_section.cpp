/*
 * Shows a message box docked in an imitation window. The window gets its lines of content first,
 * then the box is given title, text and buttons, and ToolWidget opens it over the window.
 */
#include "gallery_section.h"

#include "mbutton/m_button.h"
#include "message_box/m_message_box.h"
#include "mlabel/m_label.h"
#include "tool_widget/tool_widget.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

QWidget* createDockedMessageBox(QWidget* parent)
{
    auto* window = new QWidget(parent);
    window->setFixedSize(420, 240);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    for (int i = 1; i <= 6; ++i)
        layout->addWidget(new MLabel(QStringLiteral("Window content, line %1").arg(i)));

    auto* box = new MMessageBox;
    box->setWindowTitle(QStringLiteral("Leave the room"));
    // Bold type and a link in the text show that the box renders rich text.
    box->setText(QStringLiteral("Leave the room <b>Sales</b>? See <a "
                                "href=\"https://quillmere.example/manual\">the manual</a>."));
    box->setButtons({new MButton(QStringLiteral("Leave")), new MButton(QStringLiteral("Stay"))});
    // Opened last, with the box already filled; the window, not the box, is what the gallery
    // receives.
    ToolWidget::open(box, window);
    return window;
}

const GallerySectionRegistration registration(60, QStringLiteral("Docked tool widget, message box"),
                                              &createDockedMessageBox);

} // namespace
