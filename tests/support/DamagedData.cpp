/*
 * Produces damaged variants of a good text, and the table of damage kinds with printable names
 * that tests loop over.
 */
#include "tests/support/DamagedData.h"

#include <random>

namespace Testing {

std::vector<DamageCase> EveryDamage()
{
    return {{Damage::Truncated, "Truncated"},
            {Damage::Empty, "Empty"},
            {Damage::RandomBytes, "RandomBytes"},
            {Damage::AnotherVersion, "AnotherVersion"}};
}

std::string DamageName(Damage kind)
{
    for (const DamageCase& entry : EveryDamage()) {
        if (entry.Kind == kind) {
            return entry.Name;
        }
    }
    return "Unknown";
}

std::string Damaged(const std::string& good, Damage kind, const std::string& otherVersion)
{
    switch (kind) {
    case Damage::Truncated:
        // Ten characters leave the first five; a single one leaves nothing.
        return good.substr(0, good.size() / 2);
    case Damage::Empty:
        return {};
    case Damage::RandomBytes: {
        // The fixed seed gives the same 512 bytes on every run, so a failure can be repeated.
        std::mt19937 random(17);
        std::string bytes(512, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random() & 0xff);
        }
        return bytes;
    }
    case Damage::AnotherVersion:
        return otherVersion;
    }
    return good;
}

} // namespace Testing
