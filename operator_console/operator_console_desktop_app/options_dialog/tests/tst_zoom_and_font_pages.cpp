/*
 * Drives the message pane page and the input area page inside a real OptionsWidget, against one
 * profile whose settings live in QSettings. The usual path is to save config structs to the
 * profile, call openPages() so that the pages load them, work the controls, save, and read the
 * result back with getFrom(). Settings have to be written before openPages(), since the pages take
 * their values while being opened. init() and cleanup() keep the tests independent by restoring
 * default settings and deleting the widget around every run.
 */
#include "impl/text_message_editor_options_page.h"
#include "impl/text_message_pane_options_page.h"

#include "config.h"
#include "enter_key_behavior_widget.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "options_page_picture.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"
#include "text_message_editor_config.h"
#include "text_message_pane_config.h"
#include "zoom_and_font_widget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <memory>

using options_dialog_impl::TextMessageEditorOptionsPage;
using options_dialog_impl::TextMessagePaneOptionsPage;

// Qt Test runs the private slots as tests, except for the four setup and cleanup names and the
// _data function, which it calls itself. openPages() is a plain private method, so it is not run
// as a test.
class TestZoomAndFontPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names select the store that a default-constructed QSettings opens, so they must be
        // set before clear(). With the order reversed, clear() would act on some other store.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("zoom_and_font_pages"));
        QSettings().clear();
        // Config is built only after the store has been emptied, so nothing left by an earlier run
        // can affect the profile found below.
        m_config = std::make_unique<Config>(nullptr);
        m_profile = m_config->findProfile(QStringLiteral("default"));
        // When this check fails, Qt Test runs none of the test functions, so they can use
        // m_profile without testing it for null.
        QVERIFY(m_profile);
    }

    void init()
    {
        // Default-constructed structs overwrite what the previous test or data row saved. Tests
        // that set only some fields rely on the others having their defaults.
        TextMessagePaneConfig().saveTo(m_profile);
        TextMessageEditorConfig().saveTo(m_profile);
    }

    void cleanup() { delete m_widget; }
    // The reset comes after the last cleanup(), so no widget built on a profile from this Config
    // is still alive.
    void cleanupTestCase() { m_config.reset(); }

    void identity()
    {
        const auto [pane, editor] = openPages();
        QCOMPARE(pane->title(), QStringLiteral("Message Pane"));
        QCOMPARE(pane->configSectionClassName(), QStringLiteral("TextMessagePaneConfig"));
        QCOMPARE(editor->title(), QStringLiteral("Input Area"));
        QCOMPARE(editor->configSectionClassName(), QStringLiteral("TextMessageEditorConfig"));
        for (OptionsPage* page :
             {static_cast<OptionsPage*>(pane), static_cast<OptionsPage*>(editor)}) {
            QCOMPARE(page->saveMode(), int(OptionsPage::DefaultSaveMode));
            QVERIFY(!page->icon().isNull());
        }
        QCOMPARE(pane->showImagePreviewsRadioButton()->mode(), MCheckBox::RadioButtonMode);
        // Group titles are plain text: the doubled ampersand shows as one.
        for (OptionsPage* page :
             {static_cast<OptionsPage*>(pane), static_cast<OptionsPage*>(editor)}) {
            QStringList titles;
            // findChildren() searches the whole tree below the page, so a group nested inside
            // another widget is found too. The titles are collected so that a failure can print
            // them all, joined by a bar.
            for (const MGroupBox* group : page->findChildren<MGroupBox*>())
                titles << group->titleWidget()->text();
            QVERIFY2(titles.contains(QStringLiteral(" Zoom & Font ")),
                     qPrintable(titles.join('|')));
        }
        QCOMPARE(pane->hideImagePreviewsRadioButton()->mode(), MCheckBox::RadioButtonMode);
    }

    // Loading moves the zoom and font controls, but marks nothing.
    void openingMarksNeitherPage()
    {
        // Both zoom values lie within the 75 to 300 that storedZoomIsBounded() expects, so they
        // are shown as stored. Hiding previews is the non-default choice, which proves that the
        // button follows the stored value.
        TextMessagePaneConfig pane;
        pane.m_zoomPercent = 150;
        pane.m_fontFamily = QStringLiteral("DejaVu Serif");
        pane.m_showImagePreviewsByDefault = false;
        pane.saveTo(m_profile);
        TextMessageEditorConfig editor;
        editor.m_enterKeyBehavior = 4;
        editor.m_zoomPercent = 80;
        editor.m_fontFamily = QStringLiteral("DejaVu Sans Mono");
        editor.saveTo(m_profile);
        const auto [panePage, editorPage] = openPages();
        // openPages() has already processed pending events, so a change signal queued while
        // loading would have marked a page by now.
        QVERIFY(!panePage->hasUnsavedChanges());
        QVERIFY(!editorPage->hasUnsavedChanges());
        QCOMPARE(panePage->zoomAndFontWidget()->zoom(), 150);
        QVERIFY(panePage->hideImagePreviewsRadioButton()->isChecked());
        QCOMPARE(editorPage->enterKeyBehaviorWidget()->enterKeyBehavior().toInt(), 4);

        // A change does mark.
        panePage->zoomAndFontWidget()->setZoom(175);
        // The new value has to differ from the loaded one to count as a change: here 150 becomes
        // 175, and below the enter key behavior goes from 4 to 1.
        QVERIFY(panePage->hasUnsavedChanges());
        editorPage->enterKeyBehaviorWidget()->setEnterKeyBehavior(EnterKeyBehavior(1));
        QVERIFY(editorPage->hasUnsavedChanges());
    }

    void storedZoomIsBounded_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // A stored 40 is raised to the lower bound 75, and 1000 is cut to the upper bound 300.
        QTest::newRow("below") << 40 << 75;
        QTest::newRow("above") << 1000 << 300;
    }

    // Checks the bound twice: in the control after loading and in the profile after saving. In the
    // first row 40 is stored, 75 is shown and 75 is written back, though nobody touched the
    // control.
    void storedZoomIsBounded()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        TextMessagePaneConfig pane;
        pane.m_zoomPercent = stored;
        pane.saveTo(m_profile);
        TextMessageEditorConfig editor;
        editor.m_zoomPercent = stored;
        editor.saveTo(m_profile);
        const auto [panePage, editorPage] = openPages();
        QCOMPARE(panePage->zoomAndFontWidget()->zoom(), shown);
        QCOMPARE(editorPage->zoomAndFontWidget()->zoom(), shown);
        panePage->save();
        editorPage->save();
        QCOMPARE(TextMessagePaneConfig::getFrom(m_profile).m_zoomPercent, shown);
        QCOMPARE(TextMessageEditorConfig::getFrom(m_profile).m_zoomPercent, shown);
    }

    void anUnknownEnterBehaviourLoadsAsZero()
    {
        TextMessageEditorConfig editor;
        editor.m_enterKeyBehavior = 9;
        editor.saveTo(m_profile);
        // The message is logged while the page loads, so it has to be announced before
        // openPages(). Qt Test also fails the test if the announced message never comes.
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected value: 9");
        const auto [panePage, editorPage] = openPages();
        QCOMPARE(editorPage->enterKeyBehaviorWidget()->enterKeyBehavior().toInt(), 0);
        // Saving without an edit replaces the stored 9 by the 0 that the widget fell back to.
        editorPage->save();
        QCOMPARE(TextMessageEditorConfig::getFrom(m_profile).m_enterKeyBehavior, 0);
    }

    void hidingPreviewsStoresFalse()
    {
        const auto [panePage, editorPage] = openPages();
        QVERIFY(panePage->showImagePreviewsRadioButton()->isChecked());
        // The click lands at the button's centre and needs a visible, laid-out widget, which
        // openPages() provides.
        QTest::mouseClick(panePage->hideImagePreviewsRadioButton(), Qt::LeftButton);
        QVERIFY(!panePage->showImagePreviewsRadioButton()->isChecked());
        QVERIFY(panePage->hasUnsavedChanges());
        panePage->save();
        // Reads the raw value instead of using getFrom(), which pins down the key path and the
        // upper-case spelling. A change to either would make settings already stored unreadable
        // under the old form.
        QCOMPARE(QSettings()
                     .value(QStringLiteral(
                         "profile/default/text-message-pane/m_showImagePreviewsByDefault"))
                     .toString(),
                 QStringLiteral("FALSE"));
    }

    // Both pages are saved before either config is read. If they shared a key, the second save
    // would win and the pane would read 90 instead of 150.
    void thePagesKeepSeparateZoomAndFont()
    {
        const auto [panePage, editorPage] = openPages();
        panePage->zoomAndFontWidget()->setZoom(150);
        panePage->zoomAndFontWidget()->setFontFamily(QStringLiteral("DejaVu Serif"));
        editorPage->zoomAndFontWidget()->setZoom(90);
        editorPage->zoomAndFontWidget()->setFontFamily(QStringLiteral("DejaVu Sans Mono"));
        panePage->save();
        editorPage->save();
        const TextMessagePaneConfig& pane = TextMessagePaneConfig::getFrom(m_profile);
        const TextMessageEditorConfig& editor = TextMessageEditorConfig::getFrom(m_profile);
        QCOMPARE(pane.m_zoomPercent, 150);
        QCOMPARE(pane.m_fontFamily, QStringLiteral("DejaVu Serif"));
        QCOMPARE(editor.m_zoomPercent, 90);
        QCOMPARE(editor.m_fontFamily, QStringLiteral("DejaVu Sans Mono"));
    }

    // Light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        // Only the pane gets special values; the input area is drawn with the defaults from
        // init().
        TextMessagePaneConfig pane;
        pane.m_fontFamily = QStringLiteral("DejaVu Serif");
        pane.m_zoomPercent = 125;
        pane.saveTo(m_profile);
        for (const bool isPane : {true, false}) {
            const QString failure = savePicturesAtRatiosOneAndTwo(
                QStringLiteral("pictures"),
                isPane ? QStringLiteral("message_pane_page.png")
                       : QStringLiteral("input_area_page.png"),
                [this, isPane] {
                    return lightAndDarkSheet([this, isPane](MPalette* palette) {
                        return renderOptionsPage(
                            m_profile,
                            [isPane](OptionsWidget* widget) -> OptionsPage* {
                                // The lambda names its return type because the two branches return
                                // different pointer types, from which no common type would be
                                // deduced.
                                if (isPane)
                                    return new TextMessagePaneOptionsPage(widget);
                                return new TextMessageEditorOptionsPage(widget);
                            },
                            palette, 560);
                    });
                });
            // The helper reports failure as text, so an empty string means success.
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

private:
    // Replaces any earlier widget, so pointers from a previous call must not be used after this
    // one. The caller does not delete the pages; it uses them only while m_widget lives.
    std::pair<TextMessagePaneOptionsPage*, TextMessageEditorOptionsPage*> openPages()
    {
        delete m_widget;
        m_widget = new OptionsWidget(m_profile);
        auto* pane = new TextMessagePaneOptionsPage(m_widget);
        auto* editor = new TextMessageEditorOptionsPage(m_widget);
        m_widget->addOptionsPage(pane);
        m_widget->addOptionsPage(editor);
        m_widget->resize(900, 700);
        m_widget->show();
        QCoreApplication::processEvents();
        return {pane, editor};
    }

    std::unique_ptr<Config> m_config;
    Profile* m_profile = nullptr;
    // Becomes null when the widget is destroyed. cleanup() and openPages() can therefore both
    // delete it without checking, as deleting null does nothing.
    QPointer<OptionsWidget> m_widget;
};

// Supplies main() and creates the application object before initTestCase() runs. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestZoomAndFontPages)
#include "tst_zoom_and_font_pages.moc"
