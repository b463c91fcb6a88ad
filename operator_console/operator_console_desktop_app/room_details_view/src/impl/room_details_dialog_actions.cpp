/*
 * Carries out copying, selecting and saving for the room details page. The four actions all lead
 * to one slot, which tells them apart by sender. A save builds a proposed path from the page's
 * room and today's local date, lets the operator choose in a file dialog, and writes the browser's
 * plain text to the chosen file.
 */
#include "impl/room_details_dialog_actions.h"

#include "impl/room_details_dialog_texts.h"

#include "model.h"
#include "operator.h"
#include "operator_pool.h"
#include "room.h"
#include "view_context.h"

#include "time/clock.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextCursor>

#include <utility>

namespace room_details_dialog {

// The browser is the parent of this object, which in turn is the parent of the actions, so all of
// them go with the browser. The room callback is kept and called later, so whatever it captures
// has to live as long.
Actions::Actions(ViewContext* viewContext, QTextBrowser* browser, RoomOfPage roomOfPage)
    : QObject(browser)
    , m_viewContext(viewContext)
    , m_browser(browser)
    , m_roomOfPage(std::move(roomOfPage))
    , m_copyRoomDetails(new QAction(RoomDetailsDialogTexts::copyRoomDetailsToClipboard(), this))
    , m_saveRoomDetails(new QAction(RoomDetailsDialogTexts::saveRoomDetailsAs(), this))
    , m_selectAll(new QAction(RoomDetailsDialogTexts::selectAll(), this))
    , m_copySelectedText(new QAction(RoomDetailsDialogTexts::copySelectedTextToClipboard(), this))
{
    for (QAction* action : {m_copyRoomDetails, m_saveRoomDetails, m_selectAll, m_copySelectedText})
        connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
}

// Each piece gets its own arg() before it is appended, so a "%1" inside a room or operator name is
// never taken for a placeholder.
QString Actions::defaultFileName(const Model* model, const Room* room, const QDate& today)
{
    QString name =
        RoomDetailsDialogTexts::roomDetailsOf().arg(today.toString(QStringLiteral("dd-MM-yyyy")));
    if (!room)
        return name;
    name += RoomDetailsDialogTexts::visitorTitle().arg(room->name());
    QString operators;
    for (const RoomTalker& talker : room->talkers()) {
        // Those who left stay in the room's list, offline.
        if (!talker.isOnline())
            continue;
        const Operator* anOperator =
            model->operatorPool()->findOperatorBySessionId(talker.sessionId());
        if (!anOperator)
            continue;
        if (!operators.isEmpty())
            operators += QStringLiteral(", ");
        operators += anOperator->fullName() + QStringLiteral(" (") + anOperator->nickName() +
                     QLatin1Char(')');
    }
    // With no online operator found in the pool, the operators part is left out altogether.
    if (!operators.isEmpty())
        name += RoomDetailsDialogTexts::operatorsTitle().arg(operators);
    return name;
}

// Replaces first, then strips the start, then cuts the length. For example "../a?" becomes ".._a_"
// and then "_a_".
QString Actions::safeFileName(const QString& name)
{
    // The file dialog reads quoted parts of its name field as names of their
    // own, "*" and "?" as a filter and a leading "~" as the home folder.
    static const QString readByTheDialog = QStringLiteral("/\\\"*?");
    QString safe = name;
    for (QChar& c : safe) {
        if (readByTheDialog.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    qsizetype lead = 0;
    while (lead < safe.size() &&
           (safe.at(lead) == QLatin1Char('.') || safe.at(lead) == QLatin1Char('~')))
        ++lead;
    safe.remove(0, lead);
    // Folders take names of at most 255 bytes, and the file dialog silently
    // refuses a longer one; room for an extension stays.
    constexpr qsizetype maxUtf8Bytes = 200;
    // Counts UTF-8 bytes per character and cuts before the one that would pass the limit. With 101
    // Cyrillic letters of 2 bytes, the last would make 202, so 100 letters remain. A surrogate
    // pair counts as one character of 4 bytes and is never split.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        const bool pair = safe.at(i).isHighSurrogate() && i + 1 < safe.size();
        const char32_t code = pair ? QChar::surrogateToUcs4(safe.at(i), safe.at(i + 1))
                                   : char32_t(safe.at(i).unicode());
        bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes > maxUtf8Bytes)
            return safe.left(i);
        if (pair)
            ++i;
    }
    return safe;
}

QString Actions::proposedPath(const Model* model, const Room* room, const QDate& today)
{
    // The two-argument arg() fills both places in one pass, so a "%2" in the folder's name stays
    // as it is.
    return QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
        safeFileName(defaultFileName(model, room, today)));
}

bool Actions::saveText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Expects bare line feeds, as toPlainText() gives them; a text that already has CR LF would
    // get a second CR.
    const QByteArray bytes = text.toUtf8().replace("\n", "\r\n");
    // After a short write commit() is not reached, and QSaveFile drops what it wrote aside.
    return file.write(bytes) == bytes.size() && file.commit();
}

// Works only as a slot: called directly, sender() is null and no branch matches.
void Actions::onActionTriggered()
{
    const QObject* action = sender();
    if (action == m_copyRoomDetails) {
        QGuiApplication::clipboard()->setText(m_browser->toPlainText(), QClipboard::Clipboard);
    } else if (action == m_selectAll) {
        m_browser->selectAll();
    } else if (action == m_copySelectedText) {
        const QString text = m_browser->textCursor().selectedText();
        // With nothing selected the clipboard keeps what it had.
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    } else if (action == m_saveRoomDetails) {
        saveRoomDetails();
    }
}

void Actions::saveRoomDetails()
{
    const QString proposed = proposedPath(m_viewContext->model(), m_roomOfPage(),
                                          Clock::currentDateTimeUtc().toLocalTime().date());
    // The dialog runs an event loop of its own: the page may be gone after it.
    const QPointer<Actions> self(this);
    const QString path =
        QFileDialog::getSaveFileName(m_browser, RoomDetailsDialogTexts::saveFile(), proposed,
                                     RoomDetailsDialogTexts::textFilesTxt());
    // The path is empty when the operator cancels. The check of self has to come before m_browser
    // is used. The text is read only now, so it includes updates made while the dialog was open.
    if (path.isEmpty() || !self)
        return;
    if (!saveText(path, m_browser->toPlainText())) {
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(),
                             RoomDetailsDialogTexts::fileCannotBeSaved(), QMessageBox::Ok);
    }
}

} // namespace room_details_dialog

#include "moc_room_details_dialog_actions.cpp"
