/*
 * Starts the game executable through the shell, collects its output and exit code, and examines
 * the screenshots it saves. A GameRun owns a temporary folder for saves, log and pictures; Shoot
 * runs the game, keeps a copy if asked and hands the file to Picture, whose counting methods all
 * read pixels through At.
 */
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace fs = std::filesystem;

bool Rgb::operator<(const Rgb& o) const
{
    return std::tie(R, G, B) < std::tie(o.R, o.G, o.B);
}

bool Rgb::Near(const Rgb& o, int tolerance) const
{
    return std::abs(R - o.R) <= tolerance && std::abs(G - o.G) <= tolerance && std::abs(B - o.B) <= tolerance;
}

Picture::Picture(const fs::path& path)
{
    int channels = 0;
    // The last argument forces three channels whatever the file holds, which At relies on. A
    // failed load leaves a null pointer, so check Loaded before reading pixels.
    pixels.reset(stbi_load(path.string().c_str(), &width, &height, &channels, 3));
}

void Picture::Free::operator()(unsigned char* p) const
{
    stbi_image_free(p);
}

Rgb Picture::At(int x, int y) const
{
    // Rows follow each other without padding, three bytes a pixel. The coordinates are not checked
    // and must lie inside the picture.
    const unsigned char* p = pixels.get() + (static_cast<size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
}

int Picture::CountColours() const
{
    std::set<Rgb> colours;
    for (int y = 0; y < height; y += 4) {
        for (int x = 0; x < width; x += 4) {
            colours.insert(At(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

int Picture::Count(const Box& box, const std::function<bool(const Rgb&)>& matches) const
{
    int count = 0;
    // The end is exclusive, so boxes that share an edge count no pixel twice: with a height of
    // 100, 0.25 to 0.5 covers rows 25 to 49.
    for (int y = static_cast<int>(box.Top * height); y < static_cast<int>(box.Bottom * height); ++y) {
        for (int x = static_cast<int>(box.Left * width); x < static_cast<int>(box.Right * width); ++x) {
            count += matches(At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int Picture::CountDifferent(const Box& box, const Rgb& background) const
{
    return Count(box, [&](const Rgb& pixel) { return !pixel.Near(background); });
}

// The process id keeps test programs running side by side out of each other's folders.
GameRun::GameRun() : folder(fs::temp_directory_path() / ("thicket-run-" + std::to_string(::getpid())))
{
    fs::create_directories(folder / "save");
}

GameRun::~GameRun()
{
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

int GameRun::Run(const std::string& arguments)
{
    const fs::path log = folder / "output.txt";
    const std::string dataDir =
        arguments.find("--data-dir") == std::string::npos ? " --data-dir '" + (folder / "save").string() + "'" : "";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" THICKET_EXECUTABLE "' " +
                                arguments + dataDir + " --offline > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    // An abnormal end gives -1, which no real exit code equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Picture GameRun::Shoot(const std::string& arguments, const std::string& name)
{
    const fs::path shot = folder / name;
    EXPECT_EQ(Run(arguments + " --screenshot '" + shot.string() + "'"), 0) << output;
    Keep(shot, name);
    return Picture(shot);
}

void GameRun::Keep(const fs::path& shot, const std::string& name)
{
    if (const char* keep = std::getenv("THICKET_SHOTS"); keep != nullptr && *keep != '\0' && fs::exists(shot)) {
        fs::create_directories(keep);
        fs::copy_file(shot, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }
}

} // namespace Testing
