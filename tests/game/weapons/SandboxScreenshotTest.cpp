// The sandbox through the real executable under Xvfb: a few volleys of a
// weapon must show their projectiles in the picture.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Shot {
    std::string Weapon;
    int Frames;
    // The projectiles' colour: red, green and blue in 0..255.
    std::function<bool(int, int, int)> IsProjectile;
};

class SandboxScreenshotTest : public ::testing::Test {
protected:
    SandboxScreenshotTest() : folder(fs::temp_directory_path() / ("thicket-sandbox-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder / "save");
    }
    ~SandboxScreenshotTest() override { fs::remove_all(folder); }

    // Runs the sandbox to its last frame and counts the pixels of the projectiles' colour.
    int CountProjectilePixels(const Shot& shot, bool autofire, const std::string& picture)
    {
        const fs::path path = folder / picture;
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" THICKET_EXECUTABLE
                                    "' --scene DM_Canyon --sandbox --weapon '" +
                                    shot.Weapon + "'" + (autofire ? " --sandbox-autofire" : "") + " --frames " +
                                    std::to_string(shot.Frames) + " --seed 3 --screenshot '" + path.string() +
                                    "' --data-dir '" + (folder / "save").string() + "' --offline > '" +
                                    (folder / "output.txt").string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << Output();
        KeepForTheLead(path, picture);
        int width = 0;
        int height = 0;
        int channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(
            stbi_load(path.string().c_str(), &width, &height, &channels, 3), stbi_image_free);
        if (pixels == nullptr) {
            ADD_FAILURE() << "no picture at " << path;
            return 0;
        }
        int count = 0;
        for (int i = 0; i < width * height; ++i) {
            const unsigned char* p = pixels.get() + static_cast<size_t>(i) * 3;
            count += shot.IsProjectile(p[0], p[1], p[2]) ? 1 : 0;
        }
        return count;
    }

    std::string Output() const
    {
        std::ifstream in(folder / "output.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // THICKET_SHOTS names a folder where the pictures are kept for people to look at.
    static void KeepForTheLead(const fs::path& shot, const std::string& name)
    {
        if (const char* keep = std::getenv("THICKET_SHOTS"); keep != nullptr && *keep != '\0' && fs::exists(shot)) {
            fs::create_directories(keep);
            fs::copy_file(shot, fs::path(keep) / name, fs::copy_options::overwrite_existing);
        }
    }

    fs::path folder;
};

} // namespace

TEST_F(SandboxScreenshotTest, AFewVolleysShowTheirProjectiles)
{
    const Shot shots[] = {
        {"Tesla", 40, [](int r, int g, int b) { return r < 190 && g > 205 && b > 205; }},
        {"Pyromancer", 40, [](int r, int g, int b) { return r > 225 && g > 80 && g < 160 && b < 110; }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.Weapon);
        const int idle = CountProjectilePixels(shot, false, "sandbox-" + shot.Weapon + "-idle.png");
        const int firing = CountProjectilePixels(shot, true, "sandbox-" + shot.Weapon + ".png");
        EXPECT_LT(idle, 10) << "nothing of that colour before a shot";
        EXPECT_GT(firing, idle + 40) << "the volleys in flight";
    }
}
