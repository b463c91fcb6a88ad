/*
 * Draws two message boxes of the console, each in a light and a dark palette, and saves them as
 * one sheet. The two picture functions build a box and pass it to widgetImage, which shows, sizes
 * and grabs it; the sheet helpers take those functions as callbacks and supply the palettes. The
 * style and language set in initTestCase must be in place before the first box is built.
 */
#include "impl/restart_for_new_display_language_dialog.h"
#include "impl/show_profile_manager_message_box.h"

#include "internationalization/tr.h"
#include "mstyle/m_style.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QTest>

using operator_console_app_impl::RestartForNewDisplayLanguageDialog;
using operator_console_app_impl::ShowProfileManagerMessageBox;

namespace application_pictures_test {

QImage widgetImage(QWidget* widget, MPalette* palette, const QSize& size)
{
    new MPaletteWatcher(palette, widget);
    widget->setAutoFillBackground(true);
    widget->resize(size);
    widget->show();
    // No event loop runs here, so the layout requests that wait in the queue are delivered by
    // hand; without this the grab could show children at their old places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return widget->grab().toImage();
}

QImage restartPrompt(MPalette* palette)
{
    RestartForNewDisplayLanguageDialog prompt(nullptr);
    return widgetImage(&prompt, palette, QSize(420, 150));
}

QImage alreadyRunningBox(MPalette* palette)
{
    auto* box = new ShowProfileManagerMessageBox(nullptr);
    box->adjustSize();
    const QImage image = widgetImage(box, palette, box->sizeHint());
    // The box has no parent to free it, and the image no longer needs it.
    delete box;
    return image;
}

} // namespace application_pictures_test

using namespace application_pictures_test;

class ApplicationPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        Tr::setCurrentLanguageId(Tr::English);
    }

    // For a person to look at: light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("application_boxes.png"), [] {
                return oneAboveTheOther(lightAndDarkSheet(&restartPrompt),
                                        lightAndDarkSheet(&alreadyRunningBox));
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(ApplicationPicturesTest)
#include "tst_application_pictures.moc"
