#pragma once

// The signal's type must be complete for the meta-object.
#include "emoticon.h"

#include <QImage>
#include <QWidget>

namespace input_pane_impl {

// A popup grid of the legacy emoticons, 10 columns by 6 rows. A click on a
// filled cell chooses its emoticon and closes the grid; closing it any way
// deletes it.
class SelectEmoticonDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columnCount = 10;
    static constexpr int rowCount = 6;

    // Shows itself with its top-left corner at the global position.
    SelectEmoticonDialog(const QPoint& globalPosition, QWidget* parent);

    int hoveredRow() const { return m_hoveredRow; }
    int hoveredColumn() const { return m_hoveredColumn; }

signals:
    // The emoticon belongs to the program-wide list and lives as long as the program.
    void emoticonSelected(const Emoticon* emoticon);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void renderGrid();
    QSizeF cellSize() const;
    // Null for no cell or an empty one; an empty cell is logged.
    const Emoticon* hoveredEmoticon() const;

    int m_hoveredRow = -1;
    int m_hoveredColumn = -1;
    QImage m_gridImage;
};

} // namespace input_pane_impl
