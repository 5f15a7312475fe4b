#include "game/characters/sandbox/SandboxControl.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/sandbox/Sandbox.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/CharacterMovementSpeedRepository.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Development::Characters {

namespace {

using Engine::Input;
using Engine::Key;

float Axis(Key positive, Key positiveArrow, Key negative, Key negativeArrow)
{
    const bool up = Input::IsKeyDown(positive) || Input::IsKeyDown(positiveArrow);
    const bool down = Input::IsKeyDown(negative) || Input::IsKeyDown(negativeArrow);
    return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

// Where the ray under the pointer meets the horizontal plane at `height`.
std::optional<Engine::Vector3> PointerOnPlane(float height)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    const int width = Input::ScreenWidth();
    const int tall = Input::ScreenHeight();
    if (camera == nullptr || width <= 0 || tall <= 0) {
        return std::nullopt;
    }
    const Engine::RenderCamera view = camera->View();
    const Engine::Vector2 pointer = Input::MousePosition();
    const float tanHalf = std::tan(view.FieldOfView * 0.5f * Engine::Mathf::Deg2Rad);
    const float aspect = static_cast<float>(width) / static_cast<float>(tall);
    const Engine::Vector3 local{(2.0f * pointer.x / static_cast<float>(width) - 1.0f) * tanHalf * aspect,
                                (2.0f * pointer.y / static_cast<float>(tall) - 1.0f) * tanHalf, 1.0f};
    const Engine::Vector3 direction = view.Rotation * local.Normalized();
    if (direction.y > -1e-4f) {
        return std::nullopt;
    }
    return view.Position + direction * ((height - view.Position.y) / direction.y);
}

} // namespace

void SandboxControl::OnCreated()
{
    character = GetComponent<Character>();
    motion = GetComponent<Engine::CharacterMotion>();
    MakeCaption();
}

void SandboxControl::OnDestroyed()
{
    for (const auto& [name, weapon] : held) {
        if (Weapons::ProjectileWeapon* instance = weapon.Get()) {
            instance->OnHit.Remove(this, &SandboxControl::WeaponOnHit);
        }
    }
}

Weapons::ProjectileWeapon& SandboxControl::MakeWeapon(const std::string& weaponName)
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    const Engine::SceneObject& original = runtime.Templates().Get("Weapons/" + weaponName);
    const bool leftHand = weaponName == Development::WeaponNames::Hummer;
    Engine::Transform* slot = GetTransform().Find(leftHand ? "WeaponSlotLeft" : "WeaponSlot");
    Engine::SceneObject& made = runtime.Instantiate(original, slot != nullptr ? slot : &GetTransform());
    auto& weapon = *made.GetComponent<Weapons::ProjectileWeapon>();
    weapon.SetOwner(GetSceneObject());
    weapon.OnHit.Add(this, &SandboxControl::WeaponOnHit);
    held[weaponName] = &weapon;
    return weapon;
}

void SandboxControl::Equip(const std::string& weaponName)
{
    if (Weapons::ProjectileWeapon* previous = current.Get()) {
        previous->GetSceneObject()->SetActive(false);
    }
    const auto found = held.find(weaponName);
    Weapons::ProjectileWeapon* next = found != held.end() ? found->second.Get() : nullptr;
    if (next == nullptr) {
        next = &MakeWeapon(weaponName);
    }
    next->GetSceneObject()->SetActive(true);
    current = next;
}

void SandboxControl::EquipNext()
{
    const auto& names = Sandbox::WeaponNames();
    const std::string now = current.Get() != nullptr ? current->Name : names.back();
    auto at = std::find(names.begin(), names.end(), now);
    // The hammer only swings; the round goes through the weapons that shoot.
    do {
        at = (at == names.end() || std::next(at) == names.end()) ? names.begin() : std::next(at);
    } while (*at == Development::WeaponNames::Hummer);
    Equip(*at);
}

void SandboxControl::WeaponOnHit(Weapons::Weapon* weapon, Engine::SceneObject* target, Engine::Vector3)
{
    if (target == nullptr || weapon == nullptr) {
        return;
    }
    if (Character* hit = target->GetComponent<Character>()) {
        hit->TakeDamage(*weapon);
    }
}

void SandboxControl::OnFrame()
{
    if (Input::WasKeyPressed(Key::R)) {
        EquipNext();
    }
    Move();
    Aim();
    if (Autofire || FirePressed()) {
        Fire();
    }
    UpdateCaption();
}

float SandboxControl::Speed() const
{
    const auto* speeds = Repositories::CharacterMovementSpeedRepository::Instance();
    return speeds != nullptr ? speeds->GetMovementSpeed() : DefaultSpeed;
}

void SandboxControl::Move() const
{
    Engine::CharacterMotion* body = motion.Get();
    const Engine::Vector3 input{Axis(Key::D, Key::Right, Key::A, Key::Left), 0.0f,
                                Axis(Key::W, Key::Up, Key::S, Key::Down)};
    if (body != nullptr && input != Engine::Vector3::Zero()) {
        body->Move(input.Normalized() * (Speed() * Engine::Time::DeltaTime()));
    }
}

void SandboxControl::Aim()
{
    if (Autofire) {
        const Character* nearest = nullptr;
        float best = 0.0f;
        for (const Character* other : Character::Everyone()) {
            const float distance =
                Engine::Vector3::Distance(other->GetTransform().GetPosition(), GetTransform().GetPosition());
            const bool standing =
                other != character.Get() && !other->IsDead && other->GetSceneObject()->IsActiveInHierarchy();
            if (standing && (nearest == nullptr || distance < best)) {
                nearest = other;
                best = distance;
            }
        }
        if (nearest != nullptr) {
            FaceTowards(nearest->GetTransform().GetPosition());
        }
        return;
    }
    if (const std::optional<Engine::Vector3> point = PointerOnPlane(AimHeight)) {
        FaceTowards(*point);
    }
}

void SandboxControl::FaceTowards(const Engine::Vector3& point)
{
    const Engine::Vector3 flat{point.x - GetTransform().GetPosition().x, 0.0f,
                               point.z - GetTransform().GetPosition().z};
    if (flat.SqrMagnitude() > 0.01f) {
        GetTransform().SetRotation(Engine::Quaternion::LookRotation(flat));
    }
}

bool SandboxControl::FirePressed() const
{
    const Engine::Touch* mouse = Input::FindTouch(Engine::MouseLeftTouchId);
    return Input::IsKeyDown(Key::Space) || (mouse != nullptr && mouse->Phase != Engine::TouchPhase::Ended);
}

void SandboxControl::Fire() const
{
    if (Weapons::ProjectileWeapon* weapon = current.Get(); weapon != nullptr && !weapon->CantShoot()) {
        weapon->Shoot();
    }
}

void SandboxControl::MakeCaption()
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    Engine::SceneObject& canvas = runtime.CreateObject("Sandbox Caption");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& line = runtime.CreateObject("Caption", &canvas.GetTransform());
    auto& rect = line.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {-32, 40};
    rect.AnchoredPosition = {0, -12};
    auto& text = line.AddComponent<Engine::Text>();
    text.FontSize = 20;
    text.Alignment = Engine::TextAnchor::UpperLeft;
    text.Color = {1, 1, 1, 0.9f};
    caption = &text;
}

void SandboxControl::UpdateCaption()
{
    const Weapons::ProjectileWeapon* weapon = current.Get();
    Engine::Text* text = caption.Get();
    if (weapon == nullptr || text == nullptr) {
        return;
    }
    const bool reloading = weapon->IsReloading();
    const int bullets = weapon->CurrentBulletsInHolder();
    if (weapon->Name == shownWeapon && bullets == shownBullets && reloading == shownReloading) {
        return;
    }
    shownWeapon = weapon->Name;
    shownBullets = bullets;
    shownReloading = reloading;
    text->Value =
        Engine::Format("SANDBOX \u00b7 {} {}/{}{} \u00b7 W A S D move \u00b7 mouse aims \u00b7 left button or "
                       "Space fires \u00b7 R next weapon",
                       weapon->Name, bullets, weapon->MaxBulletsInHolder, reloading ? " reloading" : "");
}

} // namespace Development::Characters
