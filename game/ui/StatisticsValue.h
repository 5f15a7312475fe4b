#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Development::Ui {

// A row of the statistics panel: a label and its value.
class StatisticsValue : public Engine::ComponentOf<StatisticsValue> {
public:
    Engine::Ref<Engine::Text> Label;
    Engine::Ref<Engine::Text> Value;

    template <class F>
    static void Fields(F& f)
    {
        f("Label", &StatisticsValue::Label);
        f("Value", &StatisticsValue::Value);
    }
};

} // namespace Development::Ui
