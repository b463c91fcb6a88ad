/*
 * Tests what the login boxes and the about box show and what closing a login box sets off. Cases
 * build a box under a parent window, mostly the one ViewContextFixture supplies, then compare its
 * HTML, title, size or painted pixels. The login trigger is watched through a QSignalSpy on the
 * context's login/logout action, so the spy has to exist before the box closes. Where a box reacts
 * on a later turn or dies by deferred deletion, the test delivers those events by hand, because no
 * event loop is running. Two cases also save pictures.
 */
#include "impl/about_dialog.h"
#include "impl/no_such_account_message_box.h"
#include "impl/operator_login_error_message_box.h"

#include "core_actions.h"
#include "display_languages.h"
#include "main_window_texts.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mbutton/m_button.h"
#include "mlabel/m_label.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "tool_widget/tool_widget.h"
#include "tool_widget/tool_widget_title_bar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

using namespace main_window_impl;

namespace {

// Returns a heap object that the caller owns. The spy counts from the moment it is made, so a
// trigger emitted earlier would go unseen.
QSignalSpy* loginTriggers(ViewContextFixture& fixture)
{
    return new QSignalSpy(fixture.context()->coreActions()->loginLogoutAction(),
                          &QAction::triggered);
}

// As a host lays a box out: the text takes its height at the width it gets.
QImage loginBoxPicture(QWidget* content, MPalette* palette)
{
    // The frame stands in for the host and lives for this call; the content moves out of its
    // former parent and into it.
    QWidget frame;
    new MPaletteWatcher(palette, &frame);
    frame.setAutoFillBackground(true);
    content->setParent(&frame);
    content->show();
    frame.show();
    // Delivers the layout requests that showing has posted, so the size hints read below are
    // current ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A box whose minimum width exceeds its hint gets the minimum: with a hint of 250 and a
    // minimum of 320 the width is 320.
    const int width = std::max(content->sizeHint().width(), content->minimumWidth());
    // The first pass gives the content its final width, which can change the height it asks for;
    // the second pass measures again at that width.
    for (int pass = 0; pass < 2; ++pass) {
        // Wrapped text may need more height at this width than the plain hint says, so the larger
        // of the two wins. Content without a height for its width contributes 0 and the hint
        // decides.
        const int height =
            std::max(content->sizeHint().height(),
                     content->hasHeightForWidth() ? content->heightForWidth(width) : 0);
        // A margin of 10 on each side: content 320 wide sits in a frame 340 wide.
        content->setGeometry(10, 10, width, height);
        frame.resize(width + 20, height + 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QImage image = frame.grab().toImage();
    // The grab carries the screen's pixel ratio. Setting it to 1 leaves the pixels alone but makes
    // later drawing treat the image by its real pixel count.
    image.setDevicePixelRatio(1.0);
    // Ownership ends here: the caller hands the content over and must not use it after the call.
    delete content;
    return image;
}

} // namespace

class LoginErrorMessageBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    // MStyle wraps the style the application already has, and setStyle takes ownership of the
    // result. It runs once, before the first widget is built.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void noSuchAccountNamesTheAccountAsText()
    {
        ViewContextFixture fixture;
        auto* box = new NoSuchAccountMessageBox("x", "https://dispatcher.example/why?a=1&b=2",
                                                fixture.context());
        QCOMPARE(box->parentWidget(), fixture.window());
        QCOMPARE(box->windowTitle(), "No such account: \"x\"");
        // Width, minimum and maximum agree, so the box has a fixed width that a layout cannot
        // stretch or squeeze.
        QCOMPARE(box->width(), 320);
        QCOMPARE(box->minimumWidth(), 320);
        QCOMPARE(box->maximumWidth(), 320);
        // The expected colour comes from the palette in force for the box, with its alpha digits,
        // so the comparison does not depend on one palette's values.
        const QString link = MPalette::forObject(box)->link().name(QColor::HexArgb);
        // The title and body carry the account name as it is, while the address has its ampersand
        // escaped inside the attribute: a=1&b=2 turns into a=1&amp;b=2.
        QVERIFY2(box->html().contains("<html><style>a {color: " + link +
                                      "; font-weight: bold;}</style><body><h2>No such account: "
                                      "\"x\"</h2><p>Quillmere account  <b>x</b>  not found.</p>"
                                      "<p>Please make sure that you spelled the account name "
                                      "correctly.</p><p>If you continue having problems with "
                                      "login please contact Quillmere customer service.</p>"
                                      "<p><a href=\"https://dispatcher.example/why?a=1&amp;b=2\">"
                                      "More info...</a></p></body></html>"),
                 qPrintable(box->html()));

        // A window title is plain text and keeps the name unchanged, but in the body its markup
        // must be escaped. The box puts its own bold tags around the name, so the body may hold a
        // bold tag followed by an escaped one, never the name's tags as live markup.
        auto* marked = new NoSuchAccountMessageBox("<b>x</b>", "", fixture.context());
        QCOMPARE(marked->windowTitle(), "No such account: \"<b>x</b>\"");
        QVERIFY(marked->html().contains("<h2>No such account: \"&lt;b&gt;x&lt;/b&gt;\"</h2>"));
        QVERIFY(!marked->html().contains("<b>x</b>"));
    }

    void moreInfoLinksOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("linked");
        QTest::newRow("https") << "https://dispatcher.example/why" << true;
        QTest::newRow("http") << "http://dispatcher.example/why" << true;
        QTest::newRow("script") << "javascript:x" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("quotation mark") << "https://a.example/\" onclick=\"x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no host") << "https:///path" << false;
    }
    // An address becomes a link if it has a web scheme, a host and no character that could end the
    // attribute. The last row has the right scheme but an empty host, so it stays unlinked.
    void moreInfoLinksOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, linked);
        ViewContextFixture fixture;
        auto* box = new NoSuchAccountMessageBox("x", address, fixture.context());
        // Refusing the address takes away the link but not the words, which stay as plain text.
        QCOMPARE(box->html().contains("<a href="), linked);
        QVERIFY(box->html().contains("More info..."));
        // Never anything that breaks out of the text.
        QVERIFY(!box->html().contains("onclick=\""));
    }

    // The match includes both body tags, so the escaped message must be the whole body, with
    // nothing added around it. A message without special characters passes through unchanged.
    void loginErrorShowsTheServersTextAsText()
    {
        ViewContextFixture fixture;
        auto* box =
            new OperatorLoginErrorMessageBox("Wrong <i>password</i> & name", fixture.context());
        QCOMPARE(box->parentWidget(), fixture.window());
        QCOMPARE(box->windowTitle(), "Operator Login Error");
        QVERIFY2(box->html().contains("<body>Wrong &lt;i&gt;password&lt;/i&gt; &amp; name</body>"),
                 qPrintable(box->html()));
        auto* unknown = new OperatorLoginErrorMessageBox("Unknown Error", fixture.context());
        QVERIFY(unknown->html().contains("<body>Unknown Error</body>"));
    }

    // Docked over the window, as a refused login shows it: the whole title
    // stands in the title bar, in every language.
    void loginErrorTitleIsShownWhole_data() { addDisplayLanguageRows(); }
    void loginErrorTitleIsShownWhole()
    {
        QFETCH(int, language);
        const Tr::LanguageId previous = Tr::currentLanguageId();
        // The language is shared by the whole process. The guard puts it back even when a failed
        // check returns early, so later cases do not run in the wrong language.
        const auto restore = qScopeGuard([previous] { Tr::setCurrentLanguageId(previous); });
        // Set before the fixture is built, so the window and the box create their texts in this
        // language.
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        ViewContextFixture fixture;
        fixture.window()->resize(1024, 600);
        fixture.window()->show();
        auto* box = new OperatorLoginErrorMessageBox("Denied", fixture.context());
        ToolWidget::open(box, fixture.window(), ToolWidgetParams());
        // Titles get their final widths from the pending layout, so it has to run before they are
        // measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto titleBars = fixture.window()->findChildren<ToolWidgetTitleBar*>();
        QCOMPARE(titleBars.size(), 1);
        const MLabel* title = titleBars.first()->title();
        QCOMPARE(title->text(), MainWindowTexts::operatorLoginError());
        QVERIFY(title->isVisible());
        // A label narrower than its own hint would cut its text off. On failure the message gives
        // both widths.
        QVERIFY2(title->width() >= title->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 px for %2 px")
                                .arg(title->width())
                                .arg(title->sizeHint().width())));
        // The row's tag becomes part of the file name, so tags must be usable in one. A picture
        // that cannot be written fails the case.
        QVERIFY(fixture.window()->grab().save(
            QCoreApplication::applicationDirPath() +
            QStringLiteral("/login_error_title_%1.png").arg(QTest::currentDataTag())));
    }

    void closingABoxTriggersTheLoginOnce_data()
    {
        QTest::addColumn<bool>("accountBox");
        QTest::addColumn<bool>("throughTheHost");
        QTest::newRow("account box, Ok") << true << false;
        QTest::newRow("account box, host's close") << true << true;
        QTest::newRow("login error box, Ok") << false << false;
        QTest::newRow("login error box, host's close") << false << true;
    }
    void closingABoxTriggersTheLoginOnce()
    {
        QFETCH(bool, accountBox);
        QFETCH(bool, throughTheHost);
        ViewContextFixture fixture;
        // Declared after the fixture and therefore destroyed before it, while the watched action
        // still exists.
        std::unique_ptr<QSignalSpy> triggers(loginTriggers(fixture));
        // The two branches have unrelated pointer types, so one is cast to the common base to give
        // the conditional a single type.
        MMessageBox* box = accountBox
                               ? static_cast<MMessageBox*>(new NoSuchAccountMessageBox(
                                     "x", "https://dispatcher.example/", fixture.context()))
                               : new OperatorLoginErrorMessageBox("Denied", fixture.context());
        QPointer<MMessageBox> guard = box;
        ToolWidget* host = ToolWidget::open(box, fixture.window(), ToolWidgetParams());
        if (throughTheHost)
            host->close();
        else
            static_cast<MButton*>(box->buttons().first())->click();
        // The account box goes back to the login on the next turn, the other at once.
        QCOMPARE(triggers->size(), accountBox ? 0 : 1);
        // Gives the account box its next turn. Deferred deletions are not carried out by this
        // call, so they are delivered separately before the pointer is checked.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QCOMPARE(triggers->size(), 1);
        // One more turn, after the box is gone, shows that neither closing nor deletion has queued
        // a second trigger.
        QCoreApplication::processEvents();
        QCOMPARE(triggers->size(), 1);
    }

    void aBoxThatDiesWithItsWindowStartsNothing_data()
    {
        QTest::addColumn<bool>("accountBox");
        QTest::newRow("account box") << true;
        QTest::newRow("login error box") << false;
    }
    void aBoxThatDiesWithItsWindowStartsNothing()
    {
        QFETCH(bool, accountBox);
        ViewContextFixture fixture;
        // Actions that outlive the window, so a late trigger would show.
        TestCoreActions actions(nullptr);
        // The context gets these actions before the box is built, so whichever moment the box
        // looks them up, it finds the ones being watched.
        fixture.context()->setCoreActions(&actions);
        QSignalSpy triggered(actions.loginLogoutAction(), &QAction::triggered);
        if (accountBox)
            new NoSuchAccountMessageBox("x", "", fixture.context());
        else
            new OperatorLoginErrorMessageBox("Denied", fixture.context());
        // Here the box is destroyed with its parent instead of being closed by the user. The
        // following turn would run a login it had queued.
        fixture.closeWindow();
        QCoreApplication::processEvents();
        QCOMPARE(triggered.size(), 0);
    }

    void aboutBoxShowsTheVersionAndTheChannel()
    {
        QWidget window;
        auto* about = new AboutDialog(&window);
        QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
        // Although it has a parent, the dialog is a window of its own.
        QVERIFY(about->isWindow());
        QCOMPARE(about->windowTitle(), "About Quillmere Console");
        const QString text = about->label()->text();
        // Version, build and channel are fixed strings here and must change together with the
        // application's. The platform name is read from the running system and escaped, so the
        // case passes on different systems.
        QVERIFY2(text.contains("<body><b>Quillmere Console, Version: 7.2.3</b><br>Build: 25040414, "
                               "Platform: " +
                               QSysInfo::prettyProductName().toHtmlEscaped() +
                               ", Distribution channel: Web<br><br>"),
                 qPrintable(text));
        // The closing tags are part of the match, which pins the terms link to the end of the
        // text.
        QVERIFY(text.contains(
            "<a href=\"https://www.quillmere.example/home/terms-of-service.html\">Terms of "
            "Service</a>.</body></html>"));
        QVERIFY(text.contains("Twemoji"));
        QVERIFY(text.contains("CC-BY 4.0"));
        QVERIFY(about->label()->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
    }

    void aboutHeaderTurnsLightOnDark()
    {
        // The dark header must have lost the dark colour altogether, and the counts must match:
        // three dark fills in the light version would need three light ones here.
        QVERIFY(AboutDialog::headerSvg(false).contains("#202020"));
        QVERIFY(!AboutDialog::headerSvg(true).contains("#202020"));
        QCOMPARE(AboutDialog::headerSvg(true).count("#e0e0e0"),
                 AboutDialog::headerSvg(false).count("#202020"));

        // Painted: the wordmark's pixels are dark on light and light on dark.
        for (const bool dark : {false, true}) {
            // Declared before the window, so it outlives the watcher that points to it.
            MPalette palette;
            if (dark)
                palette.setDarkPalette(QColor(0x808080));
            else
                palette.setLightPalette(QColor(0x808080));
            QWidget window;
            new MPaletteWatcher(&palette, &window);
            auto* about = new AboutDialog(&window);
            // The dialog is not shown, so it is given its size here; otherwise the area sampled
            // below might not be laid out as expected.
            about->resize(about->sizeHint());
            const QImage image = about->grab().toImage();
            int wordmarkPixels = 0;
            // The sampled area is 60 rows by 236 columns, from x 96 to 331, beginning 64 pixels
            // right of the left edge at 32.
            for (int y = 16; y < 76; ++y) {
                for (int x = 32 + 64; x < 32 + 300; ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    // The comparison adds 1 or 0. The header colours have lightness 32 and 224, so
                    // they fall well past the limits of 60 and 200, while the mid-grey base colour
                    // is meant to stay clear of both.
                    wordmarkPixels += dark ? colour.lightness() > 200 : colour.lightness() < 60;
                }
            }
            QVERIFY2(wordmarkPixels > 200, dark ? "dark" : "light");
            delete about;
        }
    }

    // For a person to look at, light and dark, ratios 1 and 2.
    void pictures_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("no such account") << "no_such_account";
        QTest::newRow("login error") << "login_error";
        QTest::newRow("about") << "about";
    }
    void pictures()
    {
        QFETCH(QString, which);
        // Runs once for each palette with a fixture of its own. The box leaves that fixture's
        // window in loginBoxPicture and is deleted there, before the fixture goes.
        const auto render = [which](MPalette* palette) {
            ViewContextFixture fixture;
            new MPaletteWatcher(palette, fixture.window());
            QWidget* box = nullptr;
            if (which == "no_such_account")
                box = new NoSuchAccountMessageBox("north-shop", "https://www.quillmere.example/",
                                                  fixture.context());
            else if (which == "login_error")
                box = new OperatorLoginErrorMessageBox("Invalid operator login or password.",
                                                       fixture.context());
            else
                box = new AboutDialog(fixture.window());
            if (which == "about") {
                // The about box is a window by default; as a plain widget it can be drawn inside
                // the frame like the other two.
                box->setWindowFlags(Qt::Widget);
                box->resize(box->sizeHint());
            }
            return loginBoxPicture(box, palette);
        };
        // An empty result means success; otherwise the text explains the failure and becomes the
        // test's message.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures:" + QString::fromLatin1(QTest::currentDataTag()),
            QStringLiteral("main_window_box_%1.png").arg(which),
            [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(LoginErrorMessageBoxesTest)
#include "tst_login_error_message_boxes.moc"
