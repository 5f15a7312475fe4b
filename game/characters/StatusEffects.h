#pragma once

namespace Development::Characters {

class Character;
class Healing;
class Shield;
class Stun;

// The status effects as an ability, the sandbox or a test applies them to a
// character. Each finds the effect's component on the character or adds it,
// and gives it the game's own look (the templates under "Effects/") when it
// has none yet; an ability that brings its own look sets it first.
class StatusEffects {
public:
    static constexpr const char* StarsTemplate = "Effects/StunStars";
    static constexpr const char* StunFlashTemplate = "Effects/StunFlash";
    static constexpr const char* HammerHitTemplate = "Effects/HammerHit";
    static constexpr const char* StunRadiusTemplate = "Effects/StunRadius";
    static constexpr const char* HammerTemplate = "Weapons/Hummer";
    static constexpr const char* ShieldTemplate = "Effects/Shield";
    static constexpr const char* HealTemplate = "Effects/Heal";

    static Stun& StunOf(Character& character);
    static Shield& ShieldOf(Character& character);
    static Healing& HealingOf(Character& character);

    // Stunned for at least `duration` seconds from now.
    static void StunFor(Character& victim, float duration);
    // The hammer swing of `stunner`, stunning every living enemy within `distance`.
    static void StunAround(Character& stunner, float distance, float duration);
    static void RaiseShield(Character& character);
    static void LowerShield(Character& character);
    static void Heal(Character& character, float duration, int times, int healTotal);
};

} // namespace Development::Characters
