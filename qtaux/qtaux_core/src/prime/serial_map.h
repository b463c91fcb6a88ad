/*
 * Keeps pairs in insertion order in one list that each lookup scans from the front. Because append
 * does not look for an existing key, a key may occur more than once, and the first pair then hides
 * the later ones from get.
 */
#pragma once

#include <QList>
#include <QPair>

// An ordered list of key/value pairs; keys compare exactly. Lookups are linear,
// which suits the handful of pairs these maps hold.
template <typename K, typename V>
class SerialMap
{
public:
    using Pair = QPair<K, V>;

    // Replaces the value in place, so the key keeps its position; with duplicates only the first
    // changes.
    void set(const K& key, const V& value)
    {
        for (Pair& pair : m_pairs) {
            if (pair.first == key) {
                pair.second = value;
                return;
            }
        }
        m_pairs.append(Pair(key, value));
    }

    void append(const K& key, const V& value) { m_pairs.append(Pair(key, value)); }

    // Leaves `out` untouched when the key is missing.
    bool get(const K& key, V& out) const
    {
        for (const Pair& pair : m_pairs) {
            if (pair.first == key) {
                out = pair.second;
                return true;
            }
        }
        return false;
    }

    bool contains(const K& key) const
    {
        for (const Pair& pair : m_pairs) {
            if (pair.first == key)
                return true;
        }
        return false;
    }

    const QList<Pair>& pairs() const { return m_pairs; }
    qsizetype size() const { return m_pairs.size(); }
    bool isEmpty() const { return m_pairs.isEmpty(); }
    void clear() { m_pairs.clear(); }

    // Order counts: a=1, b=2 differs from b=2, a=1.
    bool operator==(const SerialMap& other) const { return m_pairs == other.m_pairs; }
    bool operator!=(const SerialMap& other) const { return !(*this == other); }

private:
    QList<Pair> m_pairs;
};
