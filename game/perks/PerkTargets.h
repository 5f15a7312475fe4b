#pragma once

namespace Engine {
class Component;
}

namespace Development::Weapons {
class Weapon;
}

namespace Development::Abilities::PassivePerks {

// The weapon in the hand of the character a perk sits on, or null.
Weapons::Weapon* WeaponInHand(const Engine::Component& perk);
// The weapon reads its statistics at its own first frame: a perk that scales
// them waits for that (true at once for a character without a shooting control).
bool WeaponIsSetUp(const Engine::Component& perk);

} // namespace Development::Abilities::PassivePerks
