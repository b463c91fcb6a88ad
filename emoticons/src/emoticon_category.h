#pragma once

#include <QList>
#include <QString>

struct Emoticon;

// One category of the catalogue, such as the smiles or the hand signs.
class EmoticonCategory
{
public:
    virtual ~EmoticonCategory() = default;

    // The folder name, e.g. "02-animals-and-nature".
    virtual const QString& name() const = 0;
    // The translated title, fixed when the catalogue was built; the folder name
    // when there is no title.
    virtual const QString& title() const = 0;
    // In table order.
    virtual const QList<const Emoticon*>& emoticons() const = 0;
};
