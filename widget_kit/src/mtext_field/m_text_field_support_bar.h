#pragma once

#include <QColor>
#include <QWidget>

// The strip below a text field's editor that shows the validation message
// while the editor has the focus.
class MTextFieldSupportBar : public QWidget
{
    Q_OBJECT

public:
    explicit MTextFieldSupportBar(QWidget* parent);

    void setMessage(const QString& message, const QColor& colour);
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

signals:
    // Posted through the event loop, so the label's size is settled by then.
    void heightForWidthChanged();

private:
    void refresh();

    QString m_message;
    QColor m_messageColor;
    bool m_collapsed = true;
    QWidget* m_label = nullptr;
};
