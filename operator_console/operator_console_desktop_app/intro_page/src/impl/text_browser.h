#pragma once

#include <QTextBrowser>

class ViewContext;

namespace intro_page_impl {

// The pages' rich text in the palette's colours. Links never navigate it:
// the page's commands act, every other link goes to the shared opener.
class TextBrowser : public QTextBrowser
{
public:
    TextBrowser(ViewContext* context, QWidget* parent);

    void setBodyHtml(const QString& body);
    void onAnchorClicked(const QUrl& url);

private:
    ViewContext* m_viewContext;
};

} // namespace intro_page_impl
