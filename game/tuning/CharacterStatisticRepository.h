#pragma once

#include "game/characters/Character.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#include <optional>
#include <stdexcept>
#include <string_view>

// The ten values of one character statistic, in key-suffix order (the order
// of CharacterKeys, not of the enumeration): Rob is the Whaler row, and
// Maria's default field carries the value word twice.
#define THICKET_EACH_CHARACTER(X, Type, Word, Prefix)                                                                  \
    X(Type, Bob##Word, BobDefault##Word, Bob##Word##Key, Prefix "01")                                                  \
    X(Type, Mabel##Word, MabelDefault##Word, Mabel##Word##Key, Prefix "02")                                            \
    X(Type, Jack##Word, JackDefault##Word, Jack##Word##Key, Prefix "03")                                               \
    X(Type, Frank##Word, FrankDefault##Word, Frank##Word##Key, Prefix "04")                                            \
    X(Type, Pepper##Word, PepperDefault##Word, Pepper##Word##Key, Prefix "05")                                         \
    X(Type, Ray##Word, RayDefault##Word, Ray##Word##Key, Prefix "06")                                                  \
    X(Type, Maria##Word, Maria##Word##Default##Word, Maria##Word##Key, Prefix "07")                                    \
    X(Type, Victor##Word, VictorDefault##Word, Victor##Word##Key, Prefix "08")                                         \
    X(Type, Kimbo##Word, KimboDefault##Word, Kimbo##Word##Key, Prefix "09")                                            \
    X(Type, Whaler##Word, WhalerDefault##Word, Whaler##Word##Key, Prefix "10")

#define THICKET_CHARACTER_STATISTIC(Class, Type, Word, Prefix)                                                         \
    THICKET_TUNED_VALUES(Class, THICKET_EACH_CHARACTER, Type, Word, Prefix)                                            \
    THICKET_TUNED_TABLE(THICKET_EACH_CHARACTER, Type, Word, Prefix)

namespace Development::Characters::Repositories {

// A character statistic by character: by CharacterName, or by the name text of
// the enumeration value ("Mabel" ... "Rob"). Anything else throws
// std::out_of_range with no message ("Whaler" is a stem, not a name).
// Character statistics copy their defaults at the first frame, and a duplicate
// removes only its own component.
template <class Derived, class T>
class CharacterStatisticRepository : public Tuning::Repository<Derived, Tuning::FirstFrameOwnComponent> {
public:
    T ValueOf(CharacterName character) const
    {
        const Derived& self = static_cast<const Derived&>(*this);
        return self.*Derived::LiveValues()[CharacterIndexOf(character)];
    }
    T ValueOf(std::string_view characterName) const { return ValueOf(NameFromText(characterName)); }

private:
    static CharacterName NameFromText(std::string_view characterName)
    {
        const std::optional<CharacterName> name = Engine::EnumFromString<CharacterName>(characterName);
        if (!name) {
            throw std::out_of_range("");
        }
        return *name;
    }
};

} // namespace Development::Characters::Repositories
