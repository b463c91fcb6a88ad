#pragma once

#include <QDialog>
#include <QStringList>

class MButton;
class MCheckBox;
class MComboBox;

namespace visitor_list_view_impl {

// The modeless window in which the operator enters what to look for in the
// visitor list. It offers the recently searched phrases, newest first, from a
// file that every profile of the user shares.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(QWidget* parent);

    QString findText() const;
    bool isCaseSensitive() const;

    // Its folder is made when missing and kept private to the user.
    static QString savedPhrasesFilePath();
    static constexpr int maxSavedPhrases = 20;

    MComboBox* findTextComboBox() const { return m_findTextComboBox; }
    MButton* findButton() const { return m_findButton; }
    MCheckBox* caseSensitiveCheckBox() const { return m_caseSensitiveCheckBox; }

signals:
    void findPressed();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onTextChanged(const QString& text);
    void onFindPressed();

private:
    void loadSavedPhrases();
    void savePhrases() const;
    void fillComboBox();

    MComboBox* m_findTextComboBox;
    MButton* m_findButton;
    MButton* m_cancelButton;
    MCheckBox* m_caseSensitiveCheckBox;
    QStringList m_phrases;
};

} // namespace visitor_list_view_impl
