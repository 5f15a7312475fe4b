/*
 * Looks a name up by exact match; the first entry wins when a name is listed twice.
 */
#include "game/ui/NamedIcon.h"

namespace Development::Ui {

std::string_view NamedIcon::Find(std::span<const NamedIcon> icons, std::string_view name, std::string_view fallback)
{
    for (const NamedIcon& entry : icons) {
        if (entry.Name == name) {
            return entry.Icon;
        }
    }
    return fallback;
}

} // namespace Development::Ui
