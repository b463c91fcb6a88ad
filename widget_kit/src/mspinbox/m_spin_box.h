#pragma once

#include <QWidget>

class MSpinBoxPrivate;

// The kit's integer input: a centred number between minus and plus buttons
// (or up and down arrows when vertical). Values outside the range are
// bounded and logged; holding a button or an arrow key repeats after 500 ms
// every 80 ms. The number can be typed when text editing is allowed.
class MSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit MSpinBox(QWidget* parent = nullptr);
    ~MSpinBox() override;

    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    int minimum() const;
    int maximum() const;

    void setValue(int value);
    int value() const;

    void setWrapping(bool wrapping);
    bool wrapping() const;
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;
    void setTextEditable(bool editable);
    bool isTextEditable() const;
    void setTextKeysDisabled(bool disabled);
    bool isTextKeysDisabled() const;

    // The text shown for a value: the decimal number unless overridden.
    virtual QString textFromValue(int value) const;

signals:
    void valueChanged(int value);

public slots:
    void stepUp();
    void stepDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class MSpinBoxPrivate;
    MSpinBoxPrivate* d;
};
