#include "impl/mail_to_operator_action.h"

#include "impl/operator_table_model.h"
#include "impl/selected_operator.h"
#include "operator_list_view_texts.h"

#include "operator.h"

#include "links/link_opener.h"
#include "text/plain_tool_tip.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QUrl>

namespace operator_list_view_impl {

MailToOperatorAction::MailToOperatorAction(QAbstractItemView* tableView, QObject* parent)
    : QAction(OperatorListViewTexts::mailTo(), parent)
    , m_tableView(tableView)
{
    connect(this, &QAction::triggered, this, &MailToOperatorAction::openMail);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MailToOperatorAction::updateState);
    // A reset empties the selection without a word when the operator is no
    // longer listed; the state must not keep offering to write to them.
    connect(m_tableView->model(), &QAbstractItemModel::modelReset, this,
            &MailToOperatorAction::updateState);
    connect(m_tableView, &QAbstractItemView::clicked, this, &MailToOperatorAction::onTableClicked);
    updateState();
}

void MailToOperatorAction::updateState()
{
    setEnabled(false);
    setText(OperatorListViewTexts::mailTo());
    const Operator* anOperator = selectedOperator(m_tableView);
    if (!anOperator) {
        setToolTip(OperatorListViewTexts::selectAnOperatorFirst());
        return;
    }
    if (anOperator->email().isEmpty()) {
        setToolTip(plainToolTip(
            OperatorListViewTexts::operatorDoesntHaveEmailAddress().arg(anOperator->nickName())));
        return;
    }
    setToolTip(plainToolTip(OperatorListViewTexts::writeEMailTo().arg(anOperator->nickName())));
    setEnabled(true);
}

void MailToOperatorAction::openMail()
{
    const Operator* anOperator = selectedOperator(m_tableView);
    if (!anOperator || anOperator->email().isEmpty())
        return;
    // The address is the path as it is: a "?" or "&" the server sent cannot
    // add headers or a body to the message.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(anOperator->email(), QUrl::DecodedMode);
    LinkOpener::open(url);
}

void MailToOperatorAction::onTableClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != OperatorTableModel::EmailAddressColumn)
        return;
    if (index.data(Qt::DisplayRole).toString().isEmpty())
        return;
    openMail();
}

} // namespace operator_list_view_impl
