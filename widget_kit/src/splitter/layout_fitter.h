#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// Gives a widget the first of several arrangements of its layout that fits
// its current width; the last, most compact one sets its minimum width.
class LayoutFitter : public QObject
{
    Q_OBJECT

public:
    using LayoutVariant = std::function<void()>;

    // Variants in order of preference, the most compact last.
    LayoutFitter(const QList<LayoutVariant>& layoutVariants, QWidget* widget);
    ~LayoutFitter() override;

    // The index of the arrangement now applied, -1 without variants.
    int currentVariant() const { return m_current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    int minimumLayoutWidth() const;

    QList<LayoutVariant> m_layoutVariants;
    QWidget* m_widget;
    int m_current = -1;
};
