#pragma once

#include <QProxyStyle>

// The application style: flat controls in the colours of each widget's
// MPalette, placed over the platform style, which answers everything this
// style does not.
class MStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of the base style; the application owns the result
    // once it is given to QApplication::setStyle.
    static MStyle* create(QStyle* baseStyle);

    ~MStyle() override;

protected:
    explicit MStyle(QStyle* baseStyle);
};
