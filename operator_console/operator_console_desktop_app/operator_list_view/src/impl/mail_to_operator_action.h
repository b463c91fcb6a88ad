#pragma once

#include <QAction>

class QAbstractItemView;
class QModelIndex;

namespace operator_list_view_impl {

// Opens the desktop's mail program with a message to the operator selected
// in the table; a click on an e-mail cell does the same.
class MailToOperatorAction : public QAction
{
    Q_OBJECT

public:
    MailToOperatorAction(QAbstractItemView* tableView, QObject* parent);

    void updateState();
    void openMail();

private:
    void onTableClicked(const QModelIndex& index);

    QAbstractItemView* m_tableView;
};

} // namespace operator_list_view_impl
