#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// State that a subsystem keeps for each runtime rather than for the whole
// process (the enabled renderers, the characters alive), so that two runtimes
// in one process, as tests build them, never see each other's. Each type of
// state is made on first use, default-constructed, and lives as long as its
// runtime: it outlasts every component of it.
class RuntimeStates {
public:
    template <class T>
    T& Get()
    {
        const size_t index = IndexOf<T>();
        if (index >= states.size()) {
            states.resize(index + 1);
        }
        if (!states[index]) {
            states[index] = Held(new T(), Deleter{[](void* state) { delete static_cast<T*>(state); }});
        }
        return *static_cast<T*>(states[index].get());
    }

    // Null until Get made it.
    template <class T>
    const T* Find() const
    {
        const size_t index = IndexOf<T>();
        return index < states.size() ? static_cast<const T*>(states[index].get()) : nullptr;
    }

private:
    struct Deleter {
        void (*Destroy)(void*) = nullptr;
        void operator()(void* state) const { Destroy(state); }
    };
    using Held = std::unique_ptr<void, Deleter>;

    // A small number per type of state, the same in every runtime.
    template <class T>
    static size_t IndexOf()
    {
        static const size_t index = nextIndex++;
        return index;
    }

    inline static std::atomic<size_t> nextIndex = 0;
    std::vector<Held> states;
};

} // namespace Engine
