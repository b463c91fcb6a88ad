#pragma once

#include "icons/svg_icon.h"

#include <QWidget>

class MCheckBox;
class MLabel;

// A group's title row: the title in the accent contrast colour, an optional
// icon on the left and an optional on/off switch on the right.
class MGroupBoxTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MGroupBoxTitleWidget(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setIcon(const SvgIcon& icon);
    MLabel* titleLabel() const { return m_titleLabel; }
    // Hidden and on unless a group shows it.
    MCheckBox* checkBox() const { return m_checkBox; }

signals:
    void toggled(bool isChecked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void updateTitleLabelColor();

private:
    SvgIcon m_icon;
    MLabel* m_titleLabel;
    MCheckBox* m_checkBox;
};
