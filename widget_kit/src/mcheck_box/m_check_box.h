#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

class MCheckBoxesGroup;

namespace mcheck_box_impl {
class AbstractSwitchFigure;
}

// The kit's two-state control: a switch figure and an optional label. By its
// mode a check box, a radio button (unchecking its radio siblings under the
// same parent), a toggle switch, a disclosure triangle or an up/down chevron.
class MCheckBox : public QWidget
{
    Q_OBJECT

public:
    enum Mode
    {
        CheckBoxMode = 0,
        RadioButtonMode = 1,
        ToggleSwitchMode = 2,
        RotarySwitchMode = 3,
        UpDownSwitchMode = 4
    };
    Q_ENUM(Mode)

    MCheckBox(Mode mode, const QString& text, QWidget* parent = nullptr);
    MCheckBox(const QString& text, QWidget* parent = nullptr);
    explicit MCheckBox(QWidget* parent = nullptr);
    MCheckBox(Mode mode, QWidget* parent);
    ~MCheckBox() override;

    Mode mode() const { return m_mode; }
    bool isChecked() const;
    QString text() const;
    QWidget* label() const { return m_label; }
    mcheck_box_impl::AbstractSwitchFigure* figure() const { return m_figure; }
    MCheckBoxesGroup* group() const;

    void setLabel(QWidget* label);
    void setAlignment(Qt::Alignment alignment);
    // Given at 96 DPI.
    void setMargins(const QMargins& margins);
    void setWordWrap(bool wordWrap);

    // For the group: sets the state and emits toggled.
    void setCheckedWithNotify(bool checked, bool animate);

public slots:
    void setText(QString text);
    void setChecked(bool isChecked);
    void toggle();
    void setMode(MCheckBox::Mode mode);

signals:
    void toggled(bool isChecked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

protected slots:
    virtual void onClicked();

private:
    friend class MCheckBoxesGroup;

    void createFigure();
    void relayout();
    void checkAsRadio(bool checked, bool animate);

    Mode m_mode;
    mcheck_box_impl::AbstractSwitchFigure* m_figure = nullptr;
    // A label handed in may be deleted by whoever made it.
    QPointer<QWidget> m_label;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPointer<MCheckBoxesGroup> m_group;
    QMargins m_margins;
};
