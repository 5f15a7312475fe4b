#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {
class Weapon;
}

namespace Development::Match {
class Room;
}

namespace Development::Ui {

// The notice of what a new profile level opens: the weapon that opens at it,
// then, once that is closed, the character that opens at it; nothing already
// owned. It waits for the next match once nothing is left to show.
class NowAvailableUi : public Engine::ComponentOf<NowAvailableUi> {
public:
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::Image> preview;
    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::Button> closePanelButton;

    template <class F>
    static void Fields(F& f)
    {
        f("parent", &NowAvailableUi::parent);
        f("preview", &NowAvailableUi::preview);
        f("itemName", &NowAvailableUi::itemName);
        f("closePanelButton", &NowAvailableUi::closePanelButton);
    }

    // Listeners of the profile, the hub and the close button.
    void OnLevelUpped(int level);
    void OnMatchStarted(Match::Room* room);
    void Close();

    bool IsShown() const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Listen();
    void StopListening();
    const Weapons::Weapon* NewWeaponAt(int level) const;
    const Characters::Character* NewCharacterAt(int level) const;
    void Show(const Weapons::Weapon& weapon);
    void Show(const Characters::Character& character);
    void ShowPicture(const char* caption, const std::string& name, const std::string& sprite);

    bool weaponShown = false;
    bool listeningToLevels = false;
    bool listeningToButton = false;
    bool listeningForMatches = false;
};

} // namespace Development::Ui
