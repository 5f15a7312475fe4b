/*
 * Answers who can be seen by asking the target's hiding component, and keeps for each runtime a
 * function that tells whether a match room is open.
 */
#include "game/characters/Visibility.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/IInvisibility.h"

namespace Development::Characters {

namespace {

struct RoomSeam {
    Visibility::RoomQuestion RoomIsOpen = nullptr;
};

} // namespace

void Visibility::SetRoomQuestion(Engine::Runtime& runtime, RoomQuestion question)
{
    runtime.State<RoomSeam>().RoomIsOpen = question;
}

bool Visibility::InRoom(Engine::Runtime& runtime)
{
    const RoomSeam* seam = runtime.FindState<RoomSeam>();
    // Nothing installed, or a null question, counts as no room.
    return seam != nullptr && seam->RoomIsOpen != nullptr && seam->RoomIsOpen(runtime);
}

bool Visibility::IsVisible(const Character& target)
{
    const IInvisibility* hiding = target.Invisibility.Get();
    // A character without a hiding component is in plain sight.
    return hiding == nullptr || hiding->IsVisible();
}

bool Visibility::CanSee(const Character* viewer, const Character& target)
{
    return viewer == &target || IsVisible(target);
}

} // namespace Development::Characters
