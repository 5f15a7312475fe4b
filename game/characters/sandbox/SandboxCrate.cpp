#include "game/characters/sandbox/SandboxCrate.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Development::Characters {

void SandboxCrate::ApplyDamage(int damage)
{
    if (Health <= 0) {
        return;
    }
    Health -= damage;
    if (Health > 0) {
        return;
    }
    // Down but not gone: the object stays active so its routine can stand it up again.
    GetComponent<Engine::Collider>()->SetEnabled(false);
    GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    StartRoutine(StandAgain());
}

Engine::Routine SandboxCrate::StandAgain()
{
    co_await Engine::WaitSeconds{BackAfter};
    Health = FullHealth;
    GetComponent<Engine::Collider>()->SetEnabled(true);
    GetComponent<Engine::MeshRenderer>()->SetEnabled(true);
}

} // namespace Development::Characters
