#pragma once

#include <string>

namespace Engine {
class Culture;
}

namespace Development::Qa::MatchMeter {

// A length of time written as the meter shows and copies it.
class TimeSpanText {
public:
    // The constant form: [-][d.]hh:mm:ss[.fffffff] ("00:01:02.5000000").
    static std::string Constant(double seconds);
    // The short general form: [-][d:]h:mm:ss[.FFFFFFF] with the culture's
    // decimal separator and no trailing zeros ("0:01:02.5").
    static std::string ShortGeneral(double seconds, const Engine::Culture& culture);
};

} // namespace Development::Qa::MatchMeter
