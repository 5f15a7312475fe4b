/*
 * Instantiates every usable ability template once, when the component is created, and later deals
 * random selections from those copies. A draw shuffles the caller's list, not the stored one, so
 * draws don't affect each other.
 */
#include "game/abilities/ActivePerkRepository.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/abilities/ActivePerk.h"

#include <stdexcept>
#include <string>

namespace Development::Abilities {

void ActivePerkRepository::OnCreated()
{
    activePerks.clear();
    Engine::Runtime& runtime = GetRuntime();
    for (const auto& entry : ActivePerks) {
        const Engine::SceneObject* original = entry.Get();
        if (original == nullptr || original->GetComponent<ActivePerk>() == nullptr) {
            Engine::Log::Warning("ActivePerkRepository: an ability template without an ActivePerk is left out");
            continue;
        }
        Engine::SceneObject& made = runtime.Instantiate(*original, &GetTransform());
        activePerks.emplace_back(made.GetComponent<ActivePerk>());
    }
}

// A partial shuffle: the first `amount` places of a shuffled list.
void ActivePerkRepository::DrawAbilities(int amount, std::vector<ActivePerk*>& into) const
{
    into.clear();
    if (amount > Count()) {
        throw std::out_of_range(std::string(TooFewMessage));
    }
    for (const auto& entry : activePerks) {
        into.push_back(entry.Get());
    }
    // Place i swaps with a random place from i on, so places already filled stay put: with 4
    // abilities and amount 2, the picks come from places 0 to 3, then 1 to 3. Count() is no valid
    // index, so the upper bound has to be exclusive.
    for (int i = 0; i < amount; ++i) {
        const int pick = Engine::Random::Shared().Range(i, Count());
        std::swap(into[static_cast<size_t>(i)], into[static_cast<size_t>(pick)]);
    }
    // A negative amount passes the check above and skips the loop; without the clamp it would turn
    // into a huge size here.
    into.resize(static_cast<size_t>(std::max(amount, 0)));
}

ActivePerkRepository* ActivePerkRepository::Find(const Engine::Runtime& runtime)
{
    return runtime.FindObjectOfType<ActivePerkRepository>();
}

} // namespace Development::Abilities
