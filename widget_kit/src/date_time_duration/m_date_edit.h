#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

class DateInputDialog;
class MButton;
class MLabel;

// A date shown as text, with a button that opens the date picker. The date
// may be invalid ("Undefined").
class MDateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit MDateEdit(QWidget* parent = nullptr);
    ~MDateEdit() override;

    void setDate(const QDate& date);
    const QDate& date() const { return m_date; }
    // Empty: the locale's long format.
    void setDisplayFormat(const QString& format);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    QString text() const;
    MButton* pickerButton() const { return m_pickerButton; }
    DateInputDialog* openDialog() const;

signals:
    void dateChanged(QDate date);

private slots:
    void refresh();
    void showDateInputDialog();
    void onDateInputDialogAccepted();

private:
    QDate m_date;
    QString m_displayFormat;
    bool m_readOnly = false;
    MLabel* m_label;
    MButton* m_pickerButton;
    QPointer<DateInputDialog> m_dialog;
};
