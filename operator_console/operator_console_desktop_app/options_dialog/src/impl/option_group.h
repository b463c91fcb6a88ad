#pragma once

#include <QList>
#include <QString>

class DpiInfo;
class MGroupBox;
class QLayout;
class QWidget;

namespace options_dialog_impl {

// The groups of the options pages share their look: the title stands between
// two blanks, and the controls start a little below it.
// A doubled ampersand in a title shows as one.
class OptionGroup
{
public:
    static MGroupBox* create(const QString& title, QWidget* parent);
    // The title as a group shows it, for groups of a class of their own.
    static QString title(const QString& text);
    // Gives the group its layout with the shared margins.
    static void setLayout(MGroupBox* group, QLayout* layout, const DpiInfo& dpi);
    // A group holding the widgets one below the other.
    static MGroupBox* createHolding(const QString& title, const QList<QWidget*>& widgets,
                                    QWidget* parent);
};

} // namespace options_dialog_impl
