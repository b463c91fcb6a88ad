/*
 * Builds the context menu of the message list and carries out its copy and save commands. The
 * constructor does all the building: it finds the message under the pointer, adds the entries that
 * fit its text, sender, image and link, then adds those for the whole chat. Entries run later,
 * when a model event may already have replaced the widget, so they hold copied values or a
 * QPointer and not the message widget. Saving a picture runs a file dialog and remembers the
 * chosen folder for the next time.
 */
#include "impl/text_message_widgets_context_menu.h"

#include "impl/my_operator_text_message_actions.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widget_data.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_selection_engine.h"
#include "text_message_pane_texts.h"

#include "main_window.h"
#include "main_window_actions.h"
#include "model.h"
#include "view_context.h"

#include "impl/settings_access.h"

#include "html_util/html_util.h"
#include "icons/glyphs.h"
#include "links/link_opener.h"
#include "maction/m_action.h"
#include "message_box/m_message_box.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "tool_widget/tool_widget.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace text_message_pane_impl {

using application_config_core_impl::readSettingsValue;
using application_config_core_impl::writeSettingsValue;

namespace {

// Application-wide: every profile starts in the folder of the last saved picture.
const QString saveImageFolderGroup = QStringLiteral("text_message_pane");
// The stored value is the folder alone, without the file name.
const QString saveImageFolderKey = QStringLiteral("save_image_absolute_path");

// Being static inside the function, the chooser is built on first use, whatever the start-up order
// of other statics. While none is set, saveImageAs runs the dialog itself.
TextMessageWidgetsContextMenu::FileChooser& fileChooser()
{
    static TextMessageWidgetsContextMenu::FileChooser chooser;
    return chooser;
}

TextMessageWidgetsContextMenu::Clock& clock()
{
    static TextMessageWidgetsContextMenu::Clock clock;
    return clock;
}

QString runFileDialog(QFileDialog& dialog)
{
    // An empty path stands for a cancelled dialog; saveImageAs stops on it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

void TextMessageWidgetsContextMenu::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void TextMessageWidgetsContextMenu::setClock(Clock clock)
{
    // The parameter hides the function of the same name, hence the namespace in front.
    text_message_pane_impl::clock() = std::move(clock);
}

TextMessageWidgetsContextMenu::TextMessageWidgetsContextMenu(qint64 roomId,
                                                             ViewContext* viewContext,
                                                             TextMessageWidgets* textMessageWidgets,
                                                             const QPoint& point)
    : MMenu(textMessageWidgets)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_textMessageWidgets(textMessageWidgets)
{
    // The point is in the list's coordinates. This section comes first, and it may add nothing
    // when the point lies outside every bubble; the check below then leaves out the separator.
    addMessageSection(point);

    if (!actions().isEmpty())
        addSection();
    // The chat text is gathered when the entry is chosen, so it includes messages that came while
    // the menu was open.
    addEntry(Glyphs::copyText(), TextMessagePaneTexts::copyChatText(),
             [list = QPointer<TextMessageWidgets>(textMessageWidgets)] {
                 if (list)
                     copyText(chatText(list));
             });
    // This looks at every message, not just the one under the pointer. If that one has a selection
    // too, the menu gets two entries: the earlier copies its part alone, this one what the engine
    // has selected.
    bool anySelection = false;
    for (const TextMessageWidget* widget : textMessageWidgets->textMessageWidgets())
        anySelection = anySelection || widget->hasSelection();
    if (anySelection) {
        // The engine's own Copy, as Ctrl+C in the list would run it.
        addEntry(Glyphs::copySelection(), TextMessagePaneTexts::copySelection(),
                 [list = QPointer<TextMessageWidgets>(textMessageWidgets)] {
                     if (list)
                         list->selectionEngine()->copy();
                 });
    }
}

MAction* TextMessageWidgetsContextMenu::addEntry(const SvgIcon& icon, const QString& text,
                                                 std::function<void()> run)
{
    auto* action = new MAction(icon, text, this);
    // The action is also the context of the connection, so the callable and all it captured go
    // when the action does; the menu owns the action.
    connect(action, &QAction::triggered, action, std::move(run));
    addAction(action);
    return action;
}

void TextMessageWidgetsContextMenu::addMessageSection(const QPoint& point)
{
    const TextMessageWidget* hit = nullptr;
    QPoint inWidget;
    for (const TextMessageWidget* widget : m_textMessageWidgets->textMessageWidgets()) {
        const QRect row = m_textMessageWidgets->rowRect(widget);
        if (row.contains(point)) {
            hit = widget;
            // Bubble, image and link are looked up in the widget's own coordinates: with a row at
            // (0, 120), the point (30, 150) becomes (30, 30).
            inWidget = point - row.topLeft();
            break;
        }
    }
    if (!hit)
        return;
    // A row can be wider than its bubble; a click beside the bubble gets no message entries.
    if (!hit->bubbleContains(inWidget))
        return;
    // This reference is good only while the menu is being built, so the entries below capture
    // copies of what they need.
    const TextMessageWidgetData& data = hit->data();

    addEntry(Glyphs::copyText(), TextMessagePaneTexts::copyMessageText(),
             [text = hit->text()] { copyText(text); });
    if (const QString selected = hit->selectedText(); !selected.isEmpty()) {
        addEntry(Glyphs::copySelection(), TextMessagePaneTexts::copySelection(),
                 [selected] { copyText(selected); });
    }
    // File-transfer notices carry their sender's look, so the look alone would let them through;
    // their text is generated markup, not something a person typed.
    if ((data.m_look == TextMessageWidgetLook::Operator ||
         data.m_look == TextMessageWidgetLook::Visitor) &&
        !data.m_hasFileTransferLinks) {
        addEntry(Glyphs::saveFile(), TextMessagePaneTexts::saveThisMessageAsCannedResponse(),
                 [context = QPointer<ViewContext>(m_viewContext), text = data.m_text] {
                     if (!context)
                         return;
                     // Without main window actions only this step is skipped; the request below is
                     // still sent.
                     if (MainWindowActions* actions = context->mainWindowActions())
                         actions->showCannedResponsesAction()->trigger();
                     emit context->createCannedResponseRequested(QString(), text);
                 });
    }
    // Before the console state is loaded the own number is only the default,
    // which system notes carry too.
    const Model* model = m_viewContext->model();
    // A visitor's message is ruled out by its look, even if its number equals the own one.
    const bool own = model->isOperatorConsoleStateLoaded() &&
                     (data.m_look == TextMessageWidgetLook::System ||
                      data.m_look == TextMessageWidgetLook::Operator) &&
                     data.m_senderNumber == model->myOperatorNumber();
    if (own) {
        addAction(new MyOperatorTextMessageEditAction(m_viewContext, m_roomId, data.m_textMessageId,
                                                      this));
        addAction(new MyOperatorTextMessageDeleteAction(m_viewContext, m_roomId,
                                                        data.m_textMessageId, this));
    }

    // Image and link are tested separately, so a linked image gets both sections.
    if (const QImage image = hit->imageAt(inWidget); !image.isNull()) {
        addSection();
        addEntry(Glyphs::copyImage(), TextMessagePaneTexts::copyImage(),
                 [image] { QGuiApplication::clipboard()->setImage(image); });
        addEntry(Glyphs::saveFile(), TextMessagePaneTexts::saveImageAs(),
                 [image, context = QPointer<ViewContext>(m_viewContext)] {
                     saveImageAs(image, context);
                 });
    }

    if (const QString link = hit->anchorAt(inWidget); !link.isEmpty()) {
        addSection();
        addEntry(Glyphs::copyHyperlink(), TextMessagePaneTexts::copyLinkAddress(),
                 [link] { copyText(link); });
        addEntry(Glyphs::openHyperlink(), TextMessagePaneTexts::openLink(),
                 [link] { LinkOpener::open(QUrl(link, QUrl::TolerantMode)); });
    }
}

QString TextMessageWidgetsContextMenu::chatText(const TextMessageWidgets* textMessageWidgets)
{
    QString text;
    for (const TextMessageWidget* widget : textMessageWidgets->textMessageWidgets()) {
        // The separator goes before each message but the first. Two messages give header, line
        // break, text, an empty line, then header, line break, text.
        if (!text.isEmpty())
            text += QLatin1String("\r\n\r\n");
        text += widget->data().headerLine() + QLatin1String("\r\n") + widget->text();
    }
    return text;
}

void TextMessageWidgetsContextMenu::saveImageAs(const QImage& image, ViewContext* viewContext)
{
    // The first call fetches the stored clock, the second runs it.
    const QDateTime now = clock() ? clock()() : QDateTime::currentDateTime();
    // Hyphens stand in for the colons of the time, which Windows does not allow in file names:
    // 14:07:09 becomes 14-07-09.
    const QString stamp = QLocale().toString(now, QStringLiteral("dd-MM-yyyy hh-mm-ss"));
    QString startFolder = readSettingsValue(saveImageFolderGroup, saveImageFolderKey, QString());
    // The remembered folder may have been removed since, or its drive unplugged; the download
    // folder then takes its place.
    if (startFolder.isEmpty() || !QFileInfo(startFolder).isDir())
        startFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);

    QFileDialog dialog(nullptr, TextMessagePaneTexts::saveImageAs());
    // Without a parent the dialog would not know the window's palette.
    new MPaletteWatcher(MPalette::forObject(viewContext->mainWindow()), &dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setFilter(QDir::AllEntries | QDir::AllDirs | QDir::Writable | QDir::NoDotAndDotDot);
    dialog.setDirectory(startFolder);
    dialog.selectFile(QStringLiteral("image-") + stamp + QStringLiteral(".png"));
    // Qt drops the leading dot of the suffix, so "cat" becomes "cat.png" with a single dot.
    dialog.setDefaultSuffix(QStringLiteral(".png"));
    dialog.setMimeTypeFilters({QStringLiteral("image/png")});
    // The dialog runs its own event loop: the context may go meanwhile.
    const QPointer<ViewContext> context(viewContext);
    // A chooser that was set receives the fully prepared dialog, with its folder and suggested
    // name.
    const QString path = fileChooser() ? fileChooser()(dialog) : runFileDialog(dialog);
    if (path.isEmpty())
        return;

    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. The chain stops
    // at the first failure, so a picture already at that path stays whole when encoding or writing
    // fails.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       image.save(&file, "png") && file.commit();
    if (!saved) {
        if (context && context->mainWindow()) {
            auto* box = new MMessageBox(context->mainWindow());
            box->setWindowTitle(TextMessagePaneTexts::saveImageAs());
            // The path is filled in before the escaping, so an ampersand or angle bracket in a
            // folder name shows as typed.
            box->setText(HtmlUtil::escape(
                TextMessagePaneTexts::cannotSaveImage().arg(QDir::toNativeSeparators(path))));
            ToolWidget::open(box, context->mainWindow());
        }
        return;
    }
    // Reached only after a successful save, so a folder that could not be written to is not
    // remembered.
    writeSettingsValue(saveImageFolderGroup, saveImageFolderKey, QFileInfo(path).absolutePath());
}

} // namespace text_message_pane_impl
