/*
 * Checks the button styles by asking them directly for colours and sizes and by reading pixels of
 * rendered buttons. Each data-driven slot builds its own buttons from rows filled by the matching
 * _data slot, and the expected colours are functions that are resolved against a palette only when
 * the row runs. Button states are bit flags, which one helper turns into real widget properties.
 * The last slot draws the styles in six states under a light and a dark palette and saves the
 * result as one PNG, so it needs a window that can be activated and a writable working directory.
 */
#include "generous_wait.h"
#include "mbutton/info_button_style.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mbutton/m_button_style_light.h"
#include "mbutton/m_button_style_light_small.h"
#include "mbutton/m_button_style_title_bar.h"

#include "graphics/color_util.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Bit flags, so one row can ask for several states at once: Checked | Hovered | Pressed is 2 | 4 |
// 8 = 14. Normal has no bit and cannot be tested for with &.
enum State
{
    Normal = 0,
    Disabled = 1,
    Checked = 2,
    Hovered = 4,
    Pressed = 8
};

using ColourOf = std::function<QColor(const MPalette&)>;

// One expectation for the colour test. The style pointer refers to a shared default instance and
// is not owned by the row.
struct StyleRow
{
    MButtonStyleBase* style;
    bool dark;
    int states;
    // Functions rather than colours, because the palettes do not exist yet when the rows are
    // built; colours() creates fresh ones for each row.
    ColourOf background;
    ColourOf text;
};

// Lays thin veils over the base colour, each with alpha 16 of 255: white ones on a dark palette,
// black ones on a light one. With layers = 3 the list passed to blend holds four colours, base
// first; with 0 it holds the base alone.
QColor layered(const QColor& base, int layers, bool dark)
{
    QList<QColor> colours{base};
    for (int i = 0; i < layers; ++i)
        colours.append(dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16));
    return ColorUtil::blend(colours);
}

// The level is captured by value, so the returned function stays valid after this call ends.
ColourOf text(int level)
{
    return [level](const MPalette& p) { return p.text(level); };
}

// Picks the veil colour from the palette given at call time, so the same expression serves light
// and dark rows.
ColourOf bg(int level, int layers = 0)
{
    return [level, layers](const MPalette& p) { return layered(p.bg(level), layers, p.isDark()); };
}

const ColourOf accent = [](const MPalette& p) { return p.accent(); };
const ColourOf white = [](const MPalette&) { return QColor(Qt::white); };
const ColourOf transparent = [](const MPalette&) { return QColor(0, 0, 0, 0); };

// Puts a button into the wanted state without any input events. Every state is written, also the
// ones that are off.
void applyStates(MButton* button, int states)
{
    // Must come first: a QAbstractButton that is not checkable ignores setChecked(true).
    button->setCheckable(true);
    button->setChecked(states & Checked);
    button->setEnabled(!(states & Disabled));
    // QWidget::underMouse() reads this attribute, so hovering is simulated without moving the real
    // cursor.
    button->setAttribute(Qt::WA_UnderMouse, states & Hovered);
    // Comes after setEnabled, because a QAbstractButton releases itself when it becomes disabled;
    // in the other order the disabled and pressed row would test a button that is not down.
    button->setDown(states & Pressed);
}

// A light and a dark palette made from the same accent colour. The tests declare it before their
// widgets, so it is destroyed after the widgets it is attached to.
struct Palettes
{
    Palettes()
    {
        light.setLightPalette(QColor(0x6080a0));
        dark.setDarkPalette(QColor(0x6080a0));
    }
    MPalette light;
    MPalette dark;
};

// One row of the picture sheet. A null icon stands for a text button and an empty text for an icon
// button; neither pointer is owned.
struct Look
{
    const char* name;
    MButtonStyleBase* style;
    const SvgIcon* icon;
    const char* text;
};

} // namespace

// Lets the test table store a StyleRow in a QVariant for addColumn and QFETCH. It has to stand at
// global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(StyleRow)

class MButtonStylesTest : public QObject
{
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<StyleRow>("row");
        MButtonStyleBase* base = MButtonStyleBase::defaultStyle();
        MButtonStyleBase* light = MButtonStyleLight::defaultStyle();
        const auto add = [](const char* name, const StyleRow& row) { QTest::newRow(name) << row; };
        // Base style rows. Checked, hovered and pressed add one veil each, so the row with all
        // three expects bg(2, 3). Hovering alone lifts the text from level 1 to level 0.
        add("base light normal", {base, false, Normal, bg(2), text(1)});
        add("base dark normal", {base, true, Normal, bg(3), text(1)});
        add("base light checked", {base, false, Checked, bg(2, 1), text(1)});
        add("base light hovered", {base, false, Hovered, bg(2, 1), text(0)});
        add("base light checked, hovered and pressed",
            {base, false, Checked | Hovered | Pressed, bg(2, 3), text(0)});
        add("base dark pressed", {base, true, Pressed, bg(3, 1), text(1)});
        add("base dark checked and hovered", {base, true, Checked | Hovered, bg(3, 2), text(0)});
        // Disabled wins over the other flags: no veil is added for Checked or Hovered, the
        // background drops one level (2 to 1 in light, 3 to 2 in dark) and the text goes to level
        // 5.
        add("base light disabled", {base, false, Disabled | Checked, bg(1), text(5)});
        add("base dark disabled", {base, true, Disabled | Hovered, bg(2), text(5)});
        // Light style rows. The background is transparent until the button is checked or pressed,
        // and hovering an unchecked button changes only its text.
        add("light normal", {light, false, Normal, transparent, text(1)});
        add("light hovered", {light, false, Hovered, transparent, text(0)});
        add("light checked", {light, false, Checked, accent, white});
        add("light checked and hovered",
            {light, true, Checked | Hovered,
             [](const MPalette& p) { return p.accent().lighter(110); }, white});
        // Pressed beats checked for the background, which becomes the level 5 text colour, while
        // the text stays white if the button is checked.
        add("light pressed", {light, false, Pressed, text(5), text(1)});
        add("light checked and pressed", {light, true, Checked | Pressed, text(5), white});
        // When disabled, a checked button keeps its accent background, but pressing has no effect
        // and leaves it transparent.
        add("light disabled and checked", {light, false, Disabled | Checked, accent, text(5)});
        add("light disabled and pressed", {light, true, Disabled | Pressed, transparent, text(5)});
    }

    // Queries the style functions directly, so nothing has to be shown or painted. The palette is
    // attached to the parent, and the button is expected to find it from there.
    void colours()
    {
        QFETCH(StyleRow, row);
        Palettes palettes;
        MPalette& palette = row.dark ? palettes.dark : palettes.light;
        QWidget owner;
        MPalettePointer::attach(&palette, &owner);
        auto* button = new MButton(QStringLiteral("Button"), &owner);
        button->setButtonStyle(row.style);
        applyStates(button, row.states);

        QCOMPARE(row.style->backgroundColor(button), row.background(palette));
        const QColor textColour = row.text(palette);
        QCOMPARE(row.style->textColor(button), textColour);
        // The frame follows the text colour at half its alpha, with integer division: an opaque
        // text of 255 gives 127. A disabled button uses the text colour unchanged.
        QColor frame = textColour;
        if (!(row.states & Disabled))
            frame.setAlpha(textColour.alpha() / 2);
        QCOMPARE(row.style->frameColor(button), frame);
    }

    // Fixed numbers of the shared default styles. QCOMPARE is fuzzy for floating point, which
    // makes 2.0 / 3.0 comparable, but against 0.0 it accepts only an exact zero.
    void metrics()
    {
        MButtonStyleBase* base = MButtonStyleBase::defaultStyle();
        QCOMPARE(base->frameWidth(), 2.0 / 3.0);
        QCOMPARE(base->borderRadius(), 6.0);
        QCOMPARE(MButtonStyleLight::defaultStyle()->frameWidth(), 0.0);
        QCOMPARE(MButtonStyleTitleBar::defaultStyle()->borderRadius(), 0.0);
        QCOMPARE(InfoButtonStyle::defaultStyle()->borderRadius(), 16.0);
        QCOMPARE(MButtonStyleLightSmall::defaultStyle()->minimumSize(), QSize(10, 10));
        // Pins that iconColor can be called without a button and then answers with an invalid
        // colour.
        QVERIFY(!base->iconColor(nullptr).isValid());
        QVERIFY(!MButtonStyleLight::defaultStyle()->isTextUnderIcon());
    }

    // Expected size hints of a button with an icon and no text, one row per style.
    void iconOnlySizes_data()
    {
        QTest::addColumn<MButtonStyleBase*>("style");
        QTest::addColumn<QSize>("size");
        QTest::newRow("base") << MButtonStyleBase::defaultStyle() << QSize(48, 28);
        // The cast gives the value exactly the type of the column, which QTest checks when a value
        // is streamed into a row.
        QTest::newRow("light") << static_cast<MButtonStyleBase*>(MButtonStyleLight::defaultStyle())
                               << QSize(24, 24);
        QTest::newRow("light small")
            << static_cast<MButtonStyleBase*>(MButtonStyleLightSmall::defaultStyle())
            << QSize(16, 16);
        QTest::newRow("title bar")
            << static_cast<MButtonStyleBase*>(MButtonStyleTitleBar::defaultStyle())
            << QSize(32, 32);
        QTest::newRow("information")
            << static_cast<MButtonStyleBase*>(InfoButtonStyle::defaultStyle()) << QSize(20, 20);
    }

    // The style is set after construction, so the size hint has to follow the new style and not
    // the one the button started with.
    void iconOnlySizes()
    {
        QFETCH(MButtonStyleBase*, style);
        QFETCH(QSize, size);
        MButton button(Glyphs::information());
        button.setButtonStyle(style);
        QCOMPARE(button.sizeHint(), size);
    }

    // Compares a focused and an unfocused button in one window by reading pixels of their grabbed
    // images.
    void focusedFrameIsHighlight()
    {
        Palettes palettes;
        QWidget window;
        MPalettePointer::attach(&palettes.light, &window);
        // The highlight colour is read from the QPalette of the button, so the window needs the
        // matching QPalette as well as the attached MPalette.
        window.setPalette(palettes.light.palette());
        auto* focused = new MButton(QStringLiteral("Focused"), &window);
        auto* plain = new MButton(QStringLiteral("Plain"), &window);
        focused->setGeometry(0, 0, 100, 30);
        plain->setGeometry(0, 40, 100, 30);
        window.resize(100, 70);
        window.show();
        window.activateWindow();
        // Keyboard focus is only given inside the active window, so setFocus() has to wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));
        focused->setFocus();

        const QImage image = focused->grab().toImage();
        // The samples lie at the middle of the top and left edges of a 100 by 30 button, well away
        // from the corners, which are rounded by 6.
        const QColor highlight = focused->palette().color(QPalette::Highlight);
        // Two pixels of Highlight along the edge.
        QCOMPARE(image.pixelColor(50, 0).rgb(), highlight.rgb());
        QCOMPARE(image.pixelColor(50, 1).rgb(), highlight.rgb());
        QCOMPARE(image.pixelColor(0, 15).rgb(), highlight.rgb());

        // Unfocused: a two-thirds pixel in the half-transparent text colour.
        const QImage plainImage = plain->grab().toImage();
        // Row 0 holds the thin frame and row 3 is already plain background. In the light palette
        // the frame colour is darker, so the edge must be less light than the inside.
        const QColor edge = plainImage.pixelColor(50, 0);
        const QColor inside = plainImage.pixelColor(50, 3);
        QVERIFY(edge.alpha() > 0);
        QVERIFY(edge.rgb() != highlight.rgb());
        QVERIFY(edge.lightness() < inside.lightness());
        QCOMPARE(inside.rgba(), MButtonStyleBase::defaultStyle()->backgroundColor(plain).rgba());
    }

    // Tells the square style from the round one by whether the corner pixels are fully opaque.
    void shapes_data()
    {
        QTest::addColumn<MButtonStyleBase*>("style");
        QTest::addColumn<bool>("cornerFilled");
        QTest::newRow("title bar is square")
            << static_cast<MButtonStyleBase*>(MButtonStyleTitleBar::defaultStyle()) << true;
        QTest::newRow("information is round")
            << static_cast<MButtonStyleBase*>(InfoButtonStyle::defaultStyle()) << false;
    }

    void shapes()
    {
        QFETCH(MButtonStyleBase*, style);
        QFETCH(bool, cornerFilled);
        MButton button(Glyphs::information());
        button.setButtonStyle(style);
        // Checking the button gives it an opaque accent background, so its shape shows up in the
        // alpha channel.
        button.setCheckable(true);
        button.setChecked(true);
        button.resize(button.sizeHint());
        QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Only DrawChildren is passed, without DrawWindowBackground, so pixels outside the painted
        // shape keep the transparent fill.
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor accent = MPalette::forObject(&button)->accent();
        // This pixel is inside either shape. In a circle of 20 pixels its centre is 8.5 from the
        // middle, under the radius of 10, while pixel (1, 1) is about 12 away and must not be
        // opaque.
        QCOMPARE(image.pixelColor(1, button.height() / 2).rgb(), accent.rgb());
        QCOMPARE(image.pixelColor(0, 0).alpha() == 255, cornerFilled);
        QCOMPARE(image.pixelColor(1, 1).alpha() == 255, cornerFilled);
    }

    // Builds one window per palette with a row per look and a column per state, grabs both and
    // joins them side by side. It checks activation, focus and saving, but compares no pixels.
    void sheetOfEveryStyleAndState()
    {
        Palettes palettes;
        const Look looks[] = {
            {"Base", MButtonStyleBase::defaultStyle(), nullptr, "Button"},
            {"Base icon", MButtonStyleBase::defaultStyle(), &Glyphs::search(), "Search"},
            {"Light", MButtonStyleLight::defaultStyle(), &Glyphs::settings(), "Settings"},
            {"Light small", MButtonStyleLightSmall::defaultStyle(), &Glyphs::windowClose(), ""},
            {"Title bar", MButtonStyleTitleBar::defaultStyle(), &Glyphs::windowUndock(), ""},
            {"Information", InfoButtonStyle::defaultStyle(), &Glyphs::information(), ""},
        };
        // Focus is not a flag for applyStates, so its column is marked with -1.
        const QList<QPair<QString, int>> states = {
            {QStringLiteral("normal"), Normal},   {QStringLiteral("hovered"), Hovered},
            {QStringLiteral("pressed"), Pressed}, {QStringLiteral("checked"), Checked},
            {QStringLiteral("focused"), -1},      {QStringLiteral("disabled"), Disabled},
        };
        QList<QImage> panels;
        for (MPalette* palette : {&palettes.light, &palettes.dark}) {
            QWidget window;
            MPalettePointer::attach(palette, &window);
            window.setPalette(palette->palette());
            window.setAutoFillBackground(true);
            auto* grid = new QGridLayout(&window);
            for (int column = 0; column < states.size(); ++column)
                grid->addWidget(new QLabel(states[column].first), 0, column + 1, Qt::AlignCenter);
            // Only one widget can have focus at a time, so the buttons of this column are
            // collected here and grabbed one by one later.
            QList<MButton*> focusColumn;
            for (int row = 0; row < int(std::size(looks)); ++row) {
                grid->addWidget(new QLabel(QString::fromLatin1(looks[row].name)), row + 1, 0);
                for (int column = 0; column < states.size(); ++column) {
                    auto* button = new MButton(looks[row].icon ? *looks[row].icon : SvgIcon(),
                                               QString::fromLatin1(looks[row].text));
                    button->setButtonStyle(looks[row].style);
                    const int state = states[column].second;
                    // The -1 marker must not reach the bit tests, as it has every bit set and
                    // would switch on all states; max turns it into Normal.
                    applyStates(button, std::max(state, 0));
                    if (state < 0)
                        focusColumn.append(button);
                    grid->addWidget(button, row + 1, column + 1, Qt::AlignCenter);
                }
            }
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));
            // Activation focuses the first button; the panel shows none focused.
            window.setFocusPolicy(Qt::StrongFocus);
            window.setFocus();
            QImage panel = window.grab().toImage();
            QPainter painter(&panel);
            // Each button is focused in turn, and its picture is painted over its unfocused one at
            // the same place in the panel.
            for (MButton* button : std::as_const(focusColumn)) {
                button->setFocus();
                QVERIFY(button->hasFocus());
                painter.drawImage(button->mapTo(&window, QPoint()), button->grab().toImage());
            }
            panels.append(panel);
        }
        // As wide as both panels together and as high as the taller one; the white fill covers
        // what is left under a shorter panel.
        QImage sheet(panels[0].width() + panels[1].width(),
                     std::max(panels[0].height(), panels[1].height()), QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, panels[0]);
        painter.drawImage(panels[0].width(), 0, panels[1]);
        QVERIFY(sheet.save(QStringLiteral("mbutton_styles.png")));
    }
};

QTEST_MAIN(MButtonStylesTest)
#include "tst_mbutton_styles.moc"
