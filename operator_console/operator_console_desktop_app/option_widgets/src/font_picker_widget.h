#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class MButton;
class QLabel;

namespace option_widgets_impl {
class SelectFontFamilyWidget;
}

// A framed line showing "<zoom>% <family>" in that family at that zoom, and a
// browse button; either opens a tool widget with a preview of every installed
// family, and clicking one chooses it.
class FontPickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FontPickerWidget(QWidget* parent = nullptr);

    const QString& fontFamily() const { return m_fontFamily; }
    // Emits fontFamilyChanged() when it differs.
    void setFontFamily(const QString& family);
    int zoom() const { return m_zoom; }
    // Restyles the label; never a signal.
    void setZoom(int percent);

    QLabel* label() const { return m_label; }
    MButton* browseButton() const { return m_browseButton; }
    // The open selection, or null.
    option_widgets_impl::SelectFontFamilyWidget* selectionWidget() const { return m_selection; }

signals:
    void fontFamilyChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onClicked();

private:
    void updateLabel();

    QLabel* m_label;
    MButton* m_browseButton;
    QString m_fontFamily;
    int m_zoom = 100;
    bool m_fixedPitchOnly = false;
    QPointer<option_widgets_impl::SelectFontFamilyWidget> m_selection;
};
