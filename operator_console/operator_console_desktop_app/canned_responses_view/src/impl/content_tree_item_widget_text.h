#pragma once

#include <QString>
#include <QWidget>

namespace canned_responses_view_impl {

// A response's text in two lines at most: line breaks dropped, the first
// line whole, the rest elided on the second. The tool tip has it all.
class ContentTreeItemWidgetText : public QWidget
{
public:
    explicit ContentTreeItemWidgetText(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // What paintEvent draws at the widget's width: "" or one line, or two
    // joined by a line feed.
    QString displayText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont previewFont() const;

    QString m_text;
};

} // namespace canned_responses_view_impl
