#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace option_widgets_impl {

// One font family's name drawn in its own face, 160 × 32. The picture is
// drawn once, on the global thread pool, when the preview is first painted.
class FontFamilyPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    FontFamilyPreviewWidget(const QString& family, QWidget* parent = nullptr);

    const QString& family() const { return m_family; }
    const QImage& image() const { return m_image; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onDrawFontPreviewImageTaskDone(const QImage& fontFamilyPreviewImage);

    QString m_family;
    QImage m_image;
};

} // namespace option_widgets_impl
