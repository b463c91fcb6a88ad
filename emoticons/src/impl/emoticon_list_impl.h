#pragma once

#include "emoticon_list.h"
#include "impl/emoticon_table.h"

#include <QHash>

#include <span>

namespace emoticons_impl {

class EmoticonCategoryImpl;

// The catalogue built from the table rows. The lookups answer as walks over
// the lists in their order would (the first hit wins), from hashes filled in
// that order.
class EmoticonListImpl : public EmoticonList
{
public:
    explicit EmoticonListImpl(std::span<const EmoticonTableRow> table = emoticonTable());
    ~EmoticonListImpl() override;
    EmoticonListImpl(const EmoticonListImpl&) = delete;
    EmoticonListImpl& operator=(const EmoticonListImpl&) = delete;

    const QString& legacyImageTagRegex() const override;
    const Emoticon* emoticonByUnicode(const QString& text) const override;
    const Emoticon* emoticonByCode(const QString& code) const override;
    const Emoticon* emoticonByLegacyImageUrl(const QString& url) const override;
    QStringList categoryNames() const override;
    EmoticonCategory* categoryByName(const QString& name) const override;
    const QList<const Emoticon*>& categoryEmoticons(const QString& name) const override;
    const QList<const Emoticon*>& legacyEmoticons() const override;
    const QList<const Emoticon*>& emoticons() const override;

    // Registers the resource collection of the emoticon pictures; repeated
    // calls do nothing.
    static void registerResources();

private:
    QList<const Emoticon*> m_emoticons;
    QList<const Emoticon*> m_legacyEmoticons;
    QList<EmoticonCategoryImpl*> m_categories;

    QHash<QString, const Emoticon*> m_byUnicode;
    QHash<QString, const Emoticon*> m_byCode;
    QHash<QString, const Emoticon*> m_byLegacyCode;
};

} // namespace emoticons_impl
