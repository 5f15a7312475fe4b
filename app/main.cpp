// The command line, kept apart because CLI11 is slow to compile.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    App::AppOptions options;
    CLI::App cli{"Thicket: a top-down arena shooter"};
    cli.add_flag("--headless", options.Headless, "Run without window or audio");
    cli.add_option("--frames", options.Frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--mode", options.Mode, "Start a match of this mode from the menu")
        ->check(CLI::IsMember({"deathmatch", "battle-royale"}));
    cli.add_option("--data-dir", options.DataDir, "Folder for saved progress (default $XDG_DATA_HOME/thicket)");
    cli.add_option("--data-root", options.DataRoot, "Folder of the game's shipped data")->check(CLI::ExistingDirectory);
    cli.add_option("--remote-config", options.RemoteConfig,
                   "Remote configuration file (default remote-config.json in the data folder)");
    cli.add_option("--seed", options.Seed, "Seed of the random generator, to replay a match");
    cli.add_flag("--offline", options.Offline, "Do not probe the network");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    return App::RunApplication(options);
}
