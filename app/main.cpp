// The command line, kept apart because CLI11 is slow to compile.
#include "app/AppOptions.h"
#include "app/OptionChecks.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Describes the options to CLI11, lets it fill `options`, checks what the declarations cannot
// express and hands over to RunApplication. CLI11 keeps references to the fields and writes them
// during parse, so `options` must outlive `cli`. An option has to be declared before others can
// name it in needs or excludes. Simulation starts children through this same command line, so a
// renamed option or a new requirement here must be matched in its argument list.
int main(int argc, char** argv)
{
    App::AppOptions options;
    CLI::App cli{"Thicket: a top-down arena shooter"};
    CLI::Option* headless = cli.add_flag(
        "--headless", options.Headless,
        "Run without window or audio; with --mode as fast as it can, leaving for the menu and stopping when the "
        "match is over");
    // 0 is refused: with a limit of 0 the window loop would end before its first frame.
    cli.add_option("--frames", options.Frames,
                   "Stop after this many frames, played without waiting (each 1/" +
                       std::to_string(App::HeadlessFramesPerSecond) + " s headless, 1/" +
                       std::to_string(App::CountedWindowFramesPerSecond) + " s in the window)")
        ->check(CLI::PositiveNumber);
    // Simulation compares these names letter by letter, so they must stay the same in both places.
    CLI::Option* mode = cli.add_option("--mode", options.Mode, "Start a match of this mode from the menu")
                            ->check(CLI::IsMember({"deathmatch", "battle-royale"}));
    cli.add_option("--leave-after", options.LeaveAfter,
                   "Leave the match after this many seconds of match time (a Deathmatch lasts until left)")
        ->check(CLI::Validator(App::OptionChecks::Seconds, "SECONDS"))
        ->needs(mode);
    cli.add_flag("--result-json", options.ResultJson, "Print each match's result as one JSON object")->needs(mode);
    CLI::Option* autoplay =
        cli.add_flag("--autoplay", options.Autoplay, "The player's character plays itself with a bot brain")
            ->needs(mode);
    // Has no needs of its own, because needs would demand both --autoplay and --simulate, which
    // exclude each other; the check after parsing accepts either.
    CLI::Option* autoplayDifficulty =
        cli.add_option("--autoplay-difficulty", options.AutoplayDifficulty,
                       "The self-playing brain's difficulty, with --autoplay or --simulate (default Hard)")
            ->check(CLI::IsMember({"Easy", "Easy2", "Middle", "Middle2", "Hard"}));
    cli.add_flag("--idle-bots", options.IdleBots, "The bots stand where they spawn and hold their fire")->needs(mode);
    cli.add_flag("--digest", options.Digest, "Print each match's digest, a hash of the whole match")->needs(mode);
    cli.add_flag("--combatants-json", options.CombatantsJson,
                 "Print one JSON object per combatant of each match (character, weapon, place, kills ...)")
        ->needs(mode);
    // Excludes --autoplay because Simulation passes that flag to each child itself. At least one
    // match keeps the last seed in the table's title from falling below the first.
    CLI::Option* simulate =
        cli.add_option("--simulate", options.Simulate,
                       "Play this many headless self-playing matches from --seed on and print a table of them")
            ->check(CLI::Range(1, 1000000))
            ->needs(mode)
            ->excludes(autoplay);
    // The lower bound matters: with 0 jobs Simulation would start no child and its loop would not
    // end.
    cli.add_option("--jobs", options.Jobs, "Matches played at once by --simulate, each in a process of its own")
        ->check(CLI::Range(1, 256))
        ->needs(simulate);
    cli.add_option("--csv", options.Csv, "Where --simulate writes its table as CSV (default simulation.csv)")
        ->check(CLI::Validator(App::OptionChecks::NotEmpty, "PATH"))
        ->needs(simulate);
    // Excluding --mode carries over to the options below: --weapon needs --sandbox, which needs
    // --scene, so none of them can go with a match.
    CLI::Option* scene =
        cli.add_option("--scene", options.Scene, "Open this scene (an arena: DM_Canyon ...) with a free camera")
            ->excludes(mode);
    CLI::Option* sandbox = cli.add_flag("--sandbox", options.Sandbox,
                                        "Try the weapons in the scene: a character, targets, keyboard and mouse")
                               ->needs(scene);
    cli.add_option("--weapon", options.SandboxWeapon, "The sandbox's weapon (\"Big Boy\", \"Siege\" ...)")
        ->needs(sandbox);
    cli.add_option("--character", options.SandboxCharacter, "The sandbox's character (Bob, Maria ...)")->needs(sandbox);
    cli.add_flag("--sandbox-autofire", options.SandboxAutofire, "The sandbox's character fires on its own")
        ->needs(sandbox);
    // The picture is read from the window's renderer, which a headless run does not have.
    cli.add_option("--screenshot", options.Screenshot, "Save the last frame as a PNG file and stop")
        ->excludes(headless);
    cli.add_option("--script", options.Script, "Play timed input from this file instead of the devices")
        ->check(CLI::ExistingFile);
    cli.add_option("--width", options.Width, "Window width in pixels")->check(CLI::Range(320, 7680));
    cli.add_option("--height", options.Height, "Window height in pixels")->check(CLI::Range(240, 4320));
    cli.add_option("--data-dir", options.DataDir, "Folder for saved progress (default $XDG_DATA_HOME/thicket)")
        ->check(CLI::Validator(App::OptionChecks::NotEmpty, "DIR"));
    cli.add_option("--data-root", options.DataRoot, "Folder of the game's shipped data")->check(CLI::ExistingDirectory);
    cli.add_option("--remote-config", options.RemoteConfig,
                   "Remote configuration file (default remote-config.json in the data folder)");
    // The validator sees the typed text before it is converted, so it can refuse "-1" as written.
    cli.add_option("--seed", options.Seed, "Seed of the random generator, to replay a match")
        ->check(CLI::Validator(App::OptionChecks::Seed, "0 to 2^64-1"));
    cli.add_flag("--offline", options.Offline, "Do not probe the network");
    cli.add_flag("--debug-tools", options.DebugTools,
                 "The test tools of a debug build: the match timer and the match meter's panel");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError; exit prints the help or the error and
        // returns the matching code, 0 for help.
        return cli.exit(error);
    }
    // The difficulty has a default, so its value cannot show whether the option was given; count
    // can.
    if (autoplayDifficulty->count() > 0 && !options.Autoplay && !options.Simulate) {
        std::fprintf(stderr, "--autoplay-difficulty needs --autoplay or --simulate\n");
        return 106; // CLI11's code for a missing requirement
    }
    // The window loop saves the picture at the last counted frame. One frame makes the first also
    // the last, so the run saves and stops; with --frames 120 it is the 120th.
    if (options.Screenshot && !options.Frames) {
        options.Frames = 1;
    }
    return App::RunApplication(options);
}
