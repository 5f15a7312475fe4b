#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <memory>

namespace Testing {

// A runtime stepped frame by frame with a fixed delta. Fails the test when
// anything logs an error the test did not expect (ExpectErrors allows them).
class RuntimeFixture : public ::testing::Test {
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;

    RuntimeFixture();
    ~RuntimeFixture() override;

    Engine::Runtime& GetRuntime() { return *runtime; }
    void Step(int frames = 1, float delta = FrameDelta);
    // Steps whole frames until at least `seconds` of scaled time have passed.
    void StepSeconds(float seconds, float delta = FrameDelta);
    void ExpectErrors() { errorsExpected = true; }
    Engine::LogCapture& GetLog() { return *log; }

    void TearDown() override;

protected:
    // Things that hold on to the runtime (scene services, installed helpers)
    // go here; the runtime itself goes right after.
    virtual void ReleaseBeforeRuntime() {}

private:
    std::unique_ptr<Engine::LogCapture> log;
    std::unique_ptr<Engine::Runtime> runtime;
    bool errorsExpected = false;
};

} // namespace Testing
