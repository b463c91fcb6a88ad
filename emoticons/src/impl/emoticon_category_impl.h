/*
 * Declares the concrete category that the catalogue fills while it is built and then hands out
 * through the EmoticonCategory interface.
 */
#pragma once

#include "emoticon_category.h"

namespace emoticons_impl {

class EmoticonCategoryImpl : public EmoticonCategory
{
public:
    EmoticonCategoryImpl(const QString& name, const QString& title);

    const QString& name() const override;
    const QString& title() const override;
    const QList<const Emoticon*>& emoticons() const override;

    void append(const Emoticon* emoticon);

private:
    QString m_name;
    QString m_title;
    // Borrowed pointers: EmoticonListImpl deletes the emoticons.
    QList<const Emoticon*> m_emoticons;
};

} // namespace emoticons_impl
