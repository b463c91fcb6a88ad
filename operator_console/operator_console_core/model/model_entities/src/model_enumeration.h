#pragma once

// The shape the model's enumerations share: one int, copied and compared by
// value. The int constructors do not check, so values outside a class's table
// can exist; the classes log them where they name or show them.
template <typename Derived>
class ModelEnumeration
{
public:
    constexpr int value() const { return m_value; }

    friend constexpr bool operator==(const Derived& a, const Derived& b)
    {
        return a.value() == b.value();
    }

protected:
    constexpr explicit ModelEnumeration(int value)
        : m_value(value)
    {}

    int m_value;
};
