#pragma once

#include <QObject>

class QHeaderView;

// Says changed() from the event loop after each move, resize or re-sort of a
// header's sections, so a view can save its column layout.
class HeaderViewChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit HeaderViewChangeWatcher(QHeaderView* header);

signals:
    void changed();
};
