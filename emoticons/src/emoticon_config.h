#pragma once

#include <QObject>

// The process-wide choice of where emoticon pictures come from. Only the SVG
// files exist (source 0); the change signal is the hook by which another
// source would make the renderer forget its pictures.
class EmoticonConfig : public QObject
{
    Q_OBJECT

public:
    static EmoticonConfig* instance();

    int emoticonsSource() const;

signals:
    void emoticonsSourceChanged();

private:
    EmoticonConfig() = default;

    int m_emoticonsSource = 0;
};
