#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QTextLayout>
#include <QWidget>

#include <memory>

class MouseClickWatcher;

// The kit's text label: emoji in the emoji font, the palette's text colour by
// contrast level, optional elision with "...", word wrapping with a cached
// height for width, and an optional link-like click.
class MLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit MLabel(const QString& text, QWidget* parent = nullptr);
    explicit MLabel(QWidget* parent = nullptr);
    ~MLabel() override;

    QString text() const;
    // 0 strongest to 5 faintest, used while no text colour is set.
    void setContrastLevel(int level);
    // The colour set with setTextColor; invalid while the palette's is used.
    const QColor& textColor() const { return m_textColor; }
    void setElided(bool elided);
    void setWordWrap(bool wordWrap);
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickWatcher != nullptr; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

    // How many layouts heightForWidth has made so far; its answers are cached.
    int heightForWidthLayoutCount() const { return m_heightForWidthLayouts; }

public slots:
    void setText(const QString& text);
    // An invalid colour hands the colour back to the palette.
    void setTextColor(const QColor& textColor);
    void clear();

signals:
    void textChanged();
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct WidthAndHeight
    {
        int width = -1;
        int height = -1;
    };

    void invalidate();
    void updateEmojiFormats();
    void layOut(QTextLayout& layout, bool wrap, int width) const;
    int oneLineWidth() const;
    int ellipsisWidth() const;
    QColor paintColor() const;

    std::unique_ptr<QTextLayout> m_layout;
    QColor m_textColor;
    int m_contrastLevel = 0;
    bool m_wordWrap = false;
    bool m_elided = false;
    MouseClickWatcher* m_clickWatcher = nullptr;
    QList<QTextLayout::FormatRange> m_emojiFormats;
    bool m_layoutValid = false;
    mutable QSize m_sizeHint{-1, -1};
    mutable QSize m_minimumSizeHint{-1, -1};
    // Most recently used first.
    mutable WidthAndHeight m_heightForWidth[3];
    mutable int m_heightForWidthLayouts = 0;
    mutable int m_ellipsisWidth = 0;
};
