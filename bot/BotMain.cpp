// marrowby_bot: plays seeded missions with random legal actions and checks the game's invariants
// after every action. A failure names its seed and action; the same seed plays it again.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "bot/Bot.h"

namespace {

// Printed for an unknown argument, or for an option whose value is missing or does not parse; main
// then exits 0 only when the argument was --help, and 2 otherwise.
void PrintUsage() {
    std::cout << "usage: marrowby_bot [--seed N] [--missions N] [--actions N] [--saves DIR]\n"
                 "                    [--keep-going] [--log]\n"
                 "Plays N missions from seeds N, N+1, ... with random legal actions and checks\n"
                 "the game's invariants after every action. Exits 1 when a check failed.\n";
}

// Moves index on to the option's value and parses it in base 10. It returns false when no argument
// is left, so main falls through to the usage text. It is true only when strtoull consumed the
// value's text to its end, so a value such as 12x fails.
bool ReadNumber(int& index, int argc, char** argv, uint64_t& value) {
    if (index + 1 >= argc) return false;
    char* end = nullptr;
    value = std::strtoull(argv[++index], &end, 10);
    return end != nullptr && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    marrowby::bot::BotOptions options;
    bool log = false;
    // Each option with a value consumes two arguments through ReadNumber or the ++i for --saves.
    // Any option that fails its test lands in the final else and ends the run.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        uint64_t value = 0;
        if (arg == "--seed" && ReadNumber(i, argc, argv, value)) {
            options.FirstSeed = value;
        } else if (arg == "--missions" && ReadNumber(i, argc, argv, value)) {
            options.Missions = int(value);
        } else if (arg == "--actions" && ReadNumber(i, argc, argv, value)) {
            options.ActionsPerMission = int(value);
        } else if (arg == "--saves" && i + 1 < argc) {
            options.SaveFolder = argv[++i];
        } else if (arg == "--keep-going") {
            options.StopOnFailure = false;
        } else if (arg == "--log") {
            log = true;
        } else {
            PrintUsage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (log) options.Log = &std::cout;
    // Stays empty unless the bot made the folder itself. Only such a folder is removed after the
    // missions, and a folder given with --saves is kept.
    std::filesystem::path temporary;
    if (options.SaveFolder.empty()) {
        // Saves are written safely (synced to the disk): a memory-backed folder keeps them quick.
        std::string pattern = std::filesystem::is_directory("/dev/shm")
                                  ? "/dev/shm/marrowby-bot-XXXXXX"
                                  : "/tmp/marrowby-bot-XXXXXX";
        // mkdtemp overwrites the trailing XXXXXX inside pattern's own buffer, so afterwards
        // pattern names the folder it created.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "marrowby_bot: cannot make a folder for the saves\n";
            return 2;
        }
        temporary = pattern;
        options.SaveFolder = temporary.string();
    }
    // Makes a folder given with --saves, and its parents, when it does not exist yet; an existing
    // folder is left as it is.
    std::filesystem::create_directories(options.SaveFolder);

    const marrowby::bot::BotCounts counts = marrowby::bot::PlayMissions(options);
    if (!temporary.empty()) std::filesystem::remove_all(temporary);

    std::cout << "missions " << counts.Missions << " actions " << counts.Actions << " checks "
              << counts.Checks << " failures " << counts.Failures << "\n"
              << "battles " << counts.Battles << " saves-loaded " << counts.SavesLoaded
              << " decided " << counts.MissionsDecided << " ended-by-end-path "
              << counts.MissionsEndedByEndPath << " won " << counts.MissionsWon
              << " stopped-at-action-limit " << counts.MissionsStopped << "\n"
              << "longest-event-log " << counts.LongestEventLog << " most-cargo-lots "
              << counts.MostCargoLots << "\n";
    std::cout << "cash changes:";
    for (const auto& [reason, count] : counts.CashChanges)
        std::cout << " " << reason << " " << count << ";";
    std::cout << "\n";
    if (!counts.FailedSeeds.empty()) {
        std::cout << "failed seeds";
        for (const uint64_t seed : counts.FailedSeeds) std::cout << " " << seed;
        std::cout << "\n";
    }
    // Every decided mission must also have ended through the end path. A mismatch fails the run
    // even when no single check failed.
    const bool endsAgree = counts.MissionsDecided == counts.MissionsEndedByEndPath;
    if (!endsAgree)
        std::cout << "FAILED: " << counts.MissionsDecided << " missions were decided but "
                  << counts.MissionsEndedByEndPath << " ended through the end path\n";
    // Exit codes: 0 when all passed, 1 for a failed check or mismatched ends, and 2 (above) for
    // bad arguments or no save folder.
    return counts.Failures == 0 && endsAgree ? 0 : 1;
}
