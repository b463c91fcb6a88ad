#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class MPalette;
class QWidget;

// Calls back when the MPalette governing a widget changes its colours, and
// when the widget comes under another MPalette: a widget made before its
// window (an options page built without parent) first sees the default
// palette and must follow its window's once it is placed there. Lives as long
// as the widget.
class MPaletteFollower : public QObject
{
public:
    MPaletteFollower(QWidget* widget, std::function<void()> onChange);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();

    QWidget* m_widget;
    std::function<void()> m_onChange;
    QPointer<MPalette> m_palette;
    QMetaObject::Connection m_connection;
};
