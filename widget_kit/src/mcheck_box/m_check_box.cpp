/*
 * Holds a two-state control together: a child figure keeps the checked state, while the box routes
 * input and lays out figure and label. Clicks from the watcher, the Space key and setChecked
 * follow one pattern: a group decides if there is one, radio mode goes through checkAsRadio, and
 * the other modes end directly in setCheckedWithNotify, which writes the figure and emits toggled.
 * Mode, label, alignment and margins all feed relayout, so code that changes one of them has to
 * call it afterwards.
 */
#include "mcheck_box/m_check_box.h"

#include "mcheck_box/impl/abstract_switch_figure.h"
#include "mcheck_box/m_check_boxes_group.h"
#include "mlabel/m_label.h"
#include "mlabel/mouse_click_watcher.h"

#include "graphics/dpi_info.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVariant>

using namespace mcheck_box_impl;

MCheckBox::MCheckBox(Mode mode, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
{
    // Focus comes by Tab and not by a click, so a mouse click does not bring up the frame drawn in
    // paintEvent.
    setFocusPolicy(Qt::TabFocus);
    createFigure();
    // A null text means no label, while an empty but non-null one still creates a label.
    if (!text.isNull()) {
        auto* label = new MLabel(text, this);
        label->setElided(true);
        m_label = label;
    }
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHighlightEnabled(true);
    connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &MCheckBox::onClicked);
    m_margins = DpiInfo(this).margins(2);
    relayout();
}

MCheckBox::MCheckBox(const QString& text, QWidget* parent)
    : MCheckBox(CheckBoxMode, text, parent)
{}

MCheckBox::MCheckBox(QWidget* parent)
    : MCheckBox(CheckBoxMode, QString(), parent)
{}

MCheckBox::MCheckBox(Mode mode, QWidget* parent)
    : MCheckBox(mode, QString(), parent)
{}

MCheckBox::~MCheckBox()
{
    // Has to happen in this body: once the base destructors have run, the group's guarded pointers
    // are null and no longer match this box.
    if (m_group)
        m_group->removeCheckBox(this);
}

MCheckBoxesGroup* MCheckBox::group() const
{
    return m_group;
}

bool MCheckBox::isChecked() const
{
    return m_figure->isChecked();
}

QString MCheckBox::text() const
{
    if (!m_label)
        return QString();
    // The label may be any widget, so its text is read as a property; a class without one yields
    // an invalid variant and thus an empty string.
    const QVariant text = m_label->property("text");
    return text.canConvert<QString>() ? text.toString() : QString();
}

void MCheckBox::setLabel(QWidget* label)
{
    // Handing in the current label again must stop here, or the delete below would destroy it.
    if (label == m_label)
        return;
    delete m_label.data();
    m_label = label;
    if (label)
        label->setParent(this);
    relayout();
}

void MCheckBox::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    relayout();
}

void MCheckBox::setMargins(const QMargins& margins)
{
    m_margins = DpiInfo(this).scaled(margins);
    relayout();
}

void MCheckBox::setWordWrap(bool wordWrap)
{
    if (auto* label = qobject_cast<MLabel*>(m_label))
        label->setWordWrap(wordWrap);
    else if (auto* plain = qobject_cast<QLabel*>(m_label))
        plain->setWordWrap(wordWrap);
}

void MCheckBox::setCheckedWithNotify(bool checked, bool animate)
{
    // Emits even if the state stays the same, so callers compare first. The figure is written
    // before the signal, so slots read the new state.
    m_figure->setChecked(checked, animate);
    emit toggled(checked);
}

void MCheckBox::setText(QString text)
{
    if (!m_label) {
        auto* label = new MLabel(text, this);
        label->setElided(true);
        m_label = label;
        relayout();
        return;
    }
    // For a label class that declares no "text" property, setProperty returns false, though it
    // stores a dynamic one that text() can read; a setText slot is then tried by name.
    if (!m_label->setProperty("text", text))
        QMetaObject::invokeMethod(m_label.data(), "setText", Q_ARG(QString, text));
}

void MCheckBox::setChecked(bool isChecked)
{
    if (m_group) {
        m_group->setChecked(this, isChecked, false);
        return;
    }
    if (isChecked == this->isChecked())
        return;
    if (m_mode == RadioButtonMode) {
        checkAsRadio(isChecked, false);
        return;
    }
    setCheckedWithNotify(isChecked, false);
}

void MCheckBox::toggle()
{
    // No effect on a checked radio button or a checked member of an exclusive group, since both
    // refuse to be unchecked this way.
    setChecked(!isChecked());
}

void MCheckBox::setMode(MCheckBox::Mode mode)
{
    m_mode = mode;
    createFigure();
    relayout();
}

void MCheckBox::onClicked()
{
    if (m_group) {
        m_group->onCheckBoxClicked(this);
        return;
    }
    if (m_mode == RadioButtonMode) {
        checkAsRadio(!isChecked(), true);
        return;
    }
    setCheckedWithNotify(!isChecked(), true);
}

void MCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Holding Space down flips the state once; the repeats are accepted but ignored.
    if (event->isAutoRepeat())
        return;
    if (m_group)
        m_group->setChecked(this, !isChecked(), false);
    else if (m_mode == RadioButtonMode)
        checkAsRadio(!isChecked(), false);
    else
        setCheckedWithNotify(!isChecked(), false);
}

void MCheckBox::paintEvent(QPaintEvent*)
{
    if (QApplication::focusWidget() != this)
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().marginsRemoved(m_margins);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void MCheckBox::createFigure()
{
    // The state lives in the figure about to be deleted, so it is carried over to the new one,
    // without emitting toggled. The new figure is in no layout until relayout runs.
    const bool checked = m_figure && m_figure->isChecked();
    delete m_figure;
    switch (m_mode) {
    case RadioButtonMode:
        m_figure = new RadioButtonFigure(this);
        break;
    case ToggleSwitchMode:
        m_figure = new ToggleSwitchFigure(this);
        break;
    case RotarySwitchMode:
        m_figure = new RotarySwitchFigure(this);
        break;
    case UpDownSwitchMode:
        m_figure = new UpDownSwitchFigure(this);
        break;
    default:
        m_figure = new CheckBoxFigure(this);
        break;
    }
    m_figure->setChecked(checked, false);
    m_figure->show();
}

void MCheckBox::relayout()
{
    // A widget refuses a second layout while it has one. Deleting the old layout leaves figure and
    // label alive.
    delete layout();
    auto* box = new QHBoxLayout(this);
    // The extra pixel leaves room for the focus frame: with margins of 2 the frame starts at 2 and
    // the contents at 3.
    box->setContentsMargins(m_margins + QMargins(1, 1, 1, 1));
    box->setSpacing(10);
    const Qt::Alignment vertical = m_alignment & Qt::AlignVertical_Mask;
    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    if (m_mode == ToggleSwitchMode || m_mode == UpDownSwitchMode) {
        if (m_label)
            box->addWidget(m_label, 1, horizontal | Qt::AlignVCenter);
        box->addWidget(m_figure, 0, vertical | Qt::AlignRight);
    } else {
        box->setAlignment(Qt::AlignLeft);
        box->addWidget(m_figure, 0, vertical | Qt::AlignLeft);
        if (m_label)
            box->addWidget(m_label, 1, horizontal | Qt::AlignVCenter);
    }
}

void MCheckBox::checkAsRadio(bool checked, bool animate)
{
    if (!checked || isChecked())
        return;
    // With A checked and B clicked, B emits toggled(true) first and A toggled(false) after it, so
    // slots on the first signal still see both checked.
    setCheckedWithNotify(true, animate);
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QList<MCheckBox*> siblings =
        parent->findChildren<MCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (MCheckBox* sibling : siblings) {
        if (sibling != this && sibling->m_mode == RadioButtonMode && !sibling->m_group &&
            sibling->isChecked())
            sibling->setCheckedWithNotify(false, animate);
    }
}
