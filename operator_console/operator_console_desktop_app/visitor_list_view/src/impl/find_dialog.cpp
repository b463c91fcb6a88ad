/*
 * Asks for a phrase to search for and keeps the history of earlier ones. Each showing reads the
 * phrases from disk into m_phrases and from there into the combo box. Pressing Find moves the
 * phrase to the front, saves the list, refills the box and only then emits findPressed(), after
 * which the receiver can read findText() and isCaseSensitive(). The dialog stays open, so the
 * search can be repeated.
 */
#include "impl/find_dialog.h"

#include "impl/visitor_list_view_texts.h"

#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"
#include "misc/file_util.h"
#include "palette_watcher/m_palette_watcher.h"
#include "widget_util/widget_util.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QVBoxLayout>

namespace visitor_list_view_impl {

namespace {

QString paddedButtonText(const QString& text)
{
    return QStringLiteral("  %1  ").arg(text);
}

// The phrases are what the operator looked for among visitors: the user's alone.
constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent)
    , m_findTextComboBox(new MComboBox(this))
    , m_findButton(new MButton(paddedButtonText(VisitorListViewTexts::find()), this))
    , m_cancelButton(new MButton(paddedButtonText(VisitorListViewTexts::cancel()), this))
    , m_caseSensitiveCheckBox(new MCheckBox(VisitorListViewTexts::caseSensitive(), this))
{
    new MPaletteWatcher(this);
    setWindowFlags(WidgetUtil::dialogWindowFlags());

    m_findTextComboBox->setEditable(true);
    m_findButton->setDefault(true);
    // The box starts empty, and there is nothing to search for until onTextChanged() sees some
    // text.
    m_findButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addSpacing(20);
    buttons->addWidget(m_findButton);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(20);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(VisitorListViewTexts::findWhat(), this));
    layout->addWidget(m_findTextComboBox);
    layout->addSpacing(10);
    layout->addWidget(m_caseSensitiveCheckBox);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    layout->setContentsMargins(10, 10, 10, 10);

    connect(m_findButton, &MButton::clicked, this, &FindDialog::onFindPressed);
    connect(m_cancelButton, &MButton::clicked, this, &FindDialog::reject);
    connect(m_findTextComboBox, &MComboBox::editTextChanged, this, &FindDialog::onTextChanged);

    setWindowTitle(VisitorListViewTexts::findEllipsis());
    // Its size is known before the first showing, which centres it.
    adjustSize();
}

QString FindDialog::findText() const
{
    return m_findTextComboBox->currentText();
}

bool FindDialog::isCaseSensitive() const
{
    return m_caseSensitiveCheckBox->isChecked();
}

// Whatever was typed but not searched for is dropped here, since refilling the box puts the newest
// saved phrase in its place.
void FindDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_findTextComboBox->setFocus(Qt::OtherFocusReason);
    // Another list of this user may have searched since the last showing.
    loadSavedPhrases();
    fillComboBox();
}

void FindDialog::onTextChanged(const QString& text)
{
    m_findButton->setEnabled(!text.isEmpty());
}

void FindDialog::onFindPressed()
{
    const QString text = m_findTextComboBox->currentText();
    // Removing the phrase first keeps it from appearing twice: searching for "b" with "a", "b"
    // saved gives "b", "a". The comparison is exact, so "Lamp" and "lamp" are separate entries.
    m_phrases.removeAll(text);
    m_phrases.prepend(text);
    // The oldest phrases are at the end, so a 21st one pushes out the last.
    if (m_phrases.size() > maxSavedPhrases)
        m_phrases.resize(maxSavedPhrases);
    savePhrases();
    // The phrase just searched for is now first, so it is again the current text when the signal
    // goes out.
    fillComboBox();
    emit findPressed();
}

void FindDialog::fillComboBox()
{
    m_findTextComboBox->clear();
    m_findTextComboBox->insertItems(0, m_phrases);
    // Called directly so that the button matches the box after a refill, including an empty
    // history, without relying on a change signal.
    onTextChanged(m_findTextComboBox->currentText());
}

QString FindDialog::savedPhrasesFilePath()
{
    const QString folder = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QStringLiteral("saved_search_phrases"));
    // A failure is only logged and the path is returned all the same. Saving then reports its own
    // error if the file cannot be created.
    if (!FileUtil::makePrivateDir(folder))
        qCritical().noquote() << "Cannot create folder for user saved search phrases:" << folder;
    return QStringLiteral("%1/%2").arg(folder, QStringLiteral("phrases.ssp"));
}

void FindDialog::loadSavedPhrases()
{
    // Cleared before anything can fail, so a missing or unreadable file leaves an empty history,
    // not the previous one.
    m_phrases.clear();
    QFile file(savedPhrasesFilePath());
    // Normal before the first search, so nothing is logged.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical().noquote() << QStringLiteral(
                                     "Cannot open user saved search phrases file: %1; error: %2")
                                     .arg(file.fileName(), file.errorString());
        return;
    }
    // Text mode takes CR LF and LF alike.
    QTextStream stream(&file);
    QString line;
    // One phrase per line, newest first. A list longer than the limit is taken whole and shortened
    // at the next search.
    while (stream.readLineInto(&line))
        m_phrases.append(line);
}

void FindDialog::savePhrases() const
{
    // A crash halfway keeps the old history rather than half of the new one.
    QSaveFile file(savedPhrasesFilePath());
    // The line ends are written out and the file is opened without text mode, so they are the same
    // on every platform. "lamp" and "bulb" make 12 bytes, the count that write() must confirm.
    QByteArray content;
    for (const QString& phrase : m_phrases)
        content += phrase.toUtf8() + "\r\n";
    // Set on the new file before it takes the old one's place, so it is never readable by others.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(privateFile) ||
        file.write(content) != content.size() || !file.commit()) {
        // Reached when any step fails. Without a successful commit the old file stays in place,
        // and the new phrase lives on only in memory until the next showing reads the file again.
        qCritical().noquote() << QStringLiteral(
                                     "Cannot create user saved search phrases file: %1; error: %2")
                                     .arg(file.fileName(), file.errorString());
    }
}

} // namespace visitor_list_view_impl

#include "moc_find_dialog.cpp"
