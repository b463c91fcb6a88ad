#pragma once

#include "text_message_editor_view_config.h"

class Profile;
class ProfileUpdatedEvent;

namespace input_pane_impl {

// The editor's settings from the profile: the "text-message-editor" section
// (Enter-key mode, zoom, font family) and the writing direction.
class TextMessageEditorViewConfigImpl : public TextMessageEditorViewConfig
{
    Q_OBJECT

public:
    // The profile is not owned and outlives this object.
    TextMessageEditorViewConfigImpl(Profile* profile, QObject* parent);

    EnterKeyBehavior enterKeyBehavior() const override;
    QFont font() const override;
    // The editor's size in the monospaced family.
    QFont defaultFont() const override;
    Qt::LayoutDirection layoutDirection() const override;
    void setLayoutDirection(Qt::LayoutDirection direction) override;
    bool isSymbolicEmoticonsUsed() const override;
    bool isFilesAndImagesAccepted() const override;

    // base in family, scaled by zoomPercent; a font given in pixels stays in
    // pixels. A zoom of 0 or less counts as 100.
    static QFont editorFont(const QFont& base, const QString& family, int zoomPercent);

private slots:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

private:
    Profile* m_profile;
};

} // namespace input_pane_impl
