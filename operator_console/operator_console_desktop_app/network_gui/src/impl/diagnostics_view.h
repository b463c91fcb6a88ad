#pragma once

#include <QGroupBox>

class NetworkDiagnostics;
class QLabel;

namespace network_gui_impl {

// A titled box with one widget that shows a part of the connection's
// diagnostics, refreshed at every change notice.
class DiagnosticsView : public QGroupBox
{
    Q_OBJECT

protected:
    DiagnosticsView(const QString& title, NetworkDiagnostics* diagnostics, QWidget* content,
                    QWidget* parent);

    // Derived views also run it once at the end of their constructor.
    virtual void updateContent() = 0;

    NetworkDiagnostics* diagnostics() const { return m_diagnostics; }
    QWidget* content() const { return m_content; }
    // A label for lines of rich text, set at the top left of the box.
    static QLabel* createRichTextLabel();

private:
    NetworkDiagnostics* m_diagnostics;
    QWidget* m_content;
};

} // namespace network_gui_impl
