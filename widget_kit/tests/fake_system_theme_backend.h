#pragma once

#include "impl/system_theme_backend.h"

// A system theme the test sets; every set is reported, changed or not.
class FakeSystemThemeBackend : public widget_kit_impl::SystemThemeBackend
{
public:
    FakeSystemThemeBackend(bool supported, bool dark)
        : m_supported(supported)
        , m_dark(dark)
    {}

    bool isSupported() const override { return m_supported; }
    bool isDarkTheme() const override { return m_dark; }

    void report(bool dark)
    {
        m_dark = dark;
        emit darkThemeReported(dark);
    }

private:
    bool m_supported;
    bool m_dark;
};
