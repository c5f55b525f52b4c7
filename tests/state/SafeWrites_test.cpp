// Saving is safe at every step: a save or an autosave that fails, or stops dead as in a crash, at
// any one of its system calls leaves the earlier files loadable; the autosaves rotate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/state/SaveFile.h"
#include "game/state/World.h"
#include "state/FailingSteps.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

namespace fs = std::filesystem;
using testing::FailingSteps;

class SafeWritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareWorld(*game);
        ResetWorld(*game);
        folder = fs::temp_directory_path() /
                 ("marrowby-safe-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The cash of the game saved at `path`, which must load.
    int32_t CashIn(const fs::path& path) {
        testing::TestGame reader;
        PrepareWorld(*reader);
        const FileResult loaded = LoadGame(*reader, path.string());
        EXPECT_TRUE(loaded.Ok()) << path << ": " << loaded.Error;
        return reader->Player.Cash;
    }

    // Runs `write` with the step `step` going wrong in each mode; returns false once the write
    // finishes before reaching that step.
    template <typename Write, typename Check>
    bool TryStep(int step, Write write, Check check) {
        bool reached = false;
        for (auto mode : {FailingSteps::Mode::Fail, FailingSteps::Mode::Crash}) {
            FailingSteps steps(step, mode);
            FileResult result;
            bool crashed = false;
            try {
                result = write(steps);
            } catch (const testing::Crash&) {
                crashed = true;
            }
            reached = steps.Reached();
            check(step, crashed, result);
            // Whatever a crash left behind, the next write starts from a tidy folder.
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() != ".sav") fs::remove(entry.path());
        }
        return reached;
    }

    testing::TestGame game;
    fs::path folder;
};

TEST_F(SafeWritesTest, ASaveGoingWrongAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
    const fs::path path = folder / "trip.sav";
    game->Player.Cash = 1111;
    ASSERT_TRUE(SaveGame(*game, path.string()).Ok());
    game->Player.Cash = 2222;

    int step = 0;
    while (TryStep(
        step, [&](FailingSteps& steps) { return SaveGame(*game, path.string(), steps); },
        [&](int step, bool crashed, const FileResult& result) {
            const int32_t cash = CashIn(path);
            EXPECT_TRUE(cash == 1111 || cash == 2222) << "step " << step;
            // A reported failure never lost the old file.
            if (!crashed) {
                EXPECT_EQ(cash, result.Ok() ? 2222 : 1111) << "step " << step;
            }
            if (!crashed) {
                EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                          1)
                    << "step " << step << " left a file behind";
            }
            // Put the old file back for the next step.
            game->Player.Cash = 1111;
            ASSERT_TRUE(SaveGame(*game, path.string()).Ok());
            game->Player.Cash = 2222;
        }))
        ++step;
    // The file goes out in two pieces, then it is made readable, synced, closed and renamed.
    EXPECT_GE(step, 6);
}

TEST_F(SafeWritesTest, AutosavesKeepTheLastThreeDaysNewestFirst) {
    for (int day = 1; day <= 5; ++day) {
        game->Player.Day = uint16_t(day);
        game->Player.Cash = 1000 * day;
        ASSERT_TRUE(Autosave(*game, folder.string()).Ok());
        if (day == 1) {
            EXPECT_TRUE(fs::exists(folder / "autosave-1.sav"));
            EXPECT_FALSE(fs::exists(folder / "autosave-2.sav"));
        }
    }
    EXPECT_EQ(CashIn(folder / "autosave-1.sav"), 5000);
    EXPECT_EQ(CashIn(folder / "autosave-2.sav"), 4000);
    EXPECT_EQ(CashIn(folder / "autosave-3.sav"), 3000);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST_F(SafeWritesTest, AnAutosaveGoingWrongAtAnyStepKeepsEveryDayLoadable) {
    auto keepThreeDays = [&] {
        for (int day = 1; day <= 3; ++day) {
            game->Player.Cash = 1000 * day;
            ASSERT_TRUE(Autosave(*game, folder.string()).Ok());
        }
        game->Player.Cash = 4000;
    };
    keepThreeDays();
    int step = 0;
    while (TryStep(
        step, [&](FailingSteps& steps) { return Autosave(*game, folder.string(), steps); },
        [&](int step, bool crashed, const FileResult& result) {
            // Every autosave there loads and the newest is first.
            std::vector<int32_t> days;
            for (int number = 1; number <= AutosaveCount; ++number) {
                const fs::path path = folder / AutosaveFileName(number);
                if (fs::exists(path)) days.push_back(CashIn(path));
            }
            EXPECT_TRUE(std::is_sorted(days.rbegin(), days.rend())) << "step " << step;
            if (!crashed && result.Ok()) {
                EXPECT_EQ(days, (std::vector<int32_t>{4000, 3000, 2000})) << "step " << step;
            } else {
                // Only the oldest day, which the new one was to push out, may be gone.
                auto kept = [&](int32_t day) {
                    return std::find(days.begin(), days.end(), day) != days.end();
                };
                EXPECT_TRUE(kept(3000) && kept(2000)) << "step " << step;
            }
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
            keepThreeDays();
        }))
        ++step;
    EXPECT_GE(step, 8);
}

}  // namespace
}  // namespace marrowby
