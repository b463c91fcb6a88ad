/*
 * Holds one category's name, title and the emoticons appended to it, and hands them out by
 * reference.
 */
#include "impl/emoticon_category_impl.h"

namespace emoticons_impl {

EmoticonCategoryImpl::EmoticonCategoryImpl(const QString& name, const QString& title)
    : m_name(name)
    , m_title(title)
{}

const QString& EmoticonCategoryImpl::name() const
{
    return m_name;
}

const QString& EmoticonCategoryImpl::title() const
{
    // An empty title falls back to the name, so a category without a title text still has a label.
    return m_title.isEmpty() ? m_name : m_title;
}

const QList<const Emoticon*>& EmoticonCategoryImpl::emoticons() const
{
    return m_emoticons;
}

void EmoticonCategoryImpl::append(const Emoticon* emoticon)
{
    m_emoticons.append(emoticon);
}

} // namespace emoticons_impl
