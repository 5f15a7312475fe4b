/*
 * Checks how Settings and KeyRepository turn stored values into settings and back. Each case
 * prepares the store, builds a new Settings object, and looks at the value it reports and at
 * whether a warning was logged. An absent key quietly gives the default, while a stored value that
 * can't be understood gives the same default with a warning.
 */
#include "tests/game/profile/ProfileFixture.h"

#include <optional>

using Development::FrameRate;
using Development::Profile::KeyRepository;
using Development::Profile::Settings;

namespace {

// Settings alone, as a panel or pickup finds them.
class SettingsTest : public Testing::ProfileFixture {
public:
    // Adds a new object on each call and doesn't use the profile's holder, so tests here must not
    // call GetSettings() without starting a profile.
    Settings& MakeSettings() { return GetRuntime().CreateObject("Settings").AddComponent<Settings>(); }
    bool Warned() { return GetLog().Count(Engine::LogLevel::Warning) > 0; }
};

} // namespace

TEST(SettingsTextTest, BooleansReadAsTheStoreWritesThemInAnyCase)
{
    struct Case {
        const char* Text;
        std::optional<bool> Expected;
    };
    // An empty optional means the text is no boolean. Case and surrounding white space don't
    // matter, but the whole word must match, so "Truee" and "Fals" are refused, as is "0".
    const Case cases[] = {
        {"True", true}, {"False", false}, {"true", true}, {"FALSE", false}, {" False\t", false},
        {"yes", {}},    {"0", {}},        {"", {}},       {"Truee", {}},    {"Fals", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Settings::ParseBoolean(c.Text), c.Expected) << '"' << c.Text << '"';
    }
}

TEST_F(SettingsTest, TheSoundSettingIsOnUnlessStoredOff)
{
    struct Case {
        std::optional<std::string> Stored;
        bool Expected;
        bool Warns;
    };
    const Case cases[] = {
        {std::nullopt, true, false}, {"True", true, false}, {"False", false, false},
        {"false", false, false},     {"maybe", true, true}, {"", true, true},
    };
    for (const Case& c : cases) {
        Platform().Store().DeleteAll();
        if (c.Stored) {
            Platform().Store().SetString("SoundSetting", *c.Stored);
        }
        // Warned() looks at the whole log, so entries from the previous case have to go first.
        GetLog().Clear();
        EXPECT_EQ(MakeSettings().GetSoundSetting(), c.Expected) << c.Stored.value_or("(absent)");
        EXPECT_EQ(Warned(), c.Warns) << c.Stored.value_or("(absent)");
    }
}

// A stored 0 could be taken for "off", but the setting is kept as text, so a number under this key
// counts as unreadable and falls back to on.
TEST_F(SettingsTest, AStoredNumberWhereTheSoundTextBelongsCountsAsOn)
{
    Platform().Store().SetInt("SoundSetting", 0);
    EXPECT_TRUE(MakeSettings().GetSoundSetting());
    EXPECT_TRUE(Warned());
}

TEST_F(SettingsTest, TheFrameRateIsThirtyUnlessSixtyIsStored)
{
    struct Case {
        std::optional<int> Stored;
        FrameRate Expected;
        bool Warns;
    };
    const Case cases[] = {
        {std::nullopt, FrameRate::Rate30, false},
        {30, FrameRate::Rate30, false},
        {60, FrameRate::Rate60, false},
        {45, FrameRate::Rate30, true},
        {-1, FrameRate::Rate30, true},
    };
    for (const Case& c : cases) {
        Platform().Store().DeleteAll();
        // Tests whether the case stores anything at all, not whether the number is zero.
        if (c.Stored) {
            Platform().Store().SetInt("FrameRateSetting", *c.Stored);
        }
        GetLog().Clear();
        EXPECT_EQ(MakeSettings().GetFrameRateSetting(), c.Expected) << c.Stored.value_or(0);
        EXPECT_EQ(Warned(), c.Warns) << c.Stored.value_or(0);
    }
}

// Sound is stored as the text "True" or "False", the frame rate as the number itself, 60. The same
// object must report the new values straight after the change.
TEST_F(SettingsTest, SettersStoreTheTextFormsAndSave)
{
    Settings& settings = MakeSettings();
    Engine::MemoryKeyValueStore& store = Platform().Store();
    settings.SetSoundSettings(false);
    EXPECT_EQ(store.GetString("SoundSetting"), "False");
    EXPECT_TRUE(store.IsSaved());
    EXPECT_FALSE(settings.GetSoundSetting());
    settings.SetSoundSettings(true);
    EXPECT_EQ(store.GetString("SoundSetting"), "True");
    settings.SetFrameRateSettings(FrameRate::Rate60);
    EXPECT_EQ(store.GetInt("FrameRateSetting"), 60);
    EXPECT_TRUE(store.IsSaved());
    EXPECT_EQ(settings.GetFrameRateSetting(), FrameRate::Rate60);
}

// KeyRepository works without a running profile. It keeps no copy of the amounts, so a direct
// write to the store shows in the next read and leaves the other key type as it was.
TEST_F(SettingsTest, ChestKeysAreReadAndWrittenStraightThroughTheStore)
{
    KeyRepository keys;
    Engine::MemoryKeyValueStore& store = Platform().Store();
    keys.SetCommonKeyAmount(3);
    keys.SetEpicKeyAmount(1);
    EXPECT_EQ(store.GetInt("CommonKey"), 3);
    EXPECT_EQ(store.GetInt("EpicKey"), 1);
    EXPECT_TRUE(store.IsSaved());
    store.SetInt("EpicKey", 5); // changed behind its back: nothing is cached
    EXPECT_EQ(keys.EpicKeyAmount(), 5);
    EXPECT_EQ(keys.CommonKeyAmount(), 3);
}
