#pragma once

#include <QStringView>

#include <memory>

struct Emoticon;

// Finds the emoticon whose emoji text begins at a position of a text, one
// UTF-16 unit at a time, so a text can be scanned position by position.
class EmoticonPrefixTree
{
public:
    struct Match
    {
        const Emoticon* emoticon = nullptr;
        int length = 0; // in UTF-16 units
    };

    // The tree of every emoticon of the catalogue, built on first use. Where two
    // emoticons share their emoji, the later one in table order is found.
    static const EmoticonPrefixTree& instance();

    EmoticonPrefixTree();
    ~EmoticonPrefixTree();
    EmoticonPrefixTree(const EmoticonPrefixTree&) = delete;
    EmoticonPrefixTree& operator=(const EmoticonPrefixTree&) = delete;
    EmoticonPrefixTree(EmoticonPrefixTree&& other) noexcept;
    EmoticonPrefixTree& operator=(EmoticonPrefixTree&& other) noexcept;

    // A later value for the same key replaces the earlier one.
    void insert(QStringView key, const Emoticon* value);
    // The shortest key that begins at start; (null, 0) when none does or start
    // lies outside the text.
    Match match(QStringView text, qsizetype start) const;

private:
    struct Node;
    std::unique_ptr<Node> m_root;
};
