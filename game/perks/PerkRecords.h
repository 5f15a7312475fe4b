#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace Development::Perks {

// What one application of a perk changed on each target, so that removing it
// undoes that application and no other. A target may hold several records of
// the same perk (it was applied again): the latest is undone first. Records of
// targets that no longer exist are dropped as new ones come.
template <class Record>
class PerkRecords {
public:
    // Room for as many records as a match gives choices (one record a choice
    // of a combatant's or weapon's perk), so that recording one mid-fight
    // does not allocate.
    static constexpr size_t Room = 64;

    PerkRecords() { entries.reserve(Room); }

    void Push(Engine::SceneObject& target, Record record)
    {
        std::erase_if(entries, [](const Entry& entry) { return entry.Target.Get() == nullptr; });
        entries.push_back({Engine::Ref<Engine::SceneObject>(&target), std::move(record)});
    }

    // The latest record of `target`, taken out; none when nothing is recorded.
    std::optional<Record> Pop(const Engine::SceneObject& target)
    {
        const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                        [&target](const Entry& entry) { return entry.Target.Get() == &target; });
        if (found == entries.rend()) {
            return std::nullopt;
        }
        Record record = std::move(found->Value);
        entries.erase(std::next(found).base());
        return record;
    }

    // Every record of `source`, in the order they were made.
    std::vector<Record> Of(const Engine::SceneObject& source) const
    {
        std::vector<Record> found;
        for (const Entry& entry : entries) {
            if (entry.Target.Get() == &source) {
                found.push_back(entry.Value);
            }
        }
        return found;
    }

    int Count(const Engine::SceneObject& target) const
    {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&target](const Entry& entry) { return entry.Target.Get() == &target; }));
    }

private:
    struct Entry {
        Engine::Ref<Engine::SceneObject> Target;
        Record Value;
    };

    std::vector<Entry> entries;
};

// A float (or vector) changed from Before to After. Undone from the value it
// reads now: exactly Before when nothing else changed it since, otherwise the
// same step back, so that another change made in between is kept.
template <class T>
struct Change {
    T Before{};
    T After{};

    T UndoneFrom(const T& now) const { return now == After ? Before : now - (After - Before); }
};

// Integer steps held at the int limits, so that stacked perks cannot overflow.
inline int SaturatedSum(long long a, long long b)
{
    return static_cast<int>(std::clamp(a + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

} // namespace Development::Perks
