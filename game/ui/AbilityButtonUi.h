#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/ui/NamedIcon.h"

#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Development::Ui {

class IAbilityButtonContext;

// The chosen ability's button: a tap triggers it; then the duration ring runs
// down through the active phase and the cooldown ring through the cooldown,
// and only then can it be tapped again.
class AbilityButtonUi : public Engine::ComponentOf<AbilityButtonUi> {
public:
    enum class Phase { Ready, Active, Cooling };

    Engine::Ref<Engine::Image> perkImage;
    Engine::Ref<Engine::Image> cooldownImage;
    Engine::Ref<Engine::Image> durationImage;
    Engine::Ref<Engine::Button> activatePerkButton;
    // The round icon of each ability, by its name.
    std::vector<NamedIcon> Icons;

    template <class F>
    static void Fields(F& f)
    {
        f("perkImage", &AbilityButtonUi::perkImage);
        f("cooldownImage", &AbilityButtonUi::cooldownImage);
        f("durationImage", &AbilityButtonUi::durationImage);
        f("activatePerkButton", &AbilityButtonUi::activatePerkButton);
        f("Icons", &AbilityButtonUi::Icons);
    }

    void Apply(IAbilityButtonContext* perk);
    Phase GetPhase() const { return phase; }
    bool IsApplied() const { return playerPerk.Get() != nullptr; }

    // The context's activation, and the button's click.
    void OnActivated();
    void Activate();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetFills(float duration, float cooldown) const;
    void SetInteractable(bool interactable) const;
    void Release();

    Engine::Ref<IAbilityButtonContext> playerPerk;
    Phase phase = Phase::Ready;
};

} // namespace Development::Ui
