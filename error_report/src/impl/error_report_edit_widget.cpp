/*
 * Shows a report in an editable plain-text field under a heading and lets the user save or copy
 * what the field holds at that moment. Both buttons read through text(), so the file and the
 * clipboard carry the same edits. Saving goes from the proposed path through the save dialog to a
 * temporary file that replaces the target on commit. A failed open, write or commit ends in a
 * message box. The save dialog sits behind a virtual method, so a subclass can supply a path
 * without opening it.
 */
#include "impl/error_report_edit_widget.h"

#include "error_report_texts.h"
#include "impl/heading_html_template.h"

#include "application_logger.h"
#include "graphics/dpi_info.h"
#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "mbutton/m_button.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>

namespace error_report_impl {

ErrorReportEditWidget::ErrorReportEditWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    m_headerLabel = new QLabel(this);
    m_headerLabel->setTextFormat(Qt::RichText);
    m_headerLabel->setWordWrap(true);
    // The label renders rich text, so both texts are escaped first: a "<" or "&" in a translation
    // would otherwise be read as markup.
    m_headerLabel->setText(headingHtmlTemplate().arg(
        QStringLiteral("3"), ErrorReportTexts::technicalInformation().toHtmlEscaped(),
        ErrorReportTexts::leaveBlankHint().toHtmlEscaped(),
        MPalette::forObject(this)->red().name()));

    m_textEdit = new QTextEdit(this);
    // Formatted text pasted in arrives as plain text, so nothing is shown that text() would lose.
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_textEdit));
    m_textEdit->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_textEdit));
    m_textEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    // A tab is as wide as four blanks of the field's own font: 28 pixels when a blank takes 7.
    m_textEdit->setTabStopDistance(4 *
                                   m_textEdit->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    m_textEdit->setPlainText(text);

    m_saveButton = new MButton(Glyphs::saveFile(), ErrorReportTexts::saveAs(), this);
    m_saveButton->setToolTip(ErrorReportTexts::saveAs());
    m_copyButton = new MButton(Glyphs::paperClip(), ErrorReportTexts::copyToClipboard(), this);
    m_copyButton->setToolTip(ErrorReportTexts::copyToClipboard());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaled(12));
    layout->addWidget(m_headerLabel);
    // The stretch of 1 gives all spare height to the text field.
    layout->addWidget(m_textEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setAlignment(Qt::AlignRight);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    layout->addLayout(buttons);

    connect(m_saveButton, &MButton::clicked, this, &ErrorReportEditWidget::onSaveAsButtonClicked);
    connect(m_copyButton, &MButton::clicked, this, &ErrorReportEditWidget::copyToClipboard);
}

QString ErrorReportEditWidget::text() const
{
    // The field keeps paragraphs, not line-end characters, so "a\r\nb" set in the constructor
    // comes back as "a\nb".
    return m_textEdit->toPlainText();
}

void ErrorReportEditWidget::setHeaderVisible(bool visible)
{
    m_headerLabel->setVisible(visible);
}

QString ErrorReportEditWidget::proposedSavePath()
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                                    QLatin1Char('/') +
                                    ApplicationLogger::instance()->newCrashReportFileName());
}

QString ErrorReportEditWidget::askSaveFileName(const QString& proposedPath)
{
    return QFileDialog::getSaveFileName(this, ErrorReportTexts::saveErrorReport(), proposedPath,
                                        ErrorReportTexts::textFiles() +
                                            QLatin1String(" (*.log *.txt)"));
}

void ErrorReportEditWidget::onSaveAsButtonClicked()
{
    // An empty path means the user cancelled: nothing is written and no message appears.
    const QString path = askSaveFileName(proposedSavePath());
    if (path.isEmpty())
        return;
    // Written aside and moved over the target, so a failed write leaves an
    // existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().nospace() << "Can't open file for write: " << path;
        showSaveFailed(path);
        return;
    }
    // A report tells a lot about the machine: private like the crash reports,
    // from before its first byte (the rename keeps the mode).
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray content = text().toUtf8();
    // A short write stops before commit(), and the destructor of QSaveFile then discards the
    // temporary file. commit() is checked too, because some errors show only when the data is
    // flushed or the file renamed.
    if (file.write(content) != content.size() || !file.commit()) {
        qDebug().nospace() << "Can't write file: " << path;
        showSaveFailed(path);
        return;
    }
}

void ErrorReportEditWidget::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(text(), QClipboard::Clipboard);
}

void ErrorReportEditWidget::showSaveFailed(const QString& path)
{
    // Window-modal, without a nested event loop of its own.
    auto* box =
        new QMessageBox(QMessageBox::Warning, ErrorReportTexts::saveErrorReport(),
                        ErrorReportTexts::cannotSaveFile().arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok, this);
    // The message holds a path, and a folder named like "<b>" must not be taken for markup.
    box->setTextFormat(Qt::PlainText);
    // open() returns at once, so the box has to outlive this function. It deletes itself when
    // closed, or goes with its parent if that is destroyed first.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace error_report_impl

#include "moc_error_report_edit_widget.cpp"
