#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Testing {

// The ways a stored file or value is found damaged.
enum class Damage { Truncated, Empty, RandomBytes, AnotherVersion };

struct DamageCase {
    Damage Kind;
    const char* Name;
};

// Tests name their cases by the kind of damage.
inline std::ostream& operator<<(std::ostream& out, const DamageCase& damage)
{
    return out << damage.Name;
}

// Every kind, for a table of cases.
std::vector<DamageCase> EveryDamage();
std::string DamageName(Damage kind);

// `good` damaged that way: cut in half, emptied, replaced by seeded random
// bytes, or replaced by `otherVersion` (well-formed text of another shape).
std::string Damaged(const std::string& good, Damage kind, const std::string& otherVersion);

} // namespace Testing
