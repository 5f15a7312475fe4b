/*
 * Rate does nothing but throw, so code after the call in its caller is not reached.
 */
#include "game/services/IosRateUs.h"

#include <stdexcept>

namespace Development::Services {

void IosRateUs::Rate(int /*rating*/)
{
    throw std::logic_error("The iOS store page is not implemented");
}

} // namespace Development::Services
