#pragma once

#include <QDate>
#include <QWidget>

class DateInputWidget;
class MButton;

// The date picker panel: the date widget above Apply and Cancel. Either
// button closes it; Apply first says accepted().
class DateInputDialog : public QWidget
{
    Q_OBJECT

public:
    explicit DateInputDialog(QWidget* parent = nullptr);

    void setDate(const QDate& date);
    QDate date() const;

    DateInputWidget* dateInputWidget() const { return m_dateInputWidget; }
    MButton* applyButton() const { return m_applyButton; }
    MButton* cancelButton() const { return m_cancelButton; }

    static const QString& datePickerText();

signals:
    void accepted();

private:
    DateInputWidget* m_dateInputWidget;
    MButton* m_applyButton;
    MButton* m_cancelButton;
};
