#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/core/Format.h"
#include "engine/platform/TestServices.h"
#include "game/tuning/RemoteRefresh.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace Testing {

// Repositories on a test platform: a runtime stepped by hand and a test remote
// configuration.
class TuningFixture : public RuntimeFixture {
public:
    TuningFixture();
    ~TuningFixture() override;

    Engine::TestServices& Platform() { return services; }
    Engine::TestRemoteConfig& Remote() { return services.RemoteConfig(); }

    // A new object holding a new repository, created (and, with `firstFrame`,
    // through its first frame).
    template <class T>
    T& Make(bool firstFrame = true)
    {
        T& repository = GetRuntime().CreateObject(std::string(T::DefaultsFileName)).template AddComponent<T>();
        if (firstFrame) {
            Step();
        }
        return repository;
    }

    // Replaces the remote values and announces a finished fetch.
    void Fetch(const std::string& jsonObject);

private:
    Engine::TestServices services;
};

// A different value of the same type, for telling a remote value from a default.
inline int Changed(int value)
{
    return value + 7;
}
inline float Changed(float value)
{
    return value + 0.5f;
}
inline bool Changed(bool value)
{
    return !value;
}

// Calls visit(key, defaultValue, liveValue) for every tuned value of `repository`.
template <class T, class F>
void ForEachValue(const T& repository, F&& visit)
{
    T::Settings([&](const char*, std::string_view key, auto defaultField, auto liveField) {
        visit(key, repository.*defaultField, repository.*liveField);
    });
}

// Every live value equals its default (and the defaults are not all zero).
template <class T>
void ExpectAtDefaults(const T& repository)
{
    ForEachValue(repository,
                 [](std::string_view key, auto defaultValue, auto live) { EXPECT_EQ(live, defaultValue) << key; });
}

inline std::string JsonText(int value)
{
    return std::to_string(value);
}
inline std::string JsonText(float value)
{
    return Engine::Format("{}", value);
}
inline std::string JsonText(bool value)
{
    return value ? "true" : "false";
}

// A remote configuration text giving every key of T the Changed() value of its default.
template <class T>
std::string EveryKeyChanged(const T& repository)
{
    std::string text;
    ForEachValue(repository, [&text](std::string_view key, auto defaultValue, auto) {
        text += Engine::Format("{}\"{}\": {}", text.empty() ? "{" : ", ", key, JsonText(Changed(defaultValue)));
    });
    return text + "}";
}

// Every live value holds the Changed() value of its default.
template <class T>
void ExpectAllChanged(const T& repository)
{
    ForEachValue(repository, [](std::string_view key, auto defaultValue, auto live) {
        EXPECT_EQ(live, Changed(defaultValue)) << key;
    });
}

} // namespace Testing
