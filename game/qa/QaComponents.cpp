/*
 * Hands the component registry the test tools' five component types in one call: the match meter,
 * its panel and its rows, the match timer and the panel button.
 */
#include "game/qa/QaComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/qa/MatchMeter.h"
#include "game/qa/MatchMeterRowUi.h"
#include "game/qa/MatchMeterUi.h"
#include "game/qa/QaPanelButton.h"
#include "game/qa/QaTimer.h"

namespace Development::Qa {

void RegisterQaComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<MatchMeter::MatchMeter>();
    registry.Register<MatchMeter::MatchMeterUi>();
    registry.Register<MatchMeter::MatchMeterRowUi>();
    registry.Register<QaTimer>();
    registry.Register<QaPanelButton>();
}

} // namespace Development::Qa
