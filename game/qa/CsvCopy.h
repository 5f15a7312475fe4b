#pragma once

#include "game/qa/ICopy.h"
#include "game/qa/IMatchMeter.h"

#include <string>
#include <string_view>

namespace Development::Qa::MatchMeter {

// The meter's rows as tab-separated text on the clipboard, for a spreadsheet:
// a header, one numbered line per match (texts in double quotes), then the
// average kills and the average time. Dates and numbers are written in the
// device's culture, as its spreadsheet reads them.
class CsvCopy final : public ICopy {
public:
    explicit CsvCopy(const IMatchMeter& matchMeter) : matchMeter(matchMeter) {}

    void CopyAllToClipboard() override;
    void CopyAvgsToClipboard() override;
    static void CopyToClipboard(std::string_view text);

    std::string AllText() const;
    std::string AvgsText() const;

private:
    const IMatchMeter& matchMeter;
};

} // namespace Development::Qa::MatchMeter
