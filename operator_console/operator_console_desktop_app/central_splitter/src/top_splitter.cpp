/*
 * Creates the implementation class, so that callers need to know only TopSplitter.
 */
#include "top_splitter.h"

#include "impl/top_splitter_impl.h"

TopSplitter* TopSplitter::create(ViewContext* context, QWidget* parent)
{
    return new central_splitter_impl::TopSplitterImpl(context, parent);
}
