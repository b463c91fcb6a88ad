/*
 * Stores emoji texts as a tree with one UTF-16 unit per level, where a node with a value ends a
 * key. insert adds the missing nodes and keeps each child list sorted by unit, which the binary
 * searches depend on. match follows the text down from the start position and stops at the first
 * value it meets. The shared instance is filled from the catalogue once and only read afterwards.
 */
#include "emoticon_prefix_tree.h"

#include "emoticon.h"
#include "emoticon_list.h"

#include <QList>

#include <algorithm>
#include <vector>

struct EmoticonPrefixTree::Node
{
    // Stays 0 in the root, where it is not compared.
    char16_t unit = 0;
    const Emoticon* value = nullptr;
    std::vector<std::unique_ptr<Node>> children; // sorted by unit

    // The first child whose unit is not less than the unit.
    auto lowerBound(char16_t unit)
    {
        return std::lower_bound(
            children.begin(), children.end(), unit,
            [](const std::unique_ptr<Node>& child, char16_t u) { return child->unit < u; });
    }

    const Node* child(char16_t unit) const
    {
        const auto it = std::lower_bound(
            children.begin(), children.end(), unit,
            [](const std::unique_ptr<Node>& child, char16_t u) { return child->unit < u; });
        return it != children.end() && (*it)->unit == unit ? it->get() : nullptr;
    }
};

const EmoticonPrefixTree& EmoticonPrefixTree::instance()
{
    static const EmoticonPrefixTree tree = [] {
        EmoticonPrefixTree built;
        for (const Emoticon* emoticon : EmoticonList::instance()->emoticons())
            built.insert(emoticon->unicode, emoticon);
        return built;
    }();
    return tree;
}

// Defaulted here, where Node is a complete type, because unique_ptr needs that to delete one.
EmoticonPrefixTree::EmoticonPrefixTree() = default;
EmoticonPrefixTree::~EmoticonPrefixTree() = default;
EmoticonPrefixTree::EmoticonPrefixTree(EmoticonPrefixTree&& other) noexcept = default;
EmoticonPrefixTree& EmoticonPrefixTree::operator=(EmoticonPrefixTree&& other) noexcept = default;

void EmoticonPrefixTree::insert(QStringView key, const Emoticon* value)
{
    if (!m_root)
        m_root = std::make_unique<Node>();
    Node* node = m_root.get();
    for (const QChar c : key) {
        const char16_t unit = c.unicode();
        auto it = node->lowerBound(unit);
        if (it == node->children.end() || (*it)->unit != unit) {
            auto child = std::make_unique<Node>();
            child->unit = unit;
            // lowerBound has already found the sorted place, so inserting there keeps the order.
            it = node->children.insert(it, std::move(child));
        }
        node = it->get();
    }
    // An empty key would leave its value on the root, where match does not look.
    node->value = value;
}

EmoticonPrefixTree::Match EmoticonPrefixTree::match(QStringView text, qsizetype start) const
{
    if (!m_root || start < 0)
        return {};
    const Node* node = m_root.get();
    int length = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        node = node->child(text.at(i).unicode());
        if (!node)
            return {};
        ++length;
        // With the keys "A" and "AB", the text "AB" gives "A" with length 1.
        if (node->value)
            return {node->value, length};
    }
    return {};
}
