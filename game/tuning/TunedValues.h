#pragma once

#include <array>
#include <string_view>

// The table form of a repository's tuned values. A list macro names each value
// once, as X(Type, Property, DefaultField, KeyName, KeyText), and these macros
// turn the list into the members the game uses by name:
//   static constexpr std::string_view KeyName = KeyText;  the remote key
//   Type DefaultField;                                    the editor default
//   Type Property() const;                                the read-only property
// plus the private live value and the Settings visitor of Repository.h.
//   #define THICKET_ZONE_VALUES(X) X(float, ZoneShrinkSpeed, zoneShrinkDefaultSpeed, ZoneShrinkSpeedKey, "...") ...
//   class ZoneRepository : public Tuning::Repository<ZoneRepository, ...> {
//       THICKET_TUNED_VALUES(ZoneRepository, THICKET_ZONE_VALUES)
//   public: ...
//   };
// Extra arguments after the list are handed to it before X (for the shared
// weapon and character lists).

#define THICKET_TUNED_MEMBERS(Type, Property, DefaultField, KeyName, KeyText)                                          \
public:                                                                                                                \
    static constexpr std::string_view KeyName = KeyText;                                                               \
    Type DefaultField{};                                                                                               \
    Type Property() const                                                                                              \
    {                                                                                                                  \
        return live##Property;                                                                                         \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type live##Property{};

#define THICKET_TUNED_VISIT(Type, Property, DefaultField, KeyName, KeyText)                                            \
    visit(#DefaultField, KeyName, &Self::DefaultField, &Self::live##Property);

#define THICKET_TUNED_POINTER(Type, Property, DefaultField, KeyName, KeyText) &Self::live##Property,

// The members, the Settings visitor, the defaults file and the constructor
// that reads it.
#define THICKET_TUNED_VALUES(Class, LIST, ...)                                                                         \
    LIST(THICKET_TUNED_MEMBERS __VA_OPT__(, ) __VA_ARGS__)                                                             \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    static constexpr std::string_view DefaultsFileName = #Class ".json";                                               \
    Class()                                                                                                            \
    {                                                                                                                  \
        this->LoadDefaults();                                                                                          \
    }                                                                                                                  \
    template <class V>                                                                                                 \
    static void Settings(V&& visit)                                                                                    \
    {                                                                                                                  \
        LIST(THICKET_TUNED_VISIT __VA_OPT__(, ) __VA_ARGS__)                                                           \
    }

// For lists of one type: the live values in list order, for look-ups by
// position (weapon and character key order).
#define THICKET_TUNED_TABLE(LIST, ...)                                                                                 \
    static constexpr auto LiveValues()                                                                                 \
    {                                                                                                                  \
        return std::array{LIST(THICKET_TUNED_POINTER __VA_OPT__(, ) __VA_ARGS__)};                                     \
    }
