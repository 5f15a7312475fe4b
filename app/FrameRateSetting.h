#pragma once

namespace App {

// The frame rate the player chose in the settings, from the persistent store
// ("FrameRateSetting": 30 or 60). With nothing stored, or anything else
// stored, the game runs at 60. The choice is read again now and then, so a
// change in the settings panel applies while the game runs.
class FrameRateSetting {
public:
    static constexpr const char* Key = "FrameRateSetting";
    static constexpr int DefaultRate = 60;
    static constexpr int FramesBetweenReads = 60;

    // The rate to run at; reads the store on the first call and then every
    // FramesBetweenReads calls.
    int Poll();

private:
    int Read();

    int rate = DefaultRate;
    int countdown = 0;
    bool unreadable = false;
};

} // namespace App
