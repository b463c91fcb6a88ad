#pragma once

#include <QList>
#include <QString>

#include <functional>

class CannedResponse;
class QLineEdit;
class QTextEdit;
class QWidget;
class ViewContext;

namespace canned_responses_view_impl {

// What the create and the update form share: their fields, their layout and
// when they may save. Texts are plain: what the field shows is what is saved.
namespace CannedResponseForm {

// The stored title as the operator edits it: "[path]title", or the title alone.
QString editableTitle(const CannedResponse& response);

QLineEdit* createTitleField(QWidget* form);
QTextEdit* createTextField(QWidget* form);

// Title label and field, text label and field, and the buttons centred below.
void layOut(QWidget* form, QLineEdit* titleField, QTextEdit* textField,
            const QList<QWidget*>& buttons, int buttonSpacing);

// Online, and neither field empty (blanks count as text).
bool canSave(const ViewContext* viewContext, const QLineEdit* titleField,
             const QTextEdit* textField);

// Runs `update` on every change of the connection's state, while `form` lives.
void followNetworkState(QWidget* form, const ViewContext* viewContext,
                        const std::function<void()>& update);

} // namespace CannedResponseForm

} // namespace canned_responses_view_impl
