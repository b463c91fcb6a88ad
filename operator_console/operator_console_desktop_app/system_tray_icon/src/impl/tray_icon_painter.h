#pragma once

class QColor;
class QIcon;
class QImage;
class QString;
class ViewContext;

namespace system_tray_icon_impl {

// Draws a tray icon's picture from its profile's state: the connection state
// icon, the visitor count, or under "--diagnostics" the channel state over
// the state icon.
class TrayIconPainter
{
public:
    static constexpr int side = 64;

    explicit TrayIconPainter(ViewContext* viewContext);

    QIcon icon() const;
    // side x side pixels.
    QImage image() const;

private:
    QImage stateImage() const;
    QString diagnosticsLabel() const;
    bool isVisitorCountShown() const;
    // The text in bold, as large as fits, centred on the background.
    static QImage textImage(const QString& text, const QColor& textColour,
                            const QColor& background);

    ViewContext* m_viewContext;
};

} // namespace system_tray_icon_impl
