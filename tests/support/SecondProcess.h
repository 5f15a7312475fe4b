#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Testing {

// Runs one test of this same test program in a second process, so that a
// test can show that two processes agree (determinism):
//   parent: SecondProcess child("Suite.WritesDigestWhenAsked", "THICKET_X_DIGEST_FILE");
//           ... compute here ...; EXPECT_EQ(here, child.Answer());
//   child test: if (!SecondProcess::WriteAnswer("THICKET_X_DIGEST_FILE", value)) GTEST_SKIP();
// The environment variable names the file the child writes its answer to.
class SecondProcess {
public:
    SecondProcess(const std::string& testName, std::string variable);
    ~SecondProcess();
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    bool Started() const { return child > 0; }
    // Waits for the child; its answer, or none when it failed or wrote nothing.
    std::optional<uint64_t> Answer();

    // True in the child: the variable is set (compute the answer only then).
    static bool IsAsked(const char* variable);
    // In the child: writes the answer; false when this process is no child.
    static bool WriteAnswer(const char* variable, uint64_t answer);

private:
    std::string path;
    pid_t child = 0;
};

} // namespace Testing
