#pragma once

#include "icons/svg_icon.h"

#include <QAction>

class QImage;
class QSize;

// An action with a palette-coloured SVG icon, a destructive flag and a
// cancellable clicked signal, shared by every button and menu row that shows
// the command.
class MAction : public QAction
{
    Q_OBJECT

public:
    MAction(const SvgIcon& icon, const QString& text, QObject* parent);
    MAction(const QString& text, QObject* parent);
    explicit MAction(QObject* parent);
    ~MAction() override;

    // An equal icon changes nothing; another one sets the QAction icon drawn
    // in the action's palette.
    void setIcon(const SvgIcon& icon);
    void setDestructive(bool destructive);

    // False for any other action and for null.
    static bool isDestructive(const QAction* action);
    // A null icon for any other action and for null.
    static const SvgIcon& svgIcon(const QAction* action);
    // The icon for a logical size at a device pixel ratio, tagged with that
    // ratio; the QIcon serves an action without SVG icon. Null when neither.
    static QImage iconImage(const QAction* action, const QSize& size, qreal devicePixelRatio);

signals:
    // Emitted by the kit's widgets just before they trigger the action; a
    // receiver that sets *cancelTrigger stops that trigger. trigger() and
    // shortcuts do not pass through it.
    void clicked(bool* cancelTrigger);

private:
    void onPaletteChanged();

    SvgIcon m_icon;
    bool m_destructive = false;
};
