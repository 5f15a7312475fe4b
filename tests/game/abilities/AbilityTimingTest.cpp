// Every ability's trigger, active phase and cooldown, for cooldowns and times
// across the range the repositories allow: refused while cooling, ready again
// once the cooldown and the active phase are over, with progress that is
// always a number from 0 to 1 and never climbs.
#include "tests/game/abilities/AbilityFixture.h"

#include "engine/core/Format.h"
#include "engine/platform/TestServices.h"
#include "game/abilities/ActivePerk.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/characters/Character.h"
#include "game/characters/IAbilityState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Development::Abilities::ActivePerk;
using Development::Abilities::CharacterActivePerk;
using Development::Characters::Character;

// One row per ability: the template to instantiate, how its numbers are set, and whether it has an
// active phase.
struct Ability {
    const char* Template;
    // The remote keys' suffix; the untuned abilities take the asset's numbers.
    const char* Suffix;
    // Decides whether a duration is sent to the remote config and whether it counts towards the
    // time the ability is busy.
    bool Lasting;
};

// Both times are in seconds and run from the moment of triggering.
struct Timing {
    float Cooldown;
    float Duration;
    // Long timings are only followed for a while: what matters is that the
    // progress is defined from the start.
    bool ToTheEnd = true;
};

const Ability Abilities[] = {
    {"SpeedsterPerk", "03", true}, {"ShotBoostPerk", "01", true}, {"DynamitePerk", "02", false},
    {"StunPerk", nullptr, false},  {"HealPerk", nullptr, true},   {"ShieldPerk", nullptr, true},
};

// The rows cover no cooldown, no active phase, equal times, either one outlasting the other, and
// extremes where a division by a tiny or zero time would show up as undefined progress.
const Timing Timings[] = {
    {0.0f, 0.0f}, {0.0f, 2.0f},  {2.0f, 2.0f},        {1.5f, 4.0f},          {4.0f, 1.5f},
    {0.5f, 0.0f}, {6.0f, 0.25f}, {3600, 3600, false}, {3600, 0.001f, false}, {0.001f, 3600, false},
};

class AbilityTimingTest : public Testing::AbilityFixture {
protected:
    // Has to run before the ability is applied to the holder, so that the trigger already uses
    // these numbers.
    void Tune(const Ability& ability, const Timing& timing, ActivePerk& asset)
    {
        if (ability.Suffix == nullptr) {
            asset.cooldown = timing.Cooldown;
            // Only continuous abilities have a duration; for the others the cast gives null and
            // the cooldown alone is set.
            if (auto* lasting = dynamic_cast<Development::Abilities::ContinuousActivePerk*>(&asset)) {
                lasting->Duration = timing.Duration;
            }
            return;
        }
        // Doubled braces are the format's escape for a single one. Suffix 03 with a cooldown of
        // 1.5 gives {"Ability_AbilityCooldown_cooldown_03": 1.5, left open so that the time can
        // follow; the closing brace is added when the values are set.
        std::string values =
            Engine::Format(R"({{"Ability_AbilityCooldown_cooldown_{}": {})", ability.Suffix, timing.Cooldown);
        if (ability.Lasting) {
            values += Engine::Format(R"(, "Ability_AbilityTime_time_{}": {})", ability.Suffix, timing.Duration);
        }
        Platform().RemoteConfig().SetAll(values + "}");
        Platform().RemoteConfig().Fetch();
    }

    // The last values are passed by reference and replaced at the end, so each call compares with
    // the one before it. Starting both at 1 makes the first comparison a plain upper bound.
    static void ExpectProgressDefined(const CharacterActivePerk& holder, float& lastCooldown, float& lastActive)
    {
        const float cooling = holder.GetCooldownProgress();
        const float active = holder.GetActiveTimeProgress();
        // A failed ASSERT leaves only this helper, and the caller's loop goes on with the previous
        // values.
        ASSERT_TRUE(std::isfinite(cooling) && cooling >= 0.0f && cooling <= 1.0f) << cooling;
        ASSERT_TRUE(std::isfinite(active) && active >= 0.0f && active <= 1.0f) << active;
        EXPECT_LE(cooling, lastCooldown);
        EXPECT_LE(active, lastActive);
        // With a cooldown of 1.5 and an active time of 4, the progress must stay above 0 for the
        // whole 4 seconds, since the ability cannot be triggered before then.
        EXPECT_EQ(cooling == 0.0f, holder.CanActivate()) << "the cooldown shows until the ability is ready";
        // What the ability button reads.
        const Development::Characters::IAbilityState& button = holder;
        EXPECT_TRUE(button.HasAbility());
        EXPECT_EQ(button.GetCooldownLeft() == 0.0f, button.IsAvailable());
        EXPECT_GE(button.GetCooldownLeft(), 0.0f);
        EXPECT_FALSE(button.GetAbilityName().empty());
        lastCooldown = cooling;
        lastActive = active;
    }
};

TEST_F(AbilityTimingTest, TriggeredLastingCoolingAndReadyAgain)
{
    StartTuning();
    StartPerkTuning();
    for (const Ability& ability : Abilities) {
        for (const Timing& timing : Timings) {
            SCOPED_TRACE(Engine::Format("{} cooldown {} time {}", ability.Template, timing.Cooldown, timing.Duration));
            Character& player = ArmedPlayer(WeaponSpec{});
            ActivePerk& asset = MakeAbility(ability.Template);
            Tune(ability, timing, asset);
            CharacterActivePerk& holder = Choose(player, asset);
            ASSERT_TRUE(holder.CanActivate());
            holder.ActivatePerk();
            // A lasting ability with a duration of 0, as in the row 0.5 and 0, counts as instant.
            const bool lasting = ability.Lasting && timing.Duration > 0.0f;
            EXPECT_EQ(holder.IsActive, lasting) << "an instant ability ends in its own frame";
            EXPECT_EQ(holder.GetActiveTimeProgress(), lasting ? 1.0f : 0.0f);
            // Cooldown and active phase run side by side, so the longer one decides: 1.5 and 4
            // keep a lasting ability busy for 4 seconds, but an instant one for 1.5.
            const float busy = std::max(timing.Cooldown, ability.Lasting ? timing.Duration : 0.0f);
            float lastCooldown = 1.0f;
            float lastActive = 1.0f;
            ExpectProgressDefined(holder, lastCooldown, lastActive);
            float elapsed = 0.0f;
            // Long waits take coarse steps, about 90 for the 30 seconds followed. An instant
            // ability with the row 0.001 and 3600 is busy for only 0.001 seconds and so keeps the
            // normal frame time.
            const float delta = busy > 60.0f ? 1.0f / 3.0f : FrameDelta;
            const float until = timing.ToTheEnd ? busy + 0.1f : 30.0f;
            while (elapsed < until) {
                if (!holder.CanActivate()) {
                    EXPECT_THROW(holder.ActivatePerk(), std::logic_error);
                }
                Step(1, delta);
                elapsed += delta;
                ExpectProgressDefined(holder, lastCooldown, lastActive);
                // The checks stop one step short of the end, because the frame in which a phase
                // runs out may fall on either side of it.
                if (ability.Lasting && elapsed < timing.Duration - delta) {
                    EXPECT_TRUE(holder.IsActive) << elapsed;
                }
                if (elapsed < busy - delta) {
                    EXPECT_FALSE(holder.CanActivate()) << elapsed;
                }
            }
            if (timing.ToTheEnd) {
                EXPECT_TRUE(holder.CanActivate()) << "ready once " << busy << " s have passed";
                EXPECT_FALSE(holder.IsActive);
                // Being ready must also mean that a second trigger goes through without throwing.
                holder.ActivatePerk();
            }
            // Player and ability are removed and a frame is run, so that the next combination
            // starts without them.
            GetRuntime().Destroy(*player.GetSceneObject());
            GetRuntime().Destroy(*asset.GetSceneObject());
            Step();
        }
    }
}

TEST_F(AbilityTimingTest, WithoutAChosenAbilityNothingCanBeTriggered)
{
    Character& player = ArmedPlayer(WeaponSpec{});
    // The holder is there but nothing has been applied to it, so its readings fall back to 0 and
    // empty text. Progress is 0 while triggering is refused, which is why the equality in
    // ExpectProgressDefined holds only with an ability chosen.
    CharacterActivePerk& holder = Holder(player);
    EXPECT_FALSE(holder.CanActivate());
    EXPECT_THROW(holder.ActivatePerk(), std::logic_error);
    EXPECT_EQ(holder.GetCooldownProgress(), 0.0f);
    EXPECT_EQ(holder.GetActiveTimeProgress(), 0.0f);
    EXPECT_FALSE(holder.HasAbility());
    EXPECT_EQ(holder.GetAbilityName(), "");
    EXPECT_EQ(holder.GetAbilityIcon(), "");
}

} // namespace
