#pragma once

#include <QWidget>

class MGroupBoxTitleWidget;

// A titled group of controls. The box's own layout starts below the title
// row; turning the title's switch off disables every other child.
class MGroupBox : public QWidget
{
    Q_OBJECT

public:
    explicit MGroupBox(const QString& title, QWidget* parent = nullptr);
    explicit MGroupBox(QWidget* parent = nullptr);

    MGroupBoxTitleWidget* titleWidget() const { return m_titleWidget; }

    QSize sizeHint() const override;

signals:
    void toggled(bool isChecked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void adjust();

private:
    MGroupBoxTitleWidget* m_titleWidget;
};
