#pragma once

// Include only where JSON is read or written: nlohmann-json comes with it.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// JSON texts the game keeps in the key-value store (the daily ladder, the
// match meter's rows). A value that is there but cannot be used (too large,
// not JSON, or not what the reader expects) is moved aside to
// the key "<key>.corrupt-<date>-<time>" with one warning naming the key, and
// reads as absent, so that its feature starts afresh and nothing is deleted.
class StoredJson {
public:
    // Nesting is bounded by the JSON reader itself.
    struct Limits {
        size_t MaxBytes = 1 << 20;
    };

    // The value under `key` made into a T by `convert` (which throws any
    // std::exception when the JSON is not of its kind); nothing when the key is
    // absent or blank, or when the value was moved aside.
    template <class T>
    static std::optional<T> Read(std::string_view key, const Limits& limits,
                                 const std::function<T(const nlohmann::json&)>& convert)
    {
        std::optional<T> result;
        ReadInto(key, limits, [&](const nlohmann::json& value) { result = convert(value); });
        return result;
    }

    // Keeps the value under `key` aside and removes it, with one warning.
    static void MoveAside(std::string_view key, std::string_view reason);
    // Writes the value as compact text and saves the store.
    static void Write(std::string_view key, const nlohmann::ordered_json& value);
    // Writes it without saving, so that the next save commits it together
    // with what follows (a record and the payment it stands for).
    static void Stage(std::string_view key, const nlohmann::ordered_json& value);

private:
    static void ReadInto(std::string_view key, const Limits& limits,
                         const std::function<void(const nlohmann::json&)>& take);
};

} // namespace Engine
