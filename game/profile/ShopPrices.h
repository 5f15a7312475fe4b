#pragma once

namespace Development::Profile {

// An item's prices and opening level; a negative price is not sold for that currency.
struct ShopPrices {
    int Soft = -1;
    int Hard = -1;
    int OpenLevel = 1;
};

} // namespace Development::Profile
