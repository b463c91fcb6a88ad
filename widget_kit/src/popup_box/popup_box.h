#pragma once

#include <QPointer>
#include <QWidget>

// The base of the kit's in-window pop-ups: popped up, the box scrolls in an
// overlay over its window, at the cursor or centred, and goes away on a click
// beside it, on Escape, or when deleted. A box without a parent pops up in
// the active window. A box that takes focus gets it while popped up; when it
// goes, the focus goes back to the widget that had it before.
class MPaletteWatcher;

class PopupBox : public QWidget
{
    Q_OBJECT

public:
    explicit PopupBox(QWidget* parent = nullptr);
    ~PopupBox() override;

    // Takes effect at the next pop-up.
    void setCentered(bool centered);
    // The pop-up follows the box's size as its contents change.
    void setAdjustToContents(bool adjust);

    // In the box's window, else the active window; without either the box is
    // deleted.
    void popup();
    void popupInWindow(QWidget* window);

    // The scroll area holding the box while it is popped up.
    QWidget* scrollArea() const { return m_scrollArea; }

protected:
    bool event(QEvent* event) override;

private:
    MPaletteWatcher* m_paletteWatcher;
    // Made without parent, the box takes the palette of the window it pops up in.
    bool m_paletteFromParent;
    QWidget* m_scrollArea = nullptr;
    QPointer<QWidget> m_focusBefore;
    bool m_centered = false;
    bool m_adjustToContents = false;
};
