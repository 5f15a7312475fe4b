#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Development {

// What a second instance of a single-instance component removes: its whole
// scene object, or only itself.
enum class DuplicateRule { DestroyObject, DestroyComponent };

// The single-instance rule of the long-lived managers: the first instance
// becomes Instance (and, when asked, survives scene loads); a later one removes
// itself at creation. The instance reads as null once its object is gone.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return instance.Get(); }

    // True when `self` became the instance.
    static bool Claim(T& self, DuplicateRule rule = DuplicateRule::DestroyObject, bool surviveLoads = true)
    {
        T* existing = instance.Get();
        if (existing != nullptr && existing != &self) {
            Engine::Runtime& runtime = Engine::Runtime::Current();
            if (rule == DuplicateRule::DestroyObject) {
                runtime.Destroy(*self.GetSceneObject());
            } else {
                runtime.Destroy(self);
            }
            return false;
        }
        instance = &self;
        if (surviveLoads) {
            Engine::Runtime::Current().KeepAcrossLoads(*self.GetSceneObject());
        }
        return true;
    }

    static void Release(T& self)
    {
        if (instance.Get() == &self) {
            instance.Reset();
        }
    }

private:
    static inline Engine::Ref<T> instance;
};

} // namespace Development
