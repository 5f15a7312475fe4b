#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Development::Ui {

// A picture for a name (an ability, say): a sprite or a Font Awesome icon.
struct NamedIcon {
    std::string Name;
    std::string Icon;

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &NamedIcon::Name);
        f("Icon", &NamedIcon::Icon);
    }

    // The icon listed for `name`, else `fallback`.
    static std::string_view Find(std::span<const NamedIcon> icons, std::string_view name, std::string_view fallback);
};

} // namespace Development::Ui
