/*
 * Composes the exception text from file, line and reason, leaving out the line when it is 0.
 */
#include "engine/arena/ArenaFormatError.h"

#include "engine/core/Format.h"

namespace Engine {

namespace {

std::string Describe(const std::string& file, int line, const std::string& reason)
{
    return line > 0 ? Format("{}:{}: {}", file, line, reason) : Format("{}: {}", file, reason);
}

} // namespace

// The base class is initialised before the members, so Describe reads both strings before they are
// moved from.
ArenaFormatError::ArenaFormatError(std::string fileName, int lineNumber, std::string why)
    : std::runtime_error(Describe(fileName, lineNumber, why)), file(std::move(fileName)), line(lineNumber),
      reason(std::move(why))
{
}

void ArenaFormatError::Throw(int line, std::string reason)
{
    throw ArenaFormatError({}, line, std::move(reason));
}

} // namespace Engine
