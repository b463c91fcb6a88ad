#pragma once

#include <memory>

// What the editor's implementation keeps of a saved editor: content, undo
// history, selection and font choice.
class TextMessageEditorStateData;

// A saved editor. Copies share one snapshot, freed with the last copy; a
// default-constructed state is null and stands for an empty editor.
class TextMessageEditorState
{
public:
    TextMessageEditorState() = default;
    explicit TextMessageEditorState(std::shared_ptr<const TextMessageEditorStateData> data)
        : m_data(std::move(data))
    {}

    bool isNull() const { return !m_data; }
    const TextMessageEditorStateData* data() const { return m_data.get(); }

    bool operator==(const TextMessageEditorState&) const = default;

private:
    std::shared_ptr<const TextMessageEditorStateData> m_data;
};
