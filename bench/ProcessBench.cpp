// The program as a whole process: the time from start to the painted main menu and the memory
// it takes there, and the peak memory of played missions, each against a bare SDL program that
// opens an 800x600 window and presents one frame. Runs are paired (floor, game, floor, game,
// ...) so that both meet the same machine load; the figures are medians.
//
//   process_bench [--runs N] [--game PROGRAM]   (another build of the game, for before and after)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#ifndef MARROWBY_QLAN
#error "MARROWBY_QLAN, MARROWBY_FLOOR, MARROWBY_GAME_DIR and MARROWBY_SCRIPTS must be defined"
#endif

namespace {

struct Run {
    double Milliseconds = 0;
    double PeakMegabytes = 0;
    bool Ok = false;
};

// Starts `argv` in `folder` with SDL's dummy drivers and its output discarded, and waits for it.
Run Measure(const std::vector<std::string>& argv, const char* folder) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::fflush(stdout);  // or the child would print what is still buffered here
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder) != 0) _exit(126);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!freopen("/dev/null", "w", stdout)) _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    Run run;
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    run.Milliseconds = spent.count();
    run.PeakMegabytes = double(usage.ru_maxrss) / 1024.0;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.Ok) std::fprintf(stderr, "process_bench: %s failed\n", argv[0].c_str());
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Series {
    std::vector<double> Milliseconds, Megabytes;
    void Add(const Run& run) {
        Milliseconds.push_back(run.Milliseconds);
        Megabytes.push_back(run.PeakMegabytes);
    }
};

// Played stretches of a mission: a trading trip with a station and a save and load, and a bank
// robbery fought to its end.
const char* const Missions[] = {"trade_trip.script", "bank_robbery.script"};

// The clock a script runs on, from its "# clock: MS" line (as CTest runs it); empty for none.
std::string ScriptClock(const std::string& path) {
    std::ifstream in(path);
    const std::string prefix = "# clock: ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 9;
    std::string program = MARROWBY_QLAN;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--game" && i + 1 < argc) {
            program = argv[++i];
        } else {
            std::fprintf(stderr, "usage: process_bench [--runs N] [--game PROGRAM]\n");
            return 2;
        }
    }
    const std::string scripts = MARROWBY_SCRIPTS;
    const std::string menuScript = MARROWBY_MENU_SCRIPT;
    bool ok = true;

    Series floor, menu;
    for (int i = 0; i < runs; ++i) {
        Run bare = Measure({MARROWBY_FLOOR}, MARROWBY_GAME_DIR);
        Run game = Measure({program, "--skip-intro", "--script", menuScript}, MARROWBY_GAME_DIR);
        ok = ok && bare.Ok && game.Ok;
        floor.Add(bare);
        menu.Add(game);
    }
    const double floorMs = Median(floor.Milliseconds), floorMb = Median(floor.Megabytes);
    const double menuMs = Median(menu.Milliseconds), menuMb = Median(menu.Megabytes);
    std::printf("bare window:        %7.1f ms  %6.1f MB peak   (median of %d)\n", floorMs, floorMb,
                runs);
    std::printf(
        "start to menu:      %7.1f ms  %6.1f MB peak   time %.2fx (target <= 2x), "
        "memory %.2fx\n",
        menuMs, menuMb, menuMs / floorMs, menuMb / floorMb);

    const int missionRuns = std::max(1, runs / 3);
    double heaviest = 0;
    for (const char* mission : Missions) {
        Series played;
        const std::string script = scripts + "/" + mission;
        const std::string clock = ScriptClock(script);
        for (int i = 0; i < missionRuns; ++i) {
            std::vector<std::string> args{program, "--headless", "--skip-intro", "--script",
                                          script};
            if (!clock.empty()) {
                args.push_back("--clock");
                args.push_back(clock);
            }
            Run run = Measure(args, MARROWBY_GAME_DIR);
            ok = ok && run.Ok;
            played.Add(run);
        }
        const double peak = Median(played.Megabytes);
        heaviest = std::max(heaviest, peak);
        std::printf("mission %-20s %6.1f MB peak   %.2fx the bare window\n", mission, peak,
                    peak / floorMb);
    }
    std::printf("played mission peak: %6.1f MB = %.2fx the bare window (target <= 3x)\n", heaviest,
                heaviest / floorMb);
    return ok ? 0 : 1;
}
