#pragma once

#include <QWidget>

class QLabel;

namespace main_window_impl {

// The About box: the header picture, the version, build, system and
// distribution channel, the maker's block, the emoticon credit and the terms
// of service. Deletes itself when closed.
class AboutDialog : public QWidget
{
public:
    explicit AboutDialog(QWidget* parent);

    QLabel* label() const { return m_label; }
    // "#202020" turned to "#e0e0e0" on a dark palette.
    static QByteArray headerSvg(bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text() const;

    QLabel* m_label;
};

} // namespace main_window_impl
