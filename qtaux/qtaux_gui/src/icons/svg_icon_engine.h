#pragma once

#include <QIconEngine>
#include <QPointer>

#include <memory>

class MPalette;
class QSvgRenderer;
class SvgIcon;

// Renders an SvgIcon at the size and device pixel ratio asked for. A grey
// drawing is tinted with the palette colour of the icon mode; a coloured one
// keeps its colours.
class SvgIconEngine : public QIconEngine
{
public:
    struct IconData;

    SvgIconEngine(const SvgIcon& icon, MPalette* palette);
    ~SvgIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override;
    // The MD5 of the drawing as Latin-1 characters, "NULL" for an invalid one.
    QString key() const override;
    QIconEngine* clone() const override;
    bool read(QDataStream& in) override;
    bool write(QDataStream& out) const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;

private:
    explicit SvgIconEngine(std::shared_ptr<IconData> data);
    bool isValid() const;

    // Shared with the clones, so the grey test runs once for all of them.
    std::shared_ptr<IconData> m_data;
};
