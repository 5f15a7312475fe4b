/*
 * Checks how tuning repositories take in defaults and fetched remote values. The parameterised
 * tests run once per entry of PlainRepositoryKinds(): each makes the component, fetches JSON built
 * from its own keys and reads the live values back through the kind's Values function. The
 * RemoteFileTest cases swap in a FileRemoteConfig instead, so that real file text passes through
 * the parser. The remote service is shared state, so whichever test replaces it has to put the
 * former one back.
 */
#include "tests/game/tuning/TuningFixture.h"

#include "engine/core/Format.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/Services.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/tuning/WeaponDamageRepository.h"

#include <fstream>

using namespace Testing;

namespace {

using RepositoryRefreshTest = KindTest<RepositoryKind>;
INSTANTIATE_TEST_SUITE_P(Repositories, RepositoryRefreshTest, ::testing::ValuesIn(PlainRepositoryKinds()),
                         KindName<RepositoryKind>);

// The first and the last key set to changed values.
std::string FirstAndLastKeyChanged(const std::vector<TunedValue>& values)
{
    std::vector<TunedValue> ends{values.front()};
    if (values.size() > 1) {
        ends.push_back(values.back());
    }
    // A repository with a single value yields one entry, so its key is not written twice into the
    // JSON object.
    return EveryKeyChanged(ends);
}

} // namespace

TEST_P(RepositoryRefreshTest, DefaultsComeInAtTheirMomentAndTheRemoteKeysReplaceThem)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& repository = Make(kind, false);
    for (const TunedValue& value : kind.Values(repository)) {
        // Values gives every setting as a double, so a bool not yet filled in reads as 0.0 too.
        EXPECT_EQ(value.Live, kind.DefaultsAtCreation ? value.Default : 0.0) << value.Key << " before the first frame";
    }
    Step();
    ExpectAtDefaults(kind.Values(repository));
    Fetch(EveryKeyChanged(kind.Values(repository)));
    ExpectAllChanged(kind.Values(repository));
}

TEST_P(RepositoryRefreshTest, AnEmptyRemoteConfigurationResetsEveryValueToItsDefault)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& repository = Make(kind);
    Fetch(EveryKeyChanged(kind.Values(repository)));
    Fetch("{}");
    ExpectAtDefaults(kind.Values(repository));
}

TEST_P(RepositoryRefreshTest, AFewKeysChangeExactlyTheirValues)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& repository = Make(kind);
    // Values returns copies, so the list has to be read again after the fetch to see the new live
    // values.
    const std::vector<TunedValue> before = kind.Values(repository);
    Fetch(FirstAndLastKeyChanged(before));
    const std::vector<TunedValue> after = kind.Values(repository);
    for (size_t i = 0; i < after.size(); ++i) {
        // Has to pick the same positions as FirstAndLastKeyChanged; with one value, index 0 is
        // both ends.
        const bool set = i == 0 || i + 1 == after.size();
        EXPECT_EQ(after[i].Live, set ? Changed(after[i]) : after[i].Default) << after[i].Key;
    }
}

TEST_P(RepositoryRefreshTest, AValueOfTheWrongTypeIsAWarningAndChangesNothing)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& repository = Make(kind);
    // Moves the values off their defaults first, so that keeping them can be told from a reset to
    // the defaults.
    Fetch(EveryKeyChanged(kind.Values(repository)));
    std::string wrong;
    for (const TunedValue& value : kind.Values(repository)) {
        wrong += Engine::Format("{}\"{}\": \"a text\"", wrong.empty() ? "{" : ", ", value.Key);
    }
    // Drops whatever the set-up logged, so that the count below is one warning per wrongly typed
    // key.
    GetLog().Clear();
    Fetch(wrong + "}");
    ExpectAllChanged(kind.Values(repository));
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), static_cast<int>(kind.Values(repository).size()));
}

TEST_P(RepositoryRefreshTest, AFetchBeforeTheDefaultsAreCopiedStillApplies)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& repository = Make(kind, false);
    // Fetched before the first Step(): the later copying of the defaults must not overwrite these
    // values.
    Fetch(EveryKeyChanged(kind.Values(repository)));
    Step();
    ExpectAllChanged(kind.Values(repository));
}

TEST_P(RepositoryRefreshTest, WithoutARemoteServiceTheDefaultsStay)
{
    const RepositoryKind& kind = GetParam();
    auto previous = Engine::Services::SetRemoteConfig(nullptr);
    Engine::Component& repository = Make(kind);
    ExpectAtDefaults(kind.Values(repository));
    // ExpectAtDefaults reports without ending the test, so a mismatch still gets here and the
    // service is restored.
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
    // The body runs before the members are destroyed, so the file service is replaced while its
    // folder still exists.
    ~RemoteFileTest() override { Engine::Services::SetRemoteConfig(std::move(previous)); }

    std::filesystem::path File() const { return folder.Path() / "remote-config.json"; }
    void WriteAndFetch(const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Fetch reads it; opening it also discards the previous text.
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
    auto& damage = Make<Development::Weapons::Repositories::WeaponDamageRepository>();
    auto& zone = Make<Development::Match::Repositories::ZoneRepository>();
    WriteAndFetch(R"({"Gun_WeaponDamage_01": 31, "Config_Zone_numberOfZones": 9})");
    // Ends the test if the good file was not applied, since the "unchanged" checks below would
    // then prove nothing.
    ASSERT_EQ(damage.BigBoyDamage(), 31);
    GetLog().Clear();
    // The first text breaks off after a usable pair, so applying it in part would show as a damage
    // of 5. The array and the quoted text are valid JSON but not objects.
    for (const char* malformed : {R"({"Gun_WeaponDamage_01": 5,)", "[1, 2]", "", "\"text\""}) {
        WriteAndFetch(malformed);
        EXPECT_EQ(damage.BigBoyDamage(), 31) << malformed;
        EXPECT_EQ(zone.NumberOfZones(), 9) << malformed;
        EXPECT_EQ(damage.CoachDamage(), damage.CoachDefaultDamage) << malformed;
    }
    // One warning for each of the four fetches, not one per repository.
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 4);
}

TEST_F(RemoteFileTest, TheFileOfTheNextFetchReplacesTheValues)
{
    auto& damage = Make<Development::Weapons::Repositories::WeaponDamageRepository>();
    WriteAndFetch(R"({"Gun_WeaponDamage_01": 31})");
    // Leaves out the first key, whose value must then fall back to its default and not stay at 31.
    WriteAndFetch(R"({"Gun_WeaponDamage_02": 12})");
    EXPECT_EQ(damage.BigBoyDamage(), damage.BigBoyDefaultDamage);
    EXPECT_EQ(damage.CoachDamage(), 12);
}
