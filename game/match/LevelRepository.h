#pragma once

namespace Development::Match {

// The in-match levels: level L is left once a character's score reaches the
// sum over i = 1 .. L of (200 + 50 i): 250, 550, 900, 1300, ...
class LevelRepository {
public:
    LevelRepository() = delete;

    // 0 for level 0 and below; held at the largest int for levels out of reach.
    static int GetExpToNewLevel(int level);
};

} // namespace Development::Match
