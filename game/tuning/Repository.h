#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/SingleInstance.h"
#include "game/tuning/RemoteRefresh.h"
#include "game/tuning/RepositoryDefaults.h"
#include "game/tuning/TunedRange.h"

#include <string_view>

namespace Development::Tuning {

// When a repository first copies its defaults into its values.
enum class DefaultsMoment { FirstFrame, Creation };

// The two lifecycles and two duplicate rules repositories come in.
struct Lifecycle {
    DefaultsMoment Defaults = DefaultsMoment::FirstFrame;
    DuplicateRule Duplicate = DuplicateRule::DestroyComponent;
};

inline constexpr Lifecycle FirstFrameOwnComponent{DefaultsMoment::FirstFrame, DuplicateRule::DestroyComponent};
inline constexpr Lifecycle CreationOwnComponent{DefaultsMoment::Creation, DuplicateRule::DestroyComponent};
inline constexpr Lifecycle CreationWholeObject{DefaultsMoment::Creation, DuplicateRule::DestroyObject};

// The remote tuning pattern. A repository holds, per tuned value, an editor
// default, the live value the game reads through a read-only property, and a
// remote key. The derived class lists its values once (see TunedValues.h):
//   template <class V> static void Settings(V&& visit)
//   { visit("BigBoyDefaultDamage", BigBoyDamageKey, &Self::BigBoyDefaultDamage, &Self::liveBigBoyDamage); ... }
// and gets from here its editor fields, the default copy, the remote refresh,
// the single instance and the fetch subscription. Its defaults are read from
// data/tuning/<class>.json when it is made; a scene may still override them.
//
// A derived class may hide InitDefault or RemoteSettingsOnCompleted with its
// own (they are called through the derived type) and may add editor fields
// that are not tuned values with `template <class F> static void ExtraFields(F&)`.
template <class Derived, Lifecycle Rules = FirstFrameOwnComponent>
class Repository : public Engine::ComponentOf<Derived>, public SingleInstance<Derived> {
public:
    template <class F>
    static void Fields(F& f)
    {
        Derived::Settings([&f](const char* name, std::string_view, auto defaultField, auto) { f(name, defaultField); });
        if constexpr (requires { Derived::ExtraFields(f); }) {
            Derived::ExtraFields(f);
        }
    }

    // Copies every default into its live value; reads nothing remote.
    void InitDefault()
    {
        Derived& self = Self();
        Derived::Settings([&self](const char*, std::string_view, auto defaultField, auto liveField) {
            self.*liveField = self.*defaultField;
        });
    }

    // Sets every live value from its remote key, the default standing in for
    // an absent key. The three arguments are the service's report and are not
    // used.
    void RemoteSettingsOnCompleted(bool /*wasUpdatedFromServer*/, bool /*settingsChanged*/, int /*serverResponse*/)
    {
        const Engine::IRemoteConfig* config = InstalledRemoteConfig();
        if (config == nullptr) {
            return;
        }
        Derived& self = Self();
        Derived::Settings([&self, config](const char*, std::string_view key, auto defaultField, auto liveField) {
            self.*liveField = ReadRemote(*config, key, self.*defaultField, self.*liveField);
        });
    }

protected:
    void OnCreated() override
    {
        Derived& self = Self();
        if (!this->Claim(self, DuplicateRuleFor(self), true)) {
            return;
        }
        if constexpr (Rules.Defaults == DefaultsMoment::Creation) {
            CopyDefaults();
        }
        refresh.Attach([live = Engine::Ref<Derived>(&self)] {
            if (Derived* repository = live.Get()) {
                repository->OnFetchCompleted();
            }
        });
    }

    void OnFirstFrame() override
    {
        if constexpr (Rules.Defaults == DefaultsMoment::FirstFrame) {
            if (SingleInstance<Derived>::Instance() == &Self()) {
                CopyDefaults();
            }
        }
    }

    void OnDestroyed() override
    {
        refresh.Detach();
        this->Release(Self());
    }

    // For the constructor of the derived class, once its fields exist. A
    // default outside its key's TunedRange is refused as a fault of the file.
    void LoadDefaults()
    {
        Derived& self = Self();
        Tuning::LoadDefaults(&self, Derived::StaticFields(), Derived::DefaultsFileName);
        Derived::Settings([&self](const char* name, std::string_view key, auto defaultField, auto) {
            CheckDefault(Derived::DefaultsFileName, name, key, self.*defaultField);
        });
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    // A duplicate on the object of the live repository removes only itself,
    // whatever its rule: removing the object would take the live one along.
    DuplicateRule DuplicateRuleFor(const Derived& self) const
    {
        const Derived* live = SingleInstance<Derived>::Instance();
        const bool sameObject = live != nullptr && live->GetSceneObject() == self.GetSceneObject();
        return sameObject ? DuplicateRule::DestroyComponent : Rules.Duplicate;
    }

    void CopyDefaults()
    {
        Self().InitDefault();
        defaultsCopied = true;
        if (fetchedBeforeDefaults) {
            // A fetch that completed before the defaults were copied would
            // otherwise be wiped out by them.
            Self().RemoteSettingsOnCompleted(true, true, 0);
        }
    }

    void OnFetchCompleted()
    {
        fetchedBeforeDefaults = fetchedBeforeDefaults || !defaultsCopied;
        Self().RemoteSettingsOnCompleted(true, true, 0);
    }

    RemoteRefresh refresh;
    bool defaultsCopied = false;
    bool fetchedBeforeDefaults = false;
};

} // namespace Development::Tuning
