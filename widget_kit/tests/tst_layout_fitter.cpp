/*
 * Checks that a fitter applies the first arrangement in its list whose needed width fits the
 * widget, and chooses again on each resize. The variants are callbacks that turn one box layout
 * between a row and a column, so a choice shows both in the variant's index and in the layout's
 * direction.
 */
#include "splitter/layout_fitter.h"

#include <QBoxLayout>
#include <QTest>

namespace {

// Two fixed-width blocks: side by side they need 600 px, stacked 300.
struct FittedWidget
{
    // Declared first because the widget below is created as its child, and members are initialised
    // in order of declaration.
    QWidget window; // a window would be held at its layout's minimum
    QWidget& widget = *new QWidget(&window);
    QWidget* left = new QWidget(&widget);
    QWidget* right = new QWidget(&widget);
    QBoxLayout* layout = new QBoxLayout(QBoxLayout::LeftToRight, &widget);

    FittedWidget()
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        left->setMinimumSize(300, 20);
        right->setMinimumSize(300, 20);
        layout->addWidget(left);
        layout->addWidget(right);
    }
    void wide() { layout->setDirection(QBoxLayout::LeftToRight); }
    void narrow() { layout->setDirection(QBoxLayout::TopToBottom); }
};

} // namespace

class LayoutFitterTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFittingArrangementWins()
    {
        FittedWidget fitted;
        fitted.widget.resize(500, 100);
        fitted.window.resize(1000, 200);
        fitted.window.show();
        auto* fitter =
            new LayoutFitter({[&] { fitted.wide(); }, [&] { fitted.narrow(); }}, &fitted.widget);
        QCOMPARE(fitter->currentVariant(), 1);
        QCOMPARE(fitted.layout->direction(), QBoxLayout::TopToBottom);
        // The minimum is that of the narrowest variant, not of the current one. With 600 the
        // widget could never shrink far enough to be stacked again.
        QCOMPARE(fitted.widget.minimumWidth(), 300);

        fitted.widget.resize(650, 100);
        QCOMPARE(fitter->currentVariant(), 0);
        QCOMPARE(fitted.layout->direction(), QBoxLayout::LeftToRight);
        QCOMPARE(fitted.widget.minimumWidth(), 300);

        // One pixel less than the 300 + 300 the row needs.
        fitted.widget.resize(599, 100);
        QCOMPARE(fitted.layout->direction(), QBoxLayout::TopToBottom);
    }

    void noVariantsChangeNothing()
    {
        QWidget widget;
        LayoutFitter fitter({}, &widget);
        // With an empty list there is no valid index, and the widget's minimum stays untouched.
        QCOMPARE(fitter.currentVariant(), -1);
        widget.resize(100, 100);
        QCOMPARE(widget.minimumWidth(), 0);
    }
};

QTEST_MAIN(LayoutFitterTest)
#include "tst_layout_fitter.moc"
