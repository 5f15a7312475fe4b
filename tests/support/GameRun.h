#pragma once

// The real executable, run as a user runs it, and the pictures it saves.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Testing {

struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
    bool operator<(const Rgb& o) const;
    bool Near(const Rgb& o, int tolerance = 6) const;
};

// A box as shares of the picture, from its top-left corner.
struct Box {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 1.0;
    double Bottom = 1.0;
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& path);
    bool Loaded() const { return pixels != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    // (0, 0) is the top-left pixel.
    Rgb At(int x, int y) const;
    // Distinct colours on a grid of every fourth pixel.
    int CountColours() const;
    int Count(const Box& box, const std::function<bool(const Rgb&)>& matches) const;
    // Pixels in the box that differ from `background`.
    int CountDifferent(const Box& box, const Rgb& background) const;

private:
    struct Free {
        void operator()(unsigned char* p) const;
    };
    std::unique_ptr<unsigned char, Free> pixels;
    int width = 0;
    int height = 0;
};

// Runs the game in a folder of its own (a fresh save folder, offline, no sound
// device); the folder goes with the object.
class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The exit code; what the game wrote is in Output(). The save folder is
    // Folder()/save unless the arguments name a --data-dir of their own.
    int Run(const std::string& arguments);
    // Runs with --screenshot and loads the picture (a failed run is a test failure).
    Picture Shoot(const std::string& arguments, const std::string& name);
    const std::string& Output() const { return output; }
    const std::filesystem::path& Folder() const { return folder; }

private:
    // THICKET_SHOTS names a folder where the pictures are kept for people to look at.
    static void Keep(const std::filesystem::path& shot, const std::string& name);

    std::filesystem::path folder;
    std::string output;
};

} // namespace Testing
