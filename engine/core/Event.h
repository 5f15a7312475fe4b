#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

struct ListenerToken {
    uint64_t Id = 0;
    constexpr bool operator==(const ListenerToken&) const = default;
};

namespace Detail {
void ReportDeadListener();
inline uint64_t NextListenerToken()
{
    static uint64_t next = 0;
    return ++next;
}
} // namespace Detail

// An ordered list of listeners. A listener is a (target, member function) pair,
// removed by that same pair, or a callback removed by the token Add returned.
// Raising calls a snapshot of the list in the order listeners were added, so a
// listener may add or remove listeners (its own included) while it runs: the
// change applies from the next raise. Raising with no listeners does nothing.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T, class M>
    requires std::is_base_of_v<M, T>
    void Add(T* target, void (M::*method)(Args...))
    {
        Entry entry = MakeMemberEntry(target, method);
        entries.push_back(entry);
        ReserveSnapshot();
    }

    template <class T, class M>
    requires std::is_base_of_v<M, T>
    void Remove(T* target, void (M::*method)(Args...))
    {
        const Entry key = MakeMemberEntry(target, method);
        std::erase_if(entries, [&](const Entry& entry) {
            return entry.Target == key.Target && entry.Method == key.Method && entry.Callback == nullptr;
        });
    }

    ListenerToken Add(std::function<void(Args...)> callback)
    {
        auto owned = std::make_unique<std::function<void(Args...)>>(std::move(callback));
        Entry entry;
        entry.Token = Detail::NextListenerToken();
        entry.Callback = owned.get();
        entry.Invoke = &InvokeCallback;
        callbacks.push_back(std::move(owned));
        entries.push_back(entry);
        ReserveSnapshot();
        return {entry.Token};
    }

    void Remove(ListenerToken token)
    {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Callback != nullptr && entries[i].Token == token.Id) {
                ReleaseCallback(entries[i].Callback);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Raise(Args... args)
    {
        if (entries.empty()) {
            return;
        }
        RaiseScope scope(*this);
        const std::vector<Entry>& snapshot = scope.Snapshot();
        for (const Entry& entry : snapshot) {
            if (!entry.Liveness.IsNull() && !Object::IsAlive(entry.Liveness)) {
                Detail::ReportDeadListener();
                continue;
            }
            entry.Invoke(entry, args...);
        }
    }

    int ListenerCount() const { return static_cast<int>(entries.size()); }
    void Clear()
    {
        for (const Entry& entry : entries) {
            if (entry.Callback != nullptr) {
                ReleaseCallback(entry.Callback);
            }
        }
        entries.clear();
    }

private:
    using MethodBytes = std::array<unsigned char, 16>;
    struct Entry;
    using Invoker = void (*)(const Entry&, Args...);

    struct Entry {
        void* Target = nullptr;
        MethodBytes Method{};
        uint64_t Token = 0;
        Handle Liveness;
        Invoker Invoke = nullptr;
        std::function<void(Args...)>* Callback = nullptr;
    };
    static_assert(std::is_trivially_copyable_v<Entry>);

    template <class T, class M>
    static Entry MakeMemberEntry(T* target, void (M::*method)(Args...))
    {
        using Method = void (M::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        Entry entry;
        entry.Target = static_cast<void*>(target);
        std::memcpy(entry.Method.data(), &method, sizeof(Method));
        if constexpr (std::is_base_of_v<Object, T>) {
            entry.Liveness = target->GetHandle();
        }
        entry.Invoke = &InvokeMember<T, Method>;
        return entry;
    }

    template <class T, class Method>
    static void InvokeMember(const Entry& entry, Args... args)
    {
        Method method;
        std::memcpy(&method, entry.Method.data(), sizeof(Method));
        (static_cast<T*>(entry.Target)->*method)(args...);
    }

    static void InvokeCallback(const Entry& entry, Args... args) { (*entry.Callback)(args...); }

    void ReleaseCallback(std::function<void(Args...)>* callback)
    {
        // A raise in progress may still hold the callback in its snapshot.
        if (depth > 0) {
            releasedWhileRaising.push_back(callback);
            return;
        }
        std::erase_if(callbacks, [callback](const auto& owned) { return owned.get() == callback; });
    }

    // The outermost raise's snapshot grows with the listeners as they are
    // added (when things are made), not at the first raise in a busy frame.
    // Not while raising: that raise walks the buffer.
    void ReserveSnapshot()
    {
        if (depth > 0) {
            return;
        }
        if (snapshots.empty()) {
            snapshots.push_back(std::make_unique<std::vector<Entry>>());
        }
        snapshots.front()->reserve(entries.capacity());
    }

    void FinishRaise()
    {
        if (--depth > 0) {
            return;
        }
        for (auto* callback : releasedWhileRaising) {
            std::erase_if(callbacks, [callback](const auto& owned) { return owned.get() == callback; });
        }
        releasedWhileRaising.clear();
    }

    // One reusable snapshot buffer per nesting depth, so a steady raise allocates nothing.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : owner(event)
        {
            if (owner.snapshots.size() <= static_cast<size_t>(owner.depth)) {
                owner.snapshots.push_back(std::make_unique<std::vector<Entry>>());
            }
            buffer = owner.snapshots[static_cast<size_t>(owner.depth)].get();
            buffer->assign(owner.entries.begin(), owner.entries.end());
            ++owner.depth;
        }
        ~RaiseScope() { owner.FinishRaise(); }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        const std::vector<Entry>& Snapshot() const { return *buffer; }

    private:
        Event& owner;
        std::vector<Entry>* buffer;
    };

    std::vector<Entry> entries;
    std::vector<std::unique_ptr<std::function<void(Args...)>>> callbacks;
    std::vector<std::function<void(Args...)>*> releasedWhileRaising;
    std::vector<std::unique_ptr<std::vector<Entry>>> snapshots;
    int depth = 0;
};

} // namespace Engine
