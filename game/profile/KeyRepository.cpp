/*
 * Reads and writes two key counts in the store; a setter replaces the count, so a caller spending
 * keys reads first and writes the difference.
 */
#include "game/profile/KeyRepository.h"

#include "game/profile/StoredValues.h"

namespace Development::Profile {

int KeyRepository::CommonKeyAmount() const
{
    return StoredValues::ReadInt(CommonKey, 0);
}

void KeyRepository::SetCommonKeyAmount(int amount)
{
    StoredValues::WriteInt(CommonKey, amount);
}

int KeyRepository::EpicKeyAmount() const
{
    return StoredValues::ReadInt(EpicKey, 0);
}

void KeyRepository::SetEpicKeyAmount(int amount)
{
    StoredValues::WriteInt(EpicKey, amount);
}

} // namespace Development::Profile
