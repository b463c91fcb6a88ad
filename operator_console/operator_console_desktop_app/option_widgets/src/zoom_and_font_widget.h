#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class FontPickerWidget;
class MButton;

// Zoom steps from 75 to 300 percent with a reset to 100, the font family
// picker and a button back to the default font. changed() follows every
// change of either value.
class ZoomAndFontWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomAndFontWidget(QWidget* parent = nullptr);

    static const QList<int>& zoomSteps();

    int zoom() const { return m_zoom; }
    // Bounded to 75..300.
    void setZoom(int percent);
    QString fontFamily() const;
    void setFontFamily(const QString& family);

    const QString& defaultFontFamily() const { return m_defaultFontFamily; }
    MButton* zoomOutButton() const { return m_zoomOutButton; }
    MButton* zoomInButton() const { return m_zoomInButton; }
    MButton* resetButton() const { return m_resetButton; }
    MButton* defaultFontButton() const { return m_defaultFontButton; }
    FontPickerWidget* fontPicker() const { return m_fontPicker; }

signals:
    void changed();

private slots:
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onResetButtonClicked();
    void onFontComboBoxCurrentFontChanged();
    void onDefaultFontButtonClicked();

private:
    void changeZoom(int percent);
    void updateControls();

    QString m_defaultFontFamily;
    int m_zoom = 100;
    MButton* m_zoomOutButton;
    MButton* m_zoomInButton;
    MButton* m_resetButton;
    MButton* m_defaultFontButton;
    FontPickerWidget* m_fontPicker;
};
