#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace text_message_pane_impl {

// Tells when a widget is resized; goes when the widget goes.
class WidgetSizeWatcher : public QObject
{
    Q_OBJECT

public:
    WidgetSizeWatcher(QWidget* watched, QObject* parent);

    // (-1, -1) without a widget.
    QSize size() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_watched;
};

} // namespace text_message_pane_impl
