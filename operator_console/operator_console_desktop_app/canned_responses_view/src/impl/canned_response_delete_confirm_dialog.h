#pragma once

#include "message_box/m_message_box.h"

#include <QString>

class ViewContext;

namespace canned_responses_view_impl {

// Asks before one of the operator's responses is deleted; on Delete the
// request goes to the account web API and a progress box follows it.
class CannedResponseDeleteConfirmDialog : public MMessageBox
{
    Q_OBJECT

public:
    // `title` is shown as plain text under the question.
    CannedResponseDeleteConfirmDialog(ViewContext* viewContext, const QString& cannedResponseId,
                                      const QString& title, QWidget* parent);

private:
    void onDeleteClicked();

    ViewContext* m_viewContext;
    QString m_id;
};

} // namespace canned_responses_view_impl
