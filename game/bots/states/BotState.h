#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Development::Characters {
class Character;
class MockInputController;
class MockShootController;
} // namespace Development::Characters

namespace Development::Match {
class AidKit;
}

namespace Development::Bots {

class Bot;
class BotController;
class BotPath;

// One state of a bot's attack or moving machine. Each frame the controller
// runs the state's step, which returns null to stay or the state to switch to.
// A state acts only through the bot's input (the walking vector), its
// shooting control (the aiming flag and the attack) and its path.
//
// Each bot keeps one object of every state type; switching to a state enters
// it afresh, which clears everything it held, so a switch costs no allocation.
class BotState {
public:
    virtual ~BotState() = default;

    // Takes the bot, its character, path, input and shooting control from the
    // controller, and starts with nothing selected.
    virtual void Enter(BotController& controller);
    virtual BotState* Step() = 0;
    // The state's full type name, for inspection.
    virtual std::string_view Name() const = 0;
    // The object the state last walked toward (null when none or arrived).
    Engine::SceneObject* MotionTarget() const { return motionTarget.Get(); }

protected:
    static constexpr float ArrivedDistance = 0.1f;
    static constexpr float ZoneEdgeMargin = 5.0f;
    // Rays of the obstacle test: this high, this far to either side of the middle.
    static constexpr float RayHeight = 0.3f;
    static constexpr float RaySideOffset = 0.25f;
    static constexpr float StrafeRayLength = 1.5f;
    // Closer than this a strafe backs away.
    static constexpr float BackOffDistance = 4.0f;
    // Wandering in Deathmatch: whole-number x and z in [-20, 20), and within
    // this share of the circle's radius in Battle Royale.
    static constexpr int WanderHalfWidth = 20;
    static constexpr float WanderZoneShare = 0.7f;
    static constexpr float WanderArrivedDistance = 0.5f;
    // A wandering point off the mesh moves to the nearest mesh within this.
    static constexpr float WanderSnapDistance = 6.0f;

    static bool IsCharacterAlive(const Characters::Character* target);
    bool IsCharacterVisible(const Characters::Character& target) const;
    // The nearest visible living enemy strictly closer than `inRadius` (a
    // negative radius: any distance); the earlier in the list on a tie.
    Characters::Character* GetClosestEnemy(float inRadius) const;
    // Outside the current zone or within ZoneEdgeMargin of its rim (false
    // without a zone manager or a current zone).
    bool FarFromZone(const Engine::Vector3& position) const;
    bool IsZoneShrinking() const;
    // In the current zone (true without a zone manager).
    bool InCurrentZone(const Engine::Vector3& position) const;
    bool InBattleRoyale() const;
    bool IsStunned() const;
    void SetTarget(const Engine::Vector3& target, float stopDistance);
    // Two rays along `dir` from either side of the character hit something
    // other than characters and projectiles.
    bool IsObstacle(const Engine::Vector3& dir, float distance) const;
    // Toward an object: enemies (tagged "Player") are aimed at and strafed.
    void Move(Engine::SceneObject& target);
    void Move(const Engine::Vector3& position, bool toEnemy);
    Engine::Vector3 GetRandomHorStrafe() const;
    Engine::Vector3 GetRandomVertStrafe() const;
    void FreeMove();
    // The nearest active aid kit within the reaction radius (in Battle Royale
    // inside the current zone); the earlier on a tie.
    Match::AidKit* FindClosestHeal() const;
    Engine::Vector3 Position() const;

    Bot* bot = nullptr;
    BotController* controller = nullptr;
    BotPath* path = nullptr;
    Characters::MockInputController* inputController = nullptr;
    Characters::MockShootController* shootController = nullptr;
    Characters::Character* character = nullptr;
    Engine::Ref<Engine::SceneObject> motionTarget;

private:
    void Strafe(float distance);
    void StartStrafe(float distance);
    void FollowPath();
    Engine::Vector3 RandomStrafe(const Engine::Vector3& axis, const Engine::Vector3& current) const;
    void ChooseWanderPlace();
};

} // namespace Development::Bots
