#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Emoticon;
class EmoticonCategory;

// The process-wide, read-only catalogue of the emoticons the console can show
// inside message text. Built on first use; every pointer it hands out stays
// valid until the process ends. May be read from any thread once built.
class EmoticonList
{
public:
    static EmoticonList* instance();

    virtual ~EmoticonList() = default;

    // The pattern text that finds the chat server's legacy emoticon image tags;
    // its first capture is the tag's URL.
    virtual const QString& legacyImageTagRegex() const = 0;
    // The first emoticon in table order whose emoji text equals the text.
    virtual const Emoticon* emoticonByUnicode(const QString& text) const = 0;
    // The first legacy emoticon, in legacy order, with this typed code
    // (case-sensitive).
    virtual const Emoticon* emoticonByCode(const QString& code) const = 0;
    // The emoticon whose legacy code a server image URL names after "smile/",
    // up to the next "."; null when the URL names none or ends inside the code.
    virtual const Emoticon* emoticonByLegacyImageUrl(const QString& url) const = 0;
    virtual QStringList categoryNames() const = 0;
    virtual EmoticonCategory* categoryByName(const QString& name) const = 0;
    // An empty list when no category has the name.
    virtual const QList<const Emoticon*>& categoryEmoticons(const QString& name) const = 0;
    // The emoticons with legacy data, in ascending legacy index: the order of
    // the emoticon picker and of the typed-code pattern.
    virtual const QList<const Emoticon*>& legacyEmoticons() const = 0;
    // All emoticons, in table order.
    virtual const QList<const Emoticon*>& emoticons() const = 0;
};
