#pragma once

#include <functional>
#include <string_view>

namespace Engine {

enum class AdResult { Watched, Dismissed };

using AdFinished = std::function<void(AdResult)>;

// Rewarded advertisements. `finished` runs once with the result, possibly on
// another thread: callers post their work to the main-thread queue. Asking for
// a second advertisement while one shows reports Dismissed at once. A desktop
// build shows its own overlay by implementing this interface.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual void Show(std::string_view placement, AdFinished finished) = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace Engine
