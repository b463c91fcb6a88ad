/*
 * Creates the catalogue on first use and returns it through its interface.
 */
#include "emoticon_list.h"

#include "impl/emoticon_list_impl.h"

EmoticonList* EmoticonList::instance()
{
    static emoticons_impl::EmoticonListImpl list;
    return &list;
}
