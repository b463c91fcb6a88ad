#pragma once

// Which of Enter, Ctrl+Enter and Shift+Enter sends a message and which starts
// a new line, as one stored number:
//   0  Enter sends, Ctrl+Enter and Shift+Enter new line
//   1  Enter sends, Ctrl+Enter new line
//   2  Enter sends, Shift+Enter new line
//   3  Enter new line, Ctrl+Enter and Shift+Enter send
//   4  Enter new line, Ctrl+Enter sends
//   5  Enter new line, Shift+Enter sends
//   6  Enter new line, nothing sends (the send button does)
// A key not named is left to the text field's own handling.
class EnterKeyBehavior
{
public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 6;

    // Keeps any number, so that callers can hand on what they read.
    constexpr explicit EnterKeyBehavior(int value = 0)
        : m_value(value)
    {}

    // A number outside 0 to 6 is logged and gives 0.
    static EnterKeyBehavior fromInt(int value);

    constexpr int toInt() const { return m_value; }
    constexpr bool isValid() const { return m_value >= MinValue && m_value <= MaxValue; }

    constexpr bool operator==(const EnterKeyBehavior&) const = default;

private:
    int m_value;
};
