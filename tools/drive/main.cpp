/*
 * Turns a command line into one drive of the game and ends with a line of JSON on the standard
 * output, unless help was asked for. Each form is a subcommand whose callback does its work inside
 * the parse call, so what a form throws comes out of that call and becomes the report's error. The
 * callbacks share by reference the driver options and the report that Drive owns. The values of a
 * form's own options sit behind shared pointers, because the function that adds the form has
 * returned before they are filled.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/home_setup.h"
#include "drive/kills.h"
#include "drive/measure.h"
#include "drive/monkey.h"
#include "drive/play.h"
#include "drive/run_setup.h"
#include "drive/script.h"
#include "drive/tour.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

/// The line of JSON that ends the output.
using Report = nlohmann::ordered_json;

/// A form with the options that all of them take.
CLI::App& AddForm(CLI::App& app, const char* name, const char* description, DriverOptions& options) {
    CLI::App& form = *app.add_subcommand(name, description);
    form.add_option("--seed", options.seed, "Seeds everything random (default: 1)");
    form.add_option("--data-dir", options.settings.dataDir, "Where the save is kept (default: a temporary folder)");
    // The capture reaches the options that Drive owns, not a local of this function, so it still
    // holds when the parse calls it later. This runs before the form's own callback, which
    // therefore sees the finished size.
    form.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.settings.size = WindowSize::Parse(text); },
            "The size of the pictures (default: 540x960)")
        ->type_name("WxH");
    return form;
}

void AddScriptForm(CLI::App& app, DriverOptions& options) {
    CLI::App& form = AddForm(app, "script", "Carry out a file of commands", options);
    const auto file = std::make_shared<std::string>();
    form.add_option("FILE", *file, "The script, or - for the standard input")->required();
    form.add_option("--scene", options.settings.scene, "Start in this scene");
    form.add_flag("--dev", options.settings.dev, "Turn the developer tools on");
    form.callback([&options, file] {
        std::ifstream stream(*file == "-" ? "/dev/stdin" : *file);
        // The peek forces a first read, so a path that opens but cannot be read, such as a folder,
        // fails here as a missing file does, before a driver is started. An empty file only
        // reaches its end, which is no failure, and runs as an empty script.
        if (stream.peek(); stream.fail()) throw DriveError(fmt::format("Cannot read the script {}", *file));
        Driver driver(options);
        RunScript(driver, stream, std::cout);
    });
}

void AddTourForm(CLI::App& app, DriverOptions& options, Report& report) {
    CLI::App& form = AddForm(app, "tour", "Open every screen and write a picture of each", options);
    const auto tour = std::make_shared<TourOptions>();
    form.add_option("--out", tour->out, "The folder for the pictures")->required();
    form.add_option("--lang", tour->language, "The language")->check(CLI::IsMember({"en", "ja"}));
    form.add_option("--only", tour->only, "Visit this area alone");
    // Replaces the description that AddForm gave: here the folder holds one save folder for each
    // area, not a single save.
    form.get_option("--data-dir")
        ->description(
            "Where the saves are kept, each area's in a folder of its name, which the tour empties (default: temporary "
            "folders)");
    form.callback([&options, &report, tour] {
        TourCounts byArea;
        report["screens"] = RunTour(options, *tour, &byArea);
        report["areas"] = Report::object();
        for (const auto& [area, shots] : byArea) report["areas"][area] = shots;
    });
}

void AddPlayForm(CLI::App& app, DriverOptions& options, Report& report) {
    CLI::App& form = AddForm(app, "play", "Let a bot play a run", options);
    const auto setup = std::make_shared<RunSetup>();
    const auto shots = std::make_shared<std::filesystem::path>();
    const std::map<std::string, Gear> gears{{"none", Gear::None}, {"par", Gear::Par}, {"max", Gear::Max}};
    form.add_option("--stage", setup->stage, "The stage")->required();
    form.add_option("--challenge", setup->challengeLevel, "The challenge level (default: 0)");
    // The transformer swaps the word for the number of its enum value, which the option then
    // converts to a Gear. It keeps its own copy of the map, so the local one may go. A word that
    // is not in the map is a parse error.
    form.add_option("--gear", setup->gear, "none, par or max (default: none)")
        ->transform(CLI::CheckedTransformer(gears));
    form.add_option("--weapon", setup->weapon, "The weapon (default: 0)")->check(CLI::Range(0, 5));
    form.add_option("--shots", *shots, "Write a picture into this folder every 15 seconds of play");
    form.callback([&options, &report, setup, shots] {
        // Must come before the driver, which is built from these options.
        options.settings.scene = kBattleScene;
        Driver driver(options);
        EnterRun(driver, *setup);
        const PlayResult run = PlayRun(driver, *shots);
        // Replaces the whole report, so anything to be added must follow it. The hash is text
        // padded to 16 hex digits, 255 becoming 00000000000000ff, because a reader that holds JSON
        // numbers as doubles would lose digits above 2^53.
        report = {{"result", run.result},
                  {"floor", run.floor},
                  {"seconds", run.seconds},
                  {"kills", run.kills},
                  {"level", run.level},
                  {"coins", run.coins},
                  {"pieces", run.pieces},
                  {"blueprints", run.blueprints},
                  {"firstLevelUp", run.firstLevelUp},
                  {"mostEnemies", run.mostEnemies},
                  {"hash", fmt::format("{:016x}", run.hash)}};
    });
}

void AddMonkeyForm(CLI::App& app, DriverOptions& options, Report& report) {
    CLI::App& form = AddForm(app, "monkey", "Tap, drag and move the clock at random", options);
    const auto minutes = std::make_shared<double>();
    form.add_option("--minutes", *minutes, "For how long, in game time")->required()->check(CLI::PositiveNumber);
    const auto isRich = std::make_shared<bool>(false);
    form.add_flag("--rich", *isRich, "Start at home with five stages cleared, their chests reached and a full purse");
    form.callback([&options, &report, minutes, isRich] {
        if (*isRich) options.settings.scene = kHomeScene;
        Driver driver(options);
        if (*isRich) EnterRichHome(driver);
        const MonkeyResult result = RunMonkey(driver, *minutes, options.seed);
        const PlayerSaveData& player = SaveLoader::Inst->Player();
        report = {{"taps", result.taps},
                  {"stuck", result.stuck},
                  {"runs", player.totalPlayCount},
                  {"highestClear", SaveLoader::Inst->GetMaxStageClearData()},
                  {"coins", {{"earned", result.coins.earned}, {"spent", result.coins.spent}}},
                  {"gems", {{"earned", result.gems.earned}, {"spent", result.gems.spent}}}};
        // Set after the assignment above, which would have wiped it. The counts stay beside the
        // error, and Drive makes the exit status a failure.
        if (result.stuck) report["error"] = "The monkey found nothing to do for two minutes";
    });
}

/// Its last floor fills the screen.
constexpr int kHeaviestStage = 6;

/// Milliseconds and megabytes to a tenth.
double Tenths(double value) { return std::round(value * 10) / 10; }

void AddStallsForm(CLI::App& app, DriverOptions& options, Report& report) {
    CLI::App& form = AddForm(
        app, "stalls", "Time the longest frame of each change of scene, a stamina catch-up and a snapshot", options);
    const auto stage = std::make_shared<int>(kHeaviestStage);
    form.add_option("--stage", *stage, "The stage of the run that the bot plays (default: 6)");
    form.callback([&options, &report, stage] {
        // Made before measuring: MeasureStalls gives its list only at the end, so if it throws,
        // the report shows an empty object beside the error.
        report["longest frames, ms"] = Report::object();
        for (const Stall& stall : MeasureStalls(options, *stage)) {
            // Seconds become milliseconds to a tenth: 0.01234 gives 12.34, then 12.3. The moment
            // is the key, so two stalls of the same name would leave only the later one.
            report["longest frames, ms"][stall.moment] = {{"wall", Tenths(stall.longest.wall * 1000)},
                                                          {"processor", Tenths(stall.longest.processor * 1000)}};
        }
    });
}

void AddMemoryForm(CLI::App& app, DriverOptions& options, Report& report) {
    CLI::App& form = AddForm(app, "memory", "Play runs home to battle to home, and tell the memory they took", options);
    const auto runs = std::make_shared<int>(20);
    const auto stage = std::make_shared<int>(kHeaviestStage);
    // MeasureMemory takes its readings after run 2 and after the last, so 20 runs give two entries
    // and 2 runs give one.
    form.add_option("--runs", *runs, "How many (default: 20)")->check(CLI::Range(2, 1000));
    form.add_option("--stage", *stage, "The stage of every run (default: 6)");
    form.callback([&options, &report, runs, stage] {
        for (const MemoryUse& use : MeasureMemory(options, *stage, *runs)) {
            // The peak is the highest the process has reached since it started, so it cannot fall
            // from one entry to the next; the resident figure can.
            report[fmt::format("after {} runs", use.runs)] = {{"peak MB", Tenths(use.peak)},
                                                              {"resident MB", Tenths(use.resident)}};
        }
    });
}

void AddKillForms(CLI::App& app, DriverOptions& options, Report& report, const char* self) {
    CLI::App& form = *app.add_subcommand("kills", "Kill the game again and again while it plays and shops");
    const auto kills = std::make_shared<KillOptions>();
    form.add_option("--count", kills->kills, "How many kills (default: 10)")->check(CLI::PositiveNumber);
    form.add_option("--seed", kills->seed, "Seeds the games and the moments of the kills (default: 1)");
    form.add_option("--saves", kills->mostSaves,
                    "Each game is killed within this many saves after loading, in one or some frames after one "
                    "(default: 40)")
        ->check(CLI::Range(1, 10'000));
    form.add_option("--data-dir", kills->dataDir, "Where the save is kept (default: a temporary folder)");
    form.callback([&report, kills, self] {
        // Declared outside the condition so that the folder object lives until KillAndRelaunch has
        // returned, through all the relaunches that share it.
        std::optional<TemporaryFolder> temporary;
        if (kills->dataDir.empty()) kills->dataDir = temporary.emplace().Path();
        // The link /proc/self/exe means a different program in each process that reads it, so it
        // is resolved to a plain path here.
        report = KillAndRelaunch(std::filesystem::canonical(self), *kills);
    });

    CLI::App& shopper = AddForm(app, "shopper", "", options);
    // An empty group hides the form from the help, but it can still be called by name.
    shopper.group("");  // the other half of kills
    const auto isFresh = std::make_shared<bool>(false);
    shopper.add_flag("--fresh", *isFresh, "Prepare the save first");
    const auto moment = std::make_shared<KillMoment>();
    shopper.add_option("--kill-at-step", moment->step, "Die at this step of the writes of the save");
    // Works together with the frames below: 3 saves and 5 frames mean death five frames after the
    // third save. The step above is the other way to die and needs neither.
    shopper.add_option("--kill-after-saves", moment->saves, "Or so many saves");
    shopper.add_option("--kill-after-frames", moment->frames, "and this many frames after them");
    // SIGKILL cannot be caught, so a shopper that dies at its moment never reaches the final
    // report; that line appears only when it throws first.
    shopper.callback([&options, isFresh, moment] { ShopUntilKilled(options, *isFresh, *moment); });
}

int Drive(int argc, char** argv) {
    DriverOptions options;
    Report report = Report::object();
    CLI::App app("Plays Duskrun without a window.", "duskrun-drive");
    app.require_subcommand(1);
    AddScriptForm(app, options);
    AddPlayForm(app, options, report);
    AddTourForm(app, options, report);
    AddMonkeyForm(app, options, report);
    AddStallsForm(app, options, report);
    AddMemoryForm(app, options, report);
    // Not argv[0], which may be a bare name found through PATH or a path relative to the working
    // folder.
    AddKillForms(app, options, report, "/proc/self/exe");

    try {
        // Runs the chosen form as well as reading its options.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Caught first because it is itself a ParseError, which would turn a call for help into an
        // error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        report["error"] = fmt::format("{}; see duskrun-drive --help.", error.what());
    } catch (const std::exception& error) {
        // Keys that the form had already set stay in the report beside the error.
        report["error"] = error.what();
    }

    const bool failed = report.contains("error");
    if (failed) std::cerr << "duskrun-drive: " << report["error"].get<std::string>() << '\n';
    report["faults"] = FaultCount();
    // The replace handler matters because this is outside the try: an error text may quote a file
    // name that is not valid UTF-8, and the default handler would throw and end the program
    // without a report.
    std::cout << report.dump(-1, ' ', false, Report::error_handler_t::replace) << '\n';
    // Faults fail the drive even when no form threw and the report holds no error.
    return failed || FaultCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace duskrun

int main(int argc, char** argv) { return duskrun::Drive(argc, argv); }
