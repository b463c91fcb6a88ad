/*
 * Drives the profile window, its list and the create widget on real widgets, checking both
 * behaviour and painted pixels. Each test starts from the same three profiles, which init rebuilds
 * in the shared configuration, and the widgets pick up changes made to that configuration without
 * being told by the test. Pixel checks grab a widget and compare it with the palette. Some tests
 * repeat themselves in a child process with a scale factor of 2, because Qt reads that factor when
 * the application starts.
 */
#include "impl/profile_item_widget.h"
#include "impl/profile_name_entry_widget.h"
#include "impl/profiles_manager_widget_impl.h"
#include "profile_manager_fixture.h"

#include "mbutton/m_button.h"
#include "mscroll/m_scroll_area.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>

using profile_manager_impl::CreateProfileWidget;
using profile_manager_impl::ProfileItemContextMenu;
using profile_manager_impl::ProfileItemWidget;
using profile_manager_impl::ProfileListWidget;
using profile_manager_impl::ProfilesManagerWidgetImpl;

namespace profiles_manager_test {

// Names come in child order, so comparing the result checks the order of the rows as well as their
// content. Only direct children count, which leaves out anything nested deeper.
QStringList rowNames(const ProfileListWidget* list)
{
    QStringList names;
    for (const ProfileItemWidget* row :
         list->findChildren<ProfileItemWidget*>(QString(), Qt::FindDirectChildrenOnly))
        names << row->profileName();
    return names;
}

QImage grabbed(QWidget* widget)
{
    QImage image = widget->grab().toImage();
    // Only the logical size changes, the pixels stay. A 200 by 100 widget grabbed at ratio 2 gives
    // 400 by 200 pixels, which are then drawn one to one instead of being shrunk back.
    image.setDevicePixelRatio(1.0);
    return image;
}

// The window with three profiles, one of them closed, in the palette.
QImage windowImage(MPalette* palette)
{
    auto* window = new ProfilesManagerWidgetImpl(new RecordingProfileManagerNeeds, nullptr);
    new MPaletteWatcher(palette, window);
    window->resize(window->sizeHint());
    window->show();
    // Delivers the pending layout requests at once, as no event loop runs here. Without it the
    // grab could show the widgets before they reach their final places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage image = grabbed(window);
    delete window;
    return image;
}

QImage createWidgetImage(MPalette* palette)
{
    // Declared before the frame so that it is destroyed after it: the create widget inside the
    // frame keeps a pointer to it.
    RecordingProfileManagerNeeds needs;
    QWidget frame;
    new MPaletteWatcher(palette, &frame);
    frame.setAutoFillBackground(true);
    auto* widget = new CreateProfileWidget(&needs, &frame);
    frame.resize(widget->sizeHint());
    widget->resize(widget->sizeHint());
    frame.show();
    // The double blank makes this a name that validation refuses, so the picture shows the widget
    // with a rejected input.
    QTest::keyClicks(widget->field()->editor(), "Sales  EU");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return grabbed(&frame);
}

} // namespace profiles_manager_test

using namespace profiles_manager_test;

class ProfilesManagerWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_config = makeProfileManagerTestConfig(QStringLiteral("profiles_manager_widget"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillmere Console"));
    }
    // Runs before every test function. Starting from no profiles keeps names and order fixed,
    // whatever the previous test added, renamed or deleted.
    void init()
    {
        deleteEveryProfile(m_config.get());
        m_config->getOrCreateProfile("Sales")->setActive(true);
        m_config->getOrCreateProfile("Support")->setActive(true);
        m_config->getOrCreateProfile("Archive")->setActive(false);
    }
    void cleanupTestCase() { m_config.reset(); }

    void listFollowsTheProfiles()
    {
        // The window takes ownership of the needs object. The guarded pointer turns null when that
        // object is destroyed, which the last check of this test relies on.
        QPointer<RecordingProfileManagerNeeds> needs = new RecordingProfileManagerNeeds;
        auto window = std::make_unique<ProfilesManagerWidgetImpl>(needs, nullptr);
        QCOMPARE(needs->parent(), window.get());
        QCOMPARE(window->windowTitle(), "Profiles - Quillmere Console");
        ProfileListWidget* list = window->list();
        QCOMPARE(rowNames(list), QStringList({"Sales", "Support", "Archive"}));

        m_config->getOrCreateProfile("New");
        QCOMPARE(rowNames(list), QStringList({"Sales", "Support", "Archive", "New"}));
        m_config->deleteProfile("Support");
        QCOMPARE(rowNames(list), QStringList({"Sales", "Archive", "New"}));
        // A renamed profile keeps its place: "Old" stands where "Archive" stood, between "Sales"
        // and "New".
        m_config->renameProfile("Archive", "Old");
        QCOMPARE(rowNames(list), QStringList({"Sales", "Old", "New"}));
        // Rows that were removed with a deferred delete are destroyed now, so the search below
        // finds living rows only and index 1 is "Old".
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto* renamed = list->findChildren<ProfileItemWidget*>().at(1);
        // The row's menu is its child and goes with it.
        auto* menu = new ProfileItemContextMenu(needs, renamed->profileName(), renamed);
        bool titled = false;
        for (const MLabel* label : menu->findChildren<MLabel*>())
            titled = titled || label->text() == "Profile: Old";
        QVERIFY(titled);

        window.reset();
        QVERIFY(needs.isNull());
    }

    void createButtonOpensTheCreateWidget()
    {
        ProfilesManagerWidgetImpl window(new RecordingProfileManagerNeeds, nullptr);
        window.show();
        // Counts over the whole application, because the create widgets need not be children of
        // the window. The zero checked first proves that no earlier test left one behind.
        const auto createWidgets = [] {
            int count = 0;
            for (QWidget* widget : QApplication::allWidgets())
                count += qobject_cast<CreateProfileWidget*>(widget) ? 1 : 0;
            return count;
        };
        QCOMPARE(createWidgets(), 0);
        emit window.createButton()->clicked();
        emit window.createButton()->clicked();
        // Each click opens a widget of its own; an open one is not reused.
        QCOMPARE(createWidgets(), 2);
    }

    void emptyListHasNoDivider()
    {
        deleteEveryProfile(m_config.get());
        MPalette palette;
        palette.setDarkPalette(QColor(0x808080));
        QWidget frame;
        new MPaletteWatcher(&palette, &frame);
        RecordingProfileManagerNeeds needs;
        auto* list = new ProfileListWidget(&needs, &frame);
        list->resize(200, 100);
        const QImage image = list->grab().toImage();
        // Walks down one column of the grabbed list. With no rows, every pixel must be plain
        // background, so a divider drawn without a row would be caught.
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(image.pixel(100, y), palette.bg(1).rgba());
    }

    void darkPaletteAndSeparator()
    {
        MPalette palette;
        palette.setDarkPalette(QColor(0x808080));
        ProfilesManagerWidgetImpl window(new RecordingProfileManagerNeeds, nullptr);
        new MPaletteWatcher(&palette, &window);
        window.resize(window.sizeHint());
        window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage image = window.grab().toImage();
        // Geometry is in logical units and the grabbed image in device pixels, so each coordinate
        // below is multiplied by this ratio.
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(image.pixel(2, 2), palette.bg(1).rgba());

        // The separator: two device pixels right above the list, at any ratio.
        const int top = int(window.scrollArea()->geometry().top() * ratio);
        const int x = int(window.width() / 2 * ratio);
        int thickness = 0;
        // Looks at the six device pixels just above the list and counts those that differ from the
        // background.
        for (int y = top - 6; y < top; ++y)
            thickness += image.pixel(x, y) != palette.bg(1).rgba() ? 1 : 0;
        QCOMPARE(thickness, 2);

        // A divider under each row: white at alpha 0x20 over the background.
        const ProfileItemWidget* row = window.list()->findChildren<ProfileItemWidget*>().first();
        const QImage list = window.list()->grab().toImage();
        const int bottom = int(row->geometry().bottom() * ratio);
        int lighter = 0;
        for (int y = bottom - 2; y <= bottom + 2; ++y)
            lighter += list.pixelColor(int(4 * ratio), y).lightness() > palette.bg(1).lightness();
        QCOMPARE(lighter, 1);
        QCOMPARE(palette.separator().rgba(), 0x20FFFFFFu);

        // The same checks at ratio 2, in a child process.
        if (!isChildTestRun()) {
            // The child runs this same function, so the name in the string must follow the
            // function's name. The child takes the other branch, which stops the recursion and
            // confirms that the scale factor really took effect.
            const ChildTestRun run =
                runTestFunctionInChild(QStringLiteral("darkPaletteAndSeparator"),
                                       {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        } else {
            QCOMPARE(ratio, 2.0);
        }
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void windowPictures()
    {
        // Returns a description of what went wrong, empty on success. The test fails only on that;
        // the look of the picture is not compared with anything.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("windowPictures"), QStringLiteral("profile_manager.png"),
            [] { return lightAndDarkSheet(&windowImage); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void createWidgetPictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("createWidgetPictures"), QStringLiteral("profile_create.png"),
            [] { return lightAndDarkSheet(&createWidgetImage); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(ProfilesManagerWidgetTest)
#include "tst_profiles_manager_widget.moc"
