#pragma once

#include <QFont>
#include <QMargins>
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

    // The last height measured, for the same width, margins and font of an
    // unchanged text: each layout pass asks several times.
    struct Measured
    {
        int width = -1;
        QMargins margins;
        QFont font;
        int height = 0;
    };
    mutable Measured m_measured;
};

} // namespace side_bar_impl
