#pragma once

namespace Development::Bots {

// The in-match perks a bot can take when its level rises, as the perk system
// offers them on the bot's object (the perk manager's list of perks).
class IBotPerks {
public:
    virtual ~IBotPerks() = default;
    // How many perks are on the list.
    virtual int PerkCount() const = 0;
    // Records the perk at `index` as chosen and applies it where it belongs:
    // to the character, to the weapon in hand, or to its pooled projectiles.
    virtual void TakePerk(int index) = 0;
};

} // namespace Development::Bots
