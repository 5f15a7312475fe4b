#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Ui {

// A brief flash at the screen's edges when the player kills: the tint rises
// to its full colour and falls back, Speed × 0.1 of its alpha a second each way.
class KillTint : public Engine::ComponentOf<KillTint> {
public:
    float Speed = 60.0f;
    Engine::Ref<Engine::Image> tintImage;

    template <class F>
    static void Fields(F& f)
    {
        f("Speed", &KillTint::Speed);
        f("tintImage", &KillTint::tintImage);
    }

    // 0 .. 1 of the tint's full colour.
    float Alpha() const { return alpha; }

    // Hub listener.
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Paint() const;

    Engine::Ref<Characters::Character> character;
    float fullAlpha = 1.0f;
    float alpha = 0.0f;
    bool rising = false;
    bool listening = false;
};

} // namespace Development::Ui
