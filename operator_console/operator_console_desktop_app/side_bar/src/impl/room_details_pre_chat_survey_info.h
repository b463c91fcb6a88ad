#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace side_bar_impl {

class RoomDetailsTextLabel;

// The visitor's section of the room details: the pre-chat answers and other
// details the server sent, the custom fields, the page the chat was called
// from and the page the visitor is on. Keys and links come as markup built by
// the page; field values come as they were sent and are escaped here.
class RoomDetailsPreChatSurveyInfo : public QWidget
{
public:
    // (key markup, value as sent)
    using Fields = QList<QPair<QString, QString>>;

    explicit RoomDetailsPreChatSurveyInfo(QWidget* parent = nullptr);

    void setPreChatFields(const Fields& fields);
    // A line that reads the same as a pre-chat line is left out.
    void setCustomFields(const Fields& fields);
    void setCalledFrom(const QString& html);
    void setCurrentPage(const QString& html);
    void clear();
    // The plain text of each pre-chat line, then of the called-from and the
    // current-page line when not empty, each followed by "\n".
    QString text() const;

    const QList<RoomDetailsTextLabel*>& preChatLines() const { return m_preChatLines; }
    const QList<RoomDetailsTextLabel*>& customLines() const { return m_customLines; }
    RoomDetailsTextLabel* calledFromLabel() const { return m_calledFromLabel; }
    RoomDetailsTextLabel* currentPageLabel() const { return m_currentPageLabel; }

private:
    RoomDetailsTextLabel* createLine(const QPair<QString, QString>& field);
    // Hidden now, deleted later: a line's own menu may be open over it.
    static void dropLines(QList<RoomDetailsTextLabel*>& lines);
    void updateVisibility();

    QVBoxLayout* m_preChatLayout;
    QVBoxLayout* m_customLayout;
    RoomDetailsTextLabel* m_calledFromLabel;
    RoomDetailsTextLabel* m_currentPageLabel;
    QList<RoomDetailsTextLabel*> m_preChatLines;
    QList<RoomDetailsTextLabel*> m_customLines;
};

} // namespace side_bar_impl
