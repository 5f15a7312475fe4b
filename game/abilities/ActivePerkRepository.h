#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Development::Abilities {

class ActivePerk;

// The abilities a match can offer (a component of the match's managers). It
// makes its own copy of every ability template when it is made, so each
// match's abilities start from their data and go with the match.
class ActivePerkRepository : public Engine::ComponentOf<ActivePerkRepository> {
public:
    static constexpr std::string_view TooFewMessage = "amount paramener is out of the activePerks";

    // The ability templates, in the order they are offered from.
    std::vector<Engine::Ref<Engine::SceneObject>> ActivePerks;

    template <class F>
    static void Fields(F& f)
    {
        f("ActivePerks", &ActivePerkRepository::ActivePerks);
    }

    // This match's abilities, one per template that carries an ActivePerk.
    const std::vector<Engine::Ref<ActivePerk>>& GetActivePerks() const { return activePerks; }
    // `amount` different abilities at random, each set of them as likely;
    // std::out_of_range with TooFewMessage when there are fewer than `amount`.
    void DrawAbilities(int amount, std::vector<ActivePerk*>& into) const;
    int Count() const { return static_cast<int>(activePerks.size()); }

    // The repository of the scene being played, or null.
    static ActivePerkRepository* Find(const Engine::Runtime& runtime);

protected:
    void OnCreated() override;

private:
    std::vector<Engine::Ref<ActivePerk>> activePerks;
};

} // namespace Development::Abilities
