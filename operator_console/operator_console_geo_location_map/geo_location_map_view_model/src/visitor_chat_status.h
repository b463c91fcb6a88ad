#pragma once

namespace geo_location_map_view_model {

// How a visitor relates to chat rooms, as the map colours its chat mark.
// Not the model's status of the same name: this one also knows 3.
class VisitorChatStatus
{
public:
    enum Value : int
    {
        None = 0,
        InMyRoom = 1,
        WithOtherOperators = 2,
        // Accepted and drawn, but nothing produces it.
        Other = 3,
    };

    constexpr VisitorChatStatus() = default;

    // Anything outside 0 to 3 is logged and read as None.
    static VisitorChatStatus fromInt(int value);

    constexpr int intValue() const { return m_value; }
    friend constexpr bool operator==(VisitorChatStatus a, VisitorChatStatus b) = default;

private:
    constexpr explicit VisitorChatStatus(int value)
        : m_value(value)
    {}

    int m_value = None;
};

} // namespace geo_location_map_view_model
