/*
 * Joins the store prefix and the identifier into one address and hands it to the engine's URL
 * opener.
 */
#include "game/services/AndroidRateUs.h"

#include "engine/platform/Services.h"

#include <string>

namespace Development::Services {

void AndroidRateUs::Rate(int /*rating*/)
{
    Engine::Services::UrlOpener().Open(std::string(StoreAddressPrefix) + std::string(StoreIdentifier));
}

} // namespace Development::Services
