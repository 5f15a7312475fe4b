#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
struct Contact;
} // namespace Engine

// The events a weapon and its projectiles raise. Listeners run in the order
// they subscribed; arguments are borrowed for the call only.
namespace Development::Weapons {

class Weapon;
class Projectile;

// A projectile of the weapon hit `target` at the contact point.
class HitHandler : public Engine::Event<Weapon*, Engine::SceneObject*, Engine::Vector3> {};
class ReloadHandler : public Engine::Event<Weapon*> {};
class RangeHandler : public Engine::Event<Weapon*, float> {};
// The magazine holds `amount` bullets now.
class AmmoAmountHandler : public Engine::Event<Weapon*, int> {};
// The base damage became `damage`.
class DamageHandler : public Engine::Event<Weapon*, int> {};
// One volley left the weapon.
class ShootHandler : public Engine::Event<Weapon*> {};
class ProjectileHitHandler : public Engine::Event<Projectile*, Engine::SceneObject*, const Engine::Contact&> {};

} // namespace Development::Weapons
