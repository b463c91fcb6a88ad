/*
 * Exercises the unsaved-changes mark of an options page through a small subclass that watches a
 * check box and a line edit. Changes made between beginLoading() and endLoading() must leave no
 * mark and send no signal. Outside that pair the first change sets the mark and emits
 * hasUnsavedChangesToggled, and later changes stay silent until endLoading() or
 * resetUnsavedChanges() clears the mark, which emits once more.
 */
#include "mcheck_box/m_check_box.h"
#include "options_widget/options_page.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// A page with one check box; load() sets it from a stored value, and
// adjustControls() enables the line edit only while it is checked.
class SoundPage : public OptionsPage
{
public:
    SoundPage()
        : OptionsPage(nullptr)
    {
        setTitle(QStringLiteral("Sounds"));
        setConfigSectionClassName(QStringLiteral("SoundConfig"));
        watchControls({checkBox, edit});
    }

    void load() override
    {
        checkBox->setChecked(stored);
        edit->setText(QStringLiteral("loaded"));
        adjustControls();
    }
    void save() override { stored = checkBox->isChecked(); }
    void adjustControls() override
    {
        ++adjustCount;
        edit->setEnabled(checkBox->isChecked());
    }

    MCheckBox* checkBox = new MCheckBox(QStringLiteral("Play sounds"), this);
    QLineEdit* edit = new QLineEdit(this);
    bool stored = true;
    int adjustCount = 0;
};

} // namespace

class OptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void changesDuringLoadDoNotMark()
    {
        SoundPage page;
        QSignalSpy spy(&page, &OptionsPage::hasUnsavedChangesToggled);
        page.beginLoading();
        page.load();
        // load() calls adjustControls() itself, so the count is taken after it. The box starts
        // unchecked and stored is true, so this load really changes both watched controls.
        const int adjustedByLoad = page.adjustCount;
        page.endLoading();
        QVERIFY(page.checkBox->isChecked());
        QCOMPARE(page.adjustCount, adjustedByLoad); // the watched changes did not adjust
        QVERIFY(!page.hasUnsavedChanges());
        QCOMPARE(spy.count(), 0);
    }

    void onlyTheFirstChangeEmits()
    {
        SoundPage page;
        QSignalSpy spy(&page, &OptionsPage::hasUnsavedChangesToggled);
        page.checkBox->setChecked(true);
        QVERIFY(page.hasUnsavedChanges());
        QVERIFY(page.edit->isEnabled());
        page.edit->setText(QStringLiteral("typed"));
        page.checkBox->setChecked(false);
        QVERIFY(!page.edit->isEnabled());
        // Three changes but one signal: the mark was already set when the text and the second
        // toggle came.
        QCOMPARE(spy.count(), 1);
    }

    void endLoadingOnAMarkedPageEmitsOnce()
    {
        SoundPage page;
        page.edit->setText(QStringLiteral("typed"));
        QVERIFY(page.hasUnsavedChanges());
        // Created after the mark is set, so the single signal it counts is the one for clearing
        // it.
        QSignalSpy spy(&page, &OptionsPage::hasUnsavedChangesToggled);
        page.beginLoading();
        page.load();
        page.endLoading();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!page.hasUnsavedChanges());
        page.beginLoading();
        page.endLoading();
        QCOMPARE(spy.count(), 1);
    }

    void resetAfterSavingClearsTheMark()
    {
        SoundPage page;
        // stored starts as true, so without this line the last check would pass even if save()
        // wrote nothing.
        page.stored = false;
        page.checkBox->setChecked(true);
        page.save();
        QSignalSpy spy(&page, &OptionsPage::hasUnsavedChangesToggled);
        page.resetUnsavedChanges();
        page.resetUnsavedChanges();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!page.hasUnsavedChanges());
        QVERIFY(page.stored);
    }

    void plainPageLoadsAndSavesWithoutEffect()
    {
        OptionsPage page(nullptr);
        QCOMPARE(page.saveMode(), int(OptionsPage::DefaultSaveMode));
        page.beginLoading();
        page.load();
        page.endLoading();
        page.adjustControls();
        page.save();
        QVERIFY(!page.hasUnsavedChanges());
        QVERIFY(page.icon().isNull());
    }
};

QTEST_MAIN(OptionsPageTest)
#include "tst_options_page.moc"
