/*
 * Holds the single journal shared by all probes, made on first use.
 */
#include "tests/engine/core/ProbeComponent.h"

namespace Testing {

std::vector<std::string>& ProbeComponent::Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

} // namespace Testing
