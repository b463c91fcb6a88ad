#pragma once

#include <QWidget>

class QImage;
class QLabel;
class SvgIcon;

namespace side_bar_impl {

class RoomDetailsTextLabel;

// One row of the room details: an icon whose tool tip names the row, and
// the value beside it.
class RoomDetailsInfoWidget : public QWidget
{
public:
    explicit RoomDetailsInfoWidget(QWidget* parent = nullptr);

    // size in 96-DPI pixels; the aspect ratio is not kept.
    void setIcon(const SvgIcon& icon, const QSize& size);
    // Scaled to the width in 96-DPI pixels; a null image empties the icon.
    void setIconImage(const QImage& image, int width);
    void setTitle(const QString& title);
    void setText(const QString& html);
    void clear();
    bool isEmpty() const;
    QString text() const;

    QLabel* iconLabel() const { return m_iconLabel; }
    RoomDetailsTextLabel* valueLabel() const { return m_valueLabel; }

private:
    QLabel* m_iconLabel;
    RoomDetailsTextLabel* m_valueLabel;
};

} // namespace side_bar_impl
