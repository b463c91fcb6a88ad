#pragma once

#include <QList>

#include <mutex>
#include <utility>

// A list that two threads hand items through; each operation holds the
// queue's own mutex only for itself. A standard mutex, so that the thread
// sanitizer sees what it orders.
template <typename T>
class SynchronizedQueue
{
public:
    void push(const T& item)
    {
        const std::lock_guard locker(m_mutex);
        m_items.append(item);
    }

    qsizetype count() const
    {
        const std::lock_guard locker(m_mutex);
        return m_items.size();
    }

    // Every item, oldest first; the queue is empty afterwards.
    QList<T> takeAll()
    {
        const std::lock_guard locker(m_mutex);
        return std::exchange(m_items, QList<T>());
    }

private:
    mutable std::mutex m_mutex;
    QList<T> m_items;
};
