#include "tests/game/tuning/RepositoryTypes.h"
#include "tests/game/tuning/TuningFixture.h"

#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/Services.h"
#include "engine/platform/TemporaryFolder.h"

#include <fstream>

using namespace Testing;

namespace {

template <class T>
class RepositoryRefreshTest : public TuningFixture {
};
TYPED_TEST_SUITE(RepositoryRefreshTest, PlainRepositoryTypes);

template <class T>
void ExpectAllZero(const T& repository)
{
    ForEachValue(repository, [](std::string_view key, auto, auto live) { EXPECT_EQ(live, decltype(live){}) << key; });
}

// The first and the last key of a repository, set to changed values.
template <class T>
std::string FirstAndLastKeyChanged(const T& repository, std::string& first, std::string& last)
{
    std::vector<std::string> pairs;
    ForEachValue(repository, [&](std::string_view key, auto defaultValue, auto) {
        pairs.push_back(Engine::Format("\"{}\": {}", key, JsonText(Changed(defaultValue))));
        last = key;
        first = first.empty() ? std::string(key) : first;
    });
    return "{" + pairs.front() + (pairs.size() > 1 ? ", " + pairs.back() : std::string()) + "}";
}

} // namespace

TYPED_TEST(RepositoryRefreshTest, DefaultsComeInAtTheirMomentAndTheRemoteKeysReplaceThem)
{
    auto& repository = this->template Make<TypeParam>(false);
    if (Rules<TypeParam>::DefaultsAtCreation) {
        ExpectAtDefaults(repository);
    } else {
        ExpectAllZero(repository);
    }
    this->Step();
    ExpectAtDefaults(repository);
    this->Fetch(EveryKeyChanged(repository));
    ExpectAllChanged(repository);
}

TYPED_TEST(RepositoryRefreshTest, AnEmptyRemoteConfigurationResetsEveryValueToItsDefault)
{
    auto& repository = this->template Make<TypeParam>();
    this->Fetch(EveryKeyChanged(repository));
    this->Fetch("{}");
    ExpectAtDefaults(repository);
}

TYPED_TEST(RepositoryRefreshTest, AFewKeysChangeExactlyTheirValues)
{
    auto& repository = this->template Make<TypeParam>();
    std::string first;
    std::string last;
    this->Fetch(FirstAndLastKeyChanged(repository, first, last));
    ForEachValue(repository, [&](std::string_view key, auto defaultValue, auto live) {
        EXPECT_EQ(live, key == first || key == last ? Changed(defaultValue) : defaultValue) << key;
    });
}

TYPED_TEST(RepositoryRefreshTest, AValueOfTheWrongTypeIsAWarningAndChangesNothing)
{
    auto& repository = this->template Make<TypeParam>();
    this->Fetch(EveryKeyChanged(repository));
    std::string wrong;
    int keys = 0;
    ForEachValue(repository, [&](std::string_view key, auto, auto) {
        wrong += Engine::Format("{}\"{}\": \"a text\"", wrong.empty() ? "{" : ", ", key);
        ++keys;
    });
    this->GetLog().Clear();
    this->Fetch(wrong + "}");
    ExpectAllChanged(repository);
    EXPECT_EQ(this->GetLog().Count(Engine::LogLevel::Warning), keys);
}

TYPED_TEST(RepositoryRefreshTest, AFetchBeforeTheDefaultsAreCopiedStillApplies)
{
    auto& repository = this->template Make<TypeParam>(false);
    this->Fetch(EveryKeyChanged(repository));
    this->Step();
    ExpectAllChanged(repository);
}

TYPED_TEST(RepositoryRefreshTest, WithoutARemoteServiceTheDefaultsStay)
{
    auto previous = Engine::Services::SetRemoteConfig(nullptr);
    auto& repository = this->template Make<TypeParam>();
    repository.RemoteSettingsOnCompleted(true, true, 0);
    ExpectAtDefaults(repository);
    Engine::Services::SetRemoteConfig(std::move(previous));
}

namespace {

// The game's own service: the remote values read from a file by each fetch.
class RemoteFileTest : public TuningFixture {
public:
    RemoteFileTest()
    {
        previous = Engine::Services::SetRemoteConfig(std::make_unique<Engine::FileRemoteConfig>(File()));
    }
    ~RemoteFileTest() override { Engine::Services::SetRemoteConfig(std::move(previous)); }

    std::filesystem::path File() const { return folder.Path() / "remote-config.json"; }
    void WriteAndFetch(const std::string& text)
    {
        std::ofstream(File()) << text;
        Engine::Services::RemoteConfig().Fetch();
    }

private:
    Engine::TemporaryFolder folder;
    std::unique_ptr<Engine::IRemoteConfig> previous;
};

} // namespace

TEST_F(RemoteFileTest, AMalformedFileIsAWarningAndChangesNothing)
{
    auto& damage = Make<WeaponDamageRepository>();
    auto& zone = Make<ZoneRepository>();
    WriteAndFetch(R"({"Gun_WeaponDamage_01": 31, "Config_Zone_numberOfZones": 9})");
    ASSERT_EQ(damage.BigBoyDamage(), 31);
    GetLog().Clear();
    for (const char* malformed : {R"({"Gun_WeaponDamage_01": 5,)", "[1, 2]", "", "\"text\""}) {
        WriteAndFetch(malformed);
        EXPECT_EQ(damage.BigBoyDamage(), 31) << malformed;
        EXPECT_EQ(zone.NumberOfZones(), 9) << malformed;
        EXPECT_EQ(damage.CoachDamage(), damage.CoachDefaultDamage) << malformed;
    }
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 4);
}

TEST_F(RemoteFileTest, TheFileOfTheNextFetchReplacesTheValues)
{
    auto& damage = Make<WeaponDamageRepository>();
    WriteAndFetch(R"({"Gun_WeaponDamage_01": 31})");
    WriteAndFetch(R"({"Gun_WeaponDamage_02": 12})");
    EXPECT_EQ(damage.BigBoyDamage(), damage.BigBoyDefaultDamage);
    EXPECT_EQ(damage.CoachDamage(), 12);
}
