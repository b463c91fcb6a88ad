#pragma once

#include <QTextBrowser>

class QMenu;

namespace side_bar_impl {

// A rich-text label of the room details that sizes itself to its text, lets
// the text be selected and copied, and opens its links only through the
// shared opener.
class RoomDetailsTextLabel : public QTextBrowser
{
public:
    explicit RoomDetailsTextLabel(QWidget* parent = nullptr);

    bool hasSameText(const RoomDetailsTextLabel* other) const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Gives the toolkit's copy, copy-link and select-all entries our texts.
    static void renameStandardActions(QMenu* menu);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void applyPalette();
};

} // namespace side_bar_impl
