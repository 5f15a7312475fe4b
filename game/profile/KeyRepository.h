#pragma once

#include <string_view>

namespace Development::Profile {

// The player's chest keys. Nothing is cached: every read asks the store and
// every write is saved at once.
class KeyRepository {
public:
    static constexpr std::string_view CommonKey = "CommonKey";
    static constexpr std::string_view EpicKey = "EpicKey";

    int CommonKeyAmount() const;
    void SetCommonKeyAmount(int amount);
    int EpicKeyAmount() const;
    void SetEpicKeyAmount(int amount);
};

} // namespace Development::Profile
