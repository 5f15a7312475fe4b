#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Development::Characters {
class ShootController;
}

namespace Development::Ui {

// The reload ring of the fire control: the share of the reload still to run,
// an empty ring for a weapon that reloads in no time; it catches touches
// exactly while the weapon cannot shoot.
class ShotCooldown : public Engine::ComponentOf<ShotCooldown> {
public:
    Engine::Ref<Engine::Image> image;

    template <class F>
    static void Fields(F& f)
    {
        f("image", &ShotCooldown::image);
    }

    // Remaining reload over the reload time, 0 .. 1; 0 for a reload time of 0.
    static float Fill(float remainingReload, float reloadTime);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Characters::ShootController> shootController;
};

} // namespace Development::Ui
