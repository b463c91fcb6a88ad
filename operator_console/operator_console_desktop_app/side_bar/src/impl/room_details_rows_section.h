#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace side_bar_impl {

class RoomDetailsInfoWidget;

// A section of icon-and-value rows that hides the rows without a value, and
// itself when all are empty.
class RoomDetailsRowsSection : public QWidget
{
public:
    explicit RoomDetailsRowsSection(QWidget* parent);

    void clear();
    // The plain text of each row with a value, each followed by "\n".
    QString text() const;
    const QList<RoomDetailsInfoWidget*>& rows() const { return m_rows; }

protected:
    RoomDetailsInfoWidget* addRow(const QString& title);
    void updateVisibility();

private:
    QVBoxLayout* m_rowsLayout;
    QList<RoomDetailsInfoWidget*> m_rows;
};

} // namespace side_bar_impl
