#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSize>

class MButton;

// How an MButton looks: colours per state, font and metrics (sizes at 96 DPI).
// One style serves any number of buttons; the base class is the default look,
// a filled rounded button with a thin outline.
class MButtonStyleBase : public QObject
{
    Q_OBJECT

public:
    explicit MButtonStyleBase(QObject* parent = nullptr);
    ~MButtonStyleBase() override;

    // Shared, never owned by buttons.
    static MButtonStyleBase* defaultStyle();

    // Invalid: icons keep their colours (grey-scale icons take the text colour).
    virtual QColor iconColor(const MButton* button) const;
    virtual bool isTextUnderIcon() const;
    virtual QFont font(const MButton* button) const;
    virtual QColor textColor(const MButton* button) const;
    virtual QColor frameColor(const MButton* button) const;
    virtual QColor backgroundColor(const MButton* button) const;
    virtual QSize iconSize() const;
    virtual QSize minimumSize() const;
    virtual QMargins contentsMargins() const;
    // 0: no outline, and a pointing-hand cursor on hover.
    virtual double frameWidth() const;
    virtual double borderRadius() const;

signals:
    // The results changed: buttons render again.
    void changed();
    // Only the colours changed: buttons repaint without a new size, so a
    // blink of many buttons lays nothing out again.
    void colorsChanged();
};
