/*
 * Steps the engine by fixed frames and, at teardown, turns unexpected logged errors into test
 * failures.
 */
#include "tests/support/RuntimeFixture.h"

namespace Testing {

RuntimeFixture::RuntimeFixture()
    : log(std::make_unique<Engine::LogCapture>()), runtime(std::make_unique<Engine::Runtime>())
{
}

RuntimeFixture::~RuntimeFixture() = default;

void RuntimeFixture::Step(int frames, float delta)
{
    for (int i = 0; i < frames; ++i) {
        runtime->Frame(delta);
    }
}

void RuntimeFixture::StepSeconds(float seconds, float delta)
{
    // The small margin absorbs rounding in the summed clock, which could otherwise cost an extra
    // frame.
    const double end = runtime->GetClock().SinceStart + seconds - 1e-6;
    ASSERT_GT(runtime->GetClock().TimeScale, 0.0f) << "scaled time does not advance";
    while (runtime->GetClock().SinceStart < end) {
        runtime->Frame(delta);
    }
}

void RuntimeFixture::TearDown()
{
    ReleaseBeforeRuntime();
    // The runtime goes before the log is read, so errors logged during its destruction count too.
    runtime.reset();
    if (!errorsExpected) {
        for (const Engine::LogRecord& record : log->Records()) {
            if (record.Level == Engine::LogLevel::Error) {
                ADD_FAILURE() << "unexpected error logged: " << record.Message;
            }
        }
    }
}

} // namespace Testing
