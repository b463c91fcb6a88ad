#pragma once

#include "mmenu/m_menu.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QFileDialog;
class SvgIcon;
class QImage;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageWidgets;

// The message list's menu at a point: the message there (copy, canned
// response, edit and delete of own messages), the image and the link under
// the point, and the whole chat. Every entry keeps its own copy of what it
// copies or saves.
class TextMessageWidgetsContextMenu : public MMenu
{
public:
    // Runs the configured dialog; the chosen file, or empty when cancelled.
    using FileChooser = std::function<QString(QFileDialog& dialog)>;
    using Clock = std::function<QDateTime()>;

    // `point` in the list's coordinates.
    TextMessageWidgetsContextMenu(qint64 roomId, ViewContext* viewContext,
                                  TextMessageWidgets* textMessageWidgets, const QPoint& point);

    // Every message under its header line, parted by a blank line.
    static QString chatText(const TextMessageWidgets* textMessageWidgets);
    // Asks where, writes a PNG there and remembers the folder for next time.
    static void saveImageAs(const QImage& image, ViewContext* viewContext);

    // Replace the modal dialog and the wall clock, for tests; an empty
    // function restores the real one.
    static void setFileChooser(FileChooser chooser);
    static void setClock(Clock clock);

private:
    void addMessageSection(const QPoint& point);
    MAction* addEntry(const SvgIcon& icon, const QString& text, std::function<void()> run);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgets* m_textMessageWidgets;
};

} // namespace text_message_pane_impl
