#pragma once

#include "splitter/splitter_boundary_base_widget.h"

class MButton;
class ViewContext;

namespace canned_responses_view_impl {

// The strip between the view and the editing panel of the canned responses
// window. Its button hides the panel (the view takes the whole height) and
// brings it back with the sizes it had; dragging the strip or an edit request
// brings it back too. Its state lives in the profile's UI preferences from
// one run to the next; the key names are a stored format.
class CannedResponseDialogSplitterBoundaryWidget : public SplitterBoundaryBaseWidget
{
    Q_OBJECT

public:
    CannedResponseDialogSplitterBoundaryWidget(ViewContext* viewContext, SplitterWidget* splitter);
    ~CannedResponseDialogSplitterBoundaryWidget() override;

    bool isEditingPanelHidden() const { return m_isShowHideControlButtonActionActive; }
    MButton* showHideButton() const { return m_showHideButton; }

public slots:
    void toggleEditingPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onBoundaryShiftRequested();
    void onEditRequested();

private:
    void loadState();
    void saveState() const;
    void updateShowHideButton();
    void placeShowHideButton();

    ViewContext* m_viewContext;
    MButton* m_showHideButton;
    bool m_isShowHideControlButtonActionActive = false;
    int m_previousSplitterBoundaryFirstWidgetOverlap = -1;
    int m_previousSplitterBoundarySecondWidgetOverlap = -1;
    int m_previousSplitterPrefferedMainWidgetExtent = -1;
    int m_previousSplitterMinSecondWidgetExtent = -1;
};

} // namespace canned_responses_view_impl
