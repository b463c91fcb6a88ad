#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace network_gui_impl {

// One state of a state machine as a box: coloured by where the state stands
// in the machine's recent history, with the number of transitions since it
// was last entered and, on the current state, the seconds left in it.
class StateWidget : public QWidget
{
    Q_OBJECT

public:
    StateWidget(int value, const QString& name, QWidget* parent = nullptr);

    int value() const { return m_value; }
    const QString& name() const { return m_name; }
    QLabel* label() const { return m_label; }

    // The history is the machine's, oldest first, current last; the time-out
    // counts only when this state is the current one.
    void setHistory(const QList<int>& history, int timeoutSeconds);
    // Entries after the state's last occurrence in the history: 0 for the
    // current state, -1 when the state does not occur.
    int age() const;
    int timeoutSeconds() const { return m_timeoutSeconds; }
    QColor stateColor() const;

signals:
    void clicked(int stateValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateLabel();

    int m_value;
    QString m_name;
    QList<int> m_history;
    int m_timeoutSeconds = -1;
    QLabel* m_label;
};

} // namespace network_gui_impl
