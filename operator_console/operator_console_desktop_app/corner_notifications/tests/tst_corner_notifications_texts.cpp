/*
 * Checks that the corner notification texts are translated for each language in the shared data
 * rows, and that the icons render. A helper switches the shared current language, collects the
 * texts and returns to English, so the tests compare plain string lists and leave no other
 * language set for the next one.
 */
#include "corner_notifications_texts.h"
#include "display_languages.h"
#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "impl/corner_notification_icons.h"
#include "internationalization/tr.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

QStringList cornerNotificationsTextsIn(Tr::LanguageId language)
{
    using T = CornerNotificationsTexts;
    // Holds functions rather than strings, because each text must be looked up after the language
    // is switched. A text not listed here goes unchecked.
    const QList<std::function<const QString&()>> all = {
        T::newVisitor,       T::newVisitorsEnterTheSite, T::ipAddress, T::show,
        T::messageFrom,      T::systemMessage,           T::room,      T::incomingCall,
        T::visitorIsCalling, T::operatorCallFromRoom,    T::accept,    T::deny,
        T::operatorIsNow};
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    for (const auto& text : all)
        texts << text();
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

} // namespace

class CornerNotificationsTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryLanguage_data() { addDisplayLanguageRows(); }
    void everyTextInEveryLanguage()
    {
        QFETCH(int, language);
        const QStringList english = cornerNotificationsTextsIn(Tr::English);
        const QStringList texts = cornerNotificationsTextsIn(Tr::LanguageId(language));
        int differing = 0;
        for (int i = 0; i < texts.size(); ++i) {
            // The English text serves as the failure message, showing which entry is empty.
            QVERIFY2(!texts[i].isEmpty(), qPrintable(english[i]));
            // A translation that drops %1 leaves its argument nowhere to go.
            QCOMPARE(texts[i].contains(QLatin1String("%1")),
                     english[i].contains(QLatin1String("%1")));
            differing += texts[i] != english[i];
        }
        // One untranslated entry is enough to fail: 12 differing out of 13.
        if (language != Tr::English)
            QCOMPARE(differing, texts.size());
    }

    void languageWithoutTextsFallsBackToEnglish()
    {
        // Spanish must stay out of the data rows, as its texts equal the English ones.
        QCOMPARE(cornerNotificationsTextsIn(Tr::Spanish), cornerNotificationsTextsIn(Tr::English));
    }

    void everyIconDraws()
    {
        using corner_notifications_impl::CornerNotificationIcons;
        const CornerNotificationIcons& icons = CornerNotificationIcons::instance();
        for (const SvgIcon* icon :
             {&icons.newVisitor, &icons.message, &icons.operatorCall, &icons.operatorOnline,
              &icons.operatorOffline, &icons.operatorAway, &icons.visitor, &icons.file, &icons.info,
              &icons.offline, &icons.online}) {
            QVERIFY(!icon->isNull());
            const QImage image =
                icon->toImage(QSizeF(36, 36), DpiInfo(96, 96, 2.0), Qt::KeepAspectRatio);
            // 36 logical units at scale 2.0 give 72 pixels.
            QCOMPARE(image.size(), QSize(72, 72));
            // A drawing, not an empty square.
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128;
            }
            // For 72 x 72 that means more than 1036 mostly opaque pixels.
            QVERIFY(opaque > image.width() * image.height() / 5);
        }
    }
};

QTEST_MAIN(CornerNotificationsTextsTest)
#include "tst_corner_notifications_texts.moc"
