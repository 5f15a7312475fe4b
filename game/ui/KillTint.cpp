/*
 * Pulses an image's alpha once for a kill by the character above this object. The death event only
 * sets the rising flag; OnFrame then moves alpha up to 1, clears the flag and brings alpha back to
 * 0, after which frames return early. Enabling the object drops a pulse left half done.
 */
#include "game/ui/KillTint.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/ui/DamageSource.h"

#include <algorithm>

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;

void KillTint::OnCreated()
{
    character = GetSceneObject()->GetComponentInParent<Character>();
    if (const Engine::Image* image = tintImage.Get()) {
        // Must be read before the first Paint, which overwrites the image's alpha with a scaled
        // value.
        fullAlpha = image->Color.a;
    }
    EventManager::OnCharacterDead.Add(this, &KillTint::OnCharacterDead);
    listening = true;
}

void KillTint::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &KillTint::OnCharacterDead);
        listening = false;
    }
}

void KillTint::OnFirstFrame()
{
    Paint();
}

void KillTint::OnEnabled()
{
    alpha = 0.0f;
    rising = false;
    Paint();
}

void KillTint::OnCharacterDead(Character* dead, Characters::IDamageable* source)
{
    const Character* self = character.Get();
    if (self != nullptr && dead != self && DamageSource::Owner(source) == self && IsActiveAndEnabled()) {
        // A kill during the fall turns the tint upward again from its current alpha.
        rising = true;
    }
}

void KillTint::OnFrame()
{
    if (!rising && alpha <= 0.0f) {
        return;
    }
    // At the default Speed of 60 this is 6 a second, so each way takes about 1/6 s.
    const float step = Speed * 0.1f * Engine::Time::DeltaTime();
    alpha = std::clamp(alpha + (rising ? step : -step), 0.0f, 1.0f);
    if (alpha >= 1.0f) {
        rising = false;
    }
    Paint();
}

void KillTint::Paint() const
{
    if (Engine::Image* image = tintImage.Get()) {
        image->Color.a = fullAlpha * alpha;
        image->RaycastTarget = false;
    }
}

} // namespace Development::Ui
