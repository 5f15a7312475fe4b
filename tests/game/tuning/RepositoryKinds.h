#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// One tuned value of a repository, seen from outside its type: int, float and
// bool values all fit a double exactly.
struct TunedValue {
    enum class Type { Integer, Float, Boolean };
    std::string Key;
    std::string Field; // the editor default's name
    Type Kind = Type::Integer;
    double Default = 0;
    double Live = 0;
};

// A repository class as the table-driven tests use it, so that the tests
// themselves are not instantiated once per class.
struct RepositoryKind {
    std::string Name;
    bool RemovesWholeObject = false; // what a duplicate removes besides itself
    bool DefaultsAtCreation = false; // else at the first frame
    std::function<Engine::Component&(Engine::SceneObject&)> AddTo;
    std::function<Engine::Component*()> Instance;
    std::function<std::vector<TunedValue>(const Engine::Component&)> Values;
    std::function<size_t(const Engine::Runtime&)> CountLive;
};

// A statistic looked up by weapon or character name.
struct LookupKind {
    RepositoryKind Repository;
    std::string KeyPrefix;
    std::function<double(const Engine::Component&, const std::string&)> ByName;
};

// The registered name of a repository class (its class name).
template <class T>
std::string TypeNameOf()
{
    return std::string(T::DefaultsFileName.substr(0, T::DefaultsFileName.size() - 5));
}

// A registry holding the tuning components, for making them by name.
const Engine::ComponentRegistry& TuningRegistry();
Engine::Component& AddByName(Engine::SceneObject& object, const std::string& typeName);
size_t CountNamed(const Engine::Runtime& runtime, const std::string& typeName);

// Every repository whose live values are its remote values as they stand
// (AbilityRepository keeps the configured value minus 1).
const std::vector<RepositoryKind>& PlainRepositoryKinds();
const std::vector<LookupKind>& WeaponStatisticKinds();
// ByName takes the CharacterName's own name and looks up by the enumeration value.
const std::vector<LookupKind>& CharacterStatisticKinds();

// A different value of the same type, for telling a remote value from a default.
double Changed(const TunedValue& value);
double ChangedValue(TunedValue::Type type, double value);
// The value as remote configuration JSON.
std::string JsonText(TunedValue::Type type, double value);
// A remote configuration object giving every key its Changed() value.
std::string EveryKeyChanged(const std::vector<TunedValue>& values);

void ExpectAtDefaults(const std::vector<TunedValue>& values);
void ExpectAllChanged(const std::vector<TunedValue>& values);

template <class Kind>
std::string KindName(const ::testing::TestParamInfo<Kind>& info)
{
    if constexpr (requires { info.param.Repository; }) {
        return info.param.Repository.Name;
    } else {
        return info.param.Name;
    }
}

} // namespace Testing
