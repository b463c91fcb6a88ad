#pragma once

#include "icons/svg_icon.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QPushButton>

class MAction;
class MButtonStyleBase;

// The kit's push button, drawn from a button style: a rounded background and
// one cached picture of icon and text per look. Bound to an action it mirrors
// the action's state and triggers it when clicked, after MAction::clicked had
// the chance to cancel.
class MButton : public QPushButton
{
    Q_OBJECT

public:
    MButton(const SvgIcon& icon, const QString& text, QWidget* parent = nullptr);
    MButton(const QString& text, QWidget* parent = nullptr);
    MButton(const SvgIcon& icon, QWidget* parent = nullptr);
    explicit MButton(QWidget* parent = nullptr);
    MButton(MAction* action, QWidget* parent = nullptr);
    ~MButton() override;

    void setIcon(const SvgIcon& icon);
    const SvgIcon& icon() const { return m_icon; }
    void setText(const QString& text);
    // The text as drawn: as on every Qt button, "&" marks the shortcut letter
    // and "&&" shows as "&".
    QString shownText() const;

    // Not owned.
    void setButtonStyle(MButtonStyleBase* style);
    MButtonStyleBase* buttonStyle() const { return m_style; }

    // Null unbinds. An action whose parent is the button belongs to it.
    void setAction(QAction* action, bool useActionText);
    void detachAction();
    QAction* action() const { return m_action; }

    // A left press clicks at once, without a press and release cycle.
    void setClickOnPress(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many different pictures the button keeps for the looks seen so far.
    int cachedImageCount() const { return int(m_imageCache.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private slots:
    void matchToAction();
    void onActionDestroyed();
    void onClicked();

private:
    struct CacheEntry
    {
        QList<int> stateKeys;
        QImage image;
    };

    int stateKey() const;
    QImage iconImage() const;
    QImage contentImage() const;
    const QImage& cachedContentImage() const;
    void clearImageCache();
    void onButtonStyleChanged();
    void onButtonColorsChanged();
    void restyle();

    SvgIcon m_icon;
    bool m_clickOnPress = false;
    QPointer<QAction> m_action;
    bool m_useActionText = false;
    MButtonStyleBase* m_style;
    // Dropped by its handle: a search by sender and slot would walk the
    // connections of every button that shares the style.
    QMetaObject::Connection m_styleConnection;
    QMetaObject::Connection m_styleColorsConnection;
    mutable QList<CacheEntry> m_imageCache;
};
