#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QTextBrowser;
class QVBoxLayout;

// The base of the message and confirmation boxes: an HTML text that grows to
// its own height, optional widgets under it and a centred row of buttons
// ("Ok" closes and deletes the box until buttons of its own are set).
// Links go to the shared link opener.
class MMessageBox : public QWidget
{
public:
    explicit MMessageBox(QWidget* parent = nullptr);
    ~MMessageBox() override;

    // HTML, inserted unchanged: callers escape plain text first. Links take
    // the palette's link colour of the moment.
    void setText(const QString& text);
    // The document as set by setText.
    const QString& html() const { return m_html; }

    // Earlier buttons and widgets are hidden at once and deleted later: a
    // button may replace the row from its own clicked.
    void setButtons(const QList<QWidget*>& buttons);
    void setContentWidgets(const QList<QWidget*>& widgets);

    const QList<QWidget*>& buttons() const { return m_buttons; }
    const QList<QWidget*>& contentWidgets() const { return m_contentWidgets; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextBrowser* m_body;
    QString m_html;
    QVBoxLayout* m_mainLayout;
    QVBoxLayout* m_contentLayout;
    QList<QWidget*> m_contentWidgets;
    QHBoxLayout* m_buttonLayout = nullptr;
    QList<QWidget*> m_buttons;
};
