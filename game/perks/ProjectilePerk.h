#pragma once

#include "game/perks/Perk.h"
#include "game/perks/PerkRecords.h"
#include "game/weapons/Projectile.h"

namespace Development::Perks {

// A perk of one projectile: the target must carry a Projectile. A weapon's
// pool makes its later projectiles as clones of its first one, so a clone
// already carries what the perk put on that one; Adopt makes the perk answer
// for the clone as it does for its source, so removing it undoes the clone too.
// Each call takes over one application, the source's earliest not yet taken.
class ProjectilePerk : public Perk {
public:
    using Perk::Perk;

    PerkFamily Family() const override { return PerkFamily::Projectile; }
    void Apply(Engine::SceneObject& target) final;
    void Remove(Engine::SceneObject& target) final;

    // `clone` was just made from `source`, which holds this perk (maybe several times).
    virtual void Adopt(const Weapons::Projectile& source, Weapons::Projectile& clone) = 0;

protected:
    virtual void ApplyTo(Weapons::Projectile& projectile) = 0;
    virtual void RemoveFrom(Weapons::Projectile& projectile) = 0;
};

// A projectile perk whose change the clone carries (its editor fields, its
// layer): the clone takes over the source's records as they are.
template <class Record>
class ClonedProjectilePerk : public ProjectilePerk {
public:
    using ProjectilePerk::ProjectilePerk;

    void Adopt(const Weapons::Projectile& source, Weapons::Projectile& clone) override
    {
        std::vector<Record> applied = records.Of(*source.GetSceneObject());
        const auto taken = static_cast<size_t>(records.Count(*clone.GetSceneObject()));
        if (taken < applied.size()) {
            records.Push(*clone.GetSceneObject(), std::move(applied[taken]));
        }
    }

protected:
    PerkRecords<Record> records;
};

} // namespace Development::Perks
