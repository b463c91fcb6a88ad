// Check boxes, radio buttons, a list, sliders, a menu, a menu bar, a sorted
// table header and a tab bar in the light and the dark palette, drawn by the
// application style into mstyle_drawer_sheet.png beside the test program, for
// a person to look at.

#include "mstyle/m_style.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The fill covers every pixel, so the icon is a plain 16 x 16 square; a colour built from a number
// such as 0x3B88C3 is opaque.
QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The slider is returned without a parent, so the caller must add it to a layout whose widget then
// owns it. The tick interval of 10 has an effect only where ticks asks for tick marks.
QSlider* slider(int value, QSlider::TickPosition ticks, bool enabled = true)
{
    auto* s = new QSlider(Qt::Horizontal);
    s->setRange(0, 100);
    s->setValue(value);
    s->setTickPosition(ticks);
    s->setTickInterval(10);
    s->setEnabled(enabled);
    s->setMinimumWidth(200);
    return s;
}

// Returns a panel without a parent, which the caller must delete; the widgets inside belong to the
// panel through its layout. They set no palette of their own and so inherit the panel's.
QWidget* createPanel(MPalette* palette)
{
    auto* panel = new QWidget;
    MPalettePointer::attach(palette, panel);
    panel->setPalette(palette->palette());
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);

    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("&File"));
    // A doubled ampersand shows as one, while the single one in "&File" marks the F as the
    // mnemonic.
    bar->addMenu(QStringLiteral("Edit && view"));
    layout->addWidget(bar);

    auto* checks = new QHBoxLayout;
    auto* unchecked = new QCheckBox(QStringLiteral("Unchecked"));
    auto* checked = new QCheckBox(QStringLiteral("Checked"));
    checked->setChecked(true);
    auto* partly = new QCheckBox(QStringLiteral("Partly"));
    partly->setTristate(true);
    partly->setCheckState(Qt::PartiallyChecked);
    auto* disabled = new QCheckBox(QStringLiteral("Disabled"));
    disabled->setChecked(true);
    disabled->setEnabled(false);
    for (QWidget* w : {unchecked, checked, partly, disabled})
        checks->addWidget(w);
    // Until this call the four boxes have no parent. Adding the row to the panel's layout makes
    // them children of the panel.
    layout->addLayout(checks);

    auto* radios = new QHBoxLayout;
    auto* first = new QRadioButton(QStringLiteral("Radio"));
    auto* second = new QRadioButton(QStringLiteral("Chosen"));
    // Radio buttons with the same parent exclude each other, so one of the three can be on at a
    // time.
    second->setChecked(true);
    auto* off = new QRadioButton(QStringLiteral("Disabled"));
    off->setEnabled(false);
    for (QWidget* w : {first, second, off})
        radios->addWidget(w);
    layout->addLayout(radios);

    auto* list = new QListWidget;
    list->addItems({QStringLiteral("Selected row"), QStringLiteral("Other row"),
                    QStringLiteral("Checked row")});
    // Giving an item a check state is what makes the view show a check for it; the first two rows
    // have none. The items must exist before item(2) is asked for.
    list->item(2)->setCheckState(Qt::Checked);
    list->setCurrentRow(0);
    list->setFixedHeight(70);
    layout->addWidget(list);

    layout->addWidget(slider(60, QSlider::NoTicks));
    layout->addWidget(slider(30, QSlider::TicksBelow));
    layout->addWidget(slider(60, QSlider::NoTicks, false));

    auto* table = new QTableWidget(2, 3);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Sorted"), QStringLiteral("Size")});
    // This only places the arrow at section 1, "Sorted". Sorting is not enabled on the table, and
    // the arrow stays hidden until the next call shows it.
    table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->setFixedHeight(90);
    layout->addWidget(table);

    auto* tabs = new QTabBar;
    tabs->setTabsClosable(true);
    tabs->addTab(swatch(QColor(0x3B88C3)), QStringLiteral("Current"));
    tabs->addTab(swatch(QColor(0xDD2E44)), QStringLiteral("Other"));
    tabs->addTab(QStringLiteral("No icon"));
    layout->addWidget(tabs);

    // The height hint is read last because it depends on everything added to the layout.
    panel->resize(460, panel->sizeHint().height());
    return panel;
}

// The parent deletes the menu. A menu is a window of its own and does not inherit its parent's
// palette, so the palette is set here again.
QMenu* createMenu(MPalette* palette, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    MPalettePointer::attach(palette, menu);
    menu->setPalette(palette->palette());
    // The tab splits the label from the text of the shortcut column; no working shortcut is set.
    menu->addAction(swatch(QColor(0x77B255)), QStringLiteral("Open\tCtrl+O"));
    QAction* check = menu->addAction(QStringLiteral("Checkable"));
    check->setCheckable(true);
    check->setChecked(true);
    // An action group is exclusive by default, which sets these two entries apart from the plain
    // checkable one above.
    auto* group = new QActionGroup(menu);
    for (const char* text : {"Exclusive one", "Exclusive two"}) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setCheckable(true);
        group->addAction(action);
    }
    group->actions().first()->setChecked(true);
    menu->addSeparator();
    QMenu* sub = menu->addMenu(QStringLiteral("Submenu"));
    sub->addAction(QStringLiteral("Inside"));
    QAction* disabled = menu->addAction(QStringLiteral("Disabled\tDel"));
    disabled->setEnabled(false);
    // The active action is the one drawn as highlighted, here the entry that opens the submenu.
    menu->setActiveAction(sub->menuAction());
    return menu;
}

} // namespace

class MStyleDrawerSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void sheetInLightAndDark()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));

        QList<QImage> columns;
        // The order fixes the sheet: columns[0] is light and columns[1] is dark. Both palettes are
        // declared outside the loop and outlive the widgets made in it.
        for (MPalette* palette : {&light, &dark}) {
            std::unique_ptr<QWidget> panel(createPanel(palette));
            QMenu* menu = createMenu(palette, panel.get());
            const QImage panelImage = panel->grab().toImage();
            const QImage menuImage = menu->grab().toImage();
            // The 16 extra rows are 8 above the menu and 8 below it. With a panel 600 high and a
            // menu 150 high, the column is 766 high and the menu starts at y 608.
            QImage column(panelImage.width(), panelImage.height() + menuImage.height() + 16,
                          QImage::Format_ARGB32_Premultiplied);
            column.fill(palette->palette().color(QPalette::Window));
            QPainter painter(&column);
            painter.drawImage(0, 0, panelImage);
            painter.drawImage(16, panelImage.height() + 8, menuImage);
            columns.append(column);
        }
        // Two columns of 460 give a sheet 928 wide. Grey shows in the gap of 8 between them and
        // under the shorter one.
        QImage sheet(columns[0].width() + columns[1].width() + 8,
                     qMax(columns[0].height(), columns[1].height()),
                     QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::gray);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, columns[0]);
        painter.drawImage(columns[0].width() + 8, 0, columns[1]);
        painter.end();
        const QString path =
            QCoreApplication::applicationDirPath() + QStringLiteral("/mstyle_drawer_sheet.png");
        // Saving is the only thing checked; how the controls look is left to the person viewing
        // the picture.
        QVERIFY(sheet.save(path));
        qInfo("Drawer sheet: %s", qPrintable(path));
    }
};

// The generated moc code is included after the class because it needs the full definition, which
// exists only in this source file.
QTEST_MAIN(MStyleDrawerSheetTest)
#include "tst_mstyle_drawer_sheet.moc"
