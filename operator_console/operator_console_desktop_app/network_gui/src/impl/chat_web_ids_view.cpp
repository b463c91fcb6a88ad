#include "impl/chat_web_ids_view.h"

#include "network_diagnostics.h"

#include "html_util/html_util.h"
#include "palette/m_palette.h"

#include <QLabel>

namespace network_gui_impl {

ChatWebIdsView::ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : DiagnosticsView(QStringLiteral(" ChatWebIds "), diagnostics, createRichTextLabel(), parent)
    , m_label(static_cast<QLabel*>(content()))
{
    updateContent();
}

void ChatWebIdsView::updateContent()
{
    // The dark greens and red of a light window would be hard to read on a
    // dark one: there the selected id is the brightest.
    const bool dark = MPalette::forObject(this)->isDark();
    const QString goodColour = dark ? QStringLiteral("#6cc56c") : QStringLiteral("green");
    const QString selectedColour = dark ? QStringLiteral("#a8f0a8") : QStringLiteral("#006000");
    const QString badColour = dark ? QStringLiteral("#ff6961") : QStringLiteral("red");
    // The ids come from the dispatchers' answers: escaped, they cannot add markup.
    const QString selected = diagnostics()->selectedChatWebConfig();
    QStringList good;
    for (const QString& id : diagnostics()->chatWebIds()) {
        const QString escaped = HtmlUtil::escape(id);
        good.append(id == selected ? QStringLiteral("<b style=\"color: ") + selectedColour +
                                         QStringLiteral(";\">") + escaped + QStringLiteral("</b>")
                                   : escaped);
    }
    QStringList bad;
    for (const QString& id : diagnostics()->badChatWebIds())
        bad.append(HtmlUtil::escape(id));
    m_label->setText(QStringLiteral("<div style=\"color: ") + goodColour + QStringLiteral(";\">") +
                     good.join(QStringLiteral("<br/>")) +
                     QStringLiteral("</div><div style=\"color: ") + badColour +
                     QStringLiteral(";\">") + bad.join(QStringLiteral("<br/>")) +
                     QStringLiteral("</div>"));
}

} // namespace network_gui_impl
