// The game's command line: what each option sets, and which lines are refused with a reason.
#include "game/shell/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowby::testing {
namespace {

// Puts the program name in argv[0] so each test lists only options. The pointers stay valid
// because words lives until ParseOptions returns.
std::optional<ProgramOptions> Parse(std::vector<const char*> words, std::string& error) {
    words.insert(words.begin(), "marrowby");
    return ParseOptions(static_cast<int>(words.size()), words.data(), error);
}

TEST(CommandLine, PlayerAndDeveloperOptionsAreRead) {
    std::string error;
    // With no options, none of the switches is set.
    auto plain = Parse({}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->Headless || plain->Help || plain->Version || plain->Paths);

    // Both forms are read: "--clock=42" and a separate value word. A value containing a blank, "a
    // b.script", is kept whole.
    auto scripted = Parse({"--headless", "--script", "a b.script", "--clock=42"}, error);
    ASSERT_TRUE(scripted) << error;
    EXPECT_TRUE(scripted->Headless);
    EXPECT_EQ(scripted->Script, "a b.script");
    // ClockStart is unsigned milliseconds, here 42.
    EXPECT_EQ(scripted->ClockStart, 42u);

    auto classic = Parse({"--classic-display", "--paths"}, error);
    ASSERT_TRUE(classic) << error;
    EXPECT_TRUE(classic->ClassicDisplay && classic->Paths);
    EXPECT_FALSE(classic->SkipIntro || classic->Developer);

    auto quick = Parse({"--skip-intro", "--developer"}, error);
    ASSERT_TRUE(quick) << error;
    EXPECT_TRUE(quick->SkipIntro && quick->Developer);

    // Shows that --record and "--clock 7" are accepted together without --headless. ClockGiven
    // records that a clock value was given.
    auto recorded = Parse({"--record", "bug.script", "--clock", "7", "--skip-intro"}, error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->Record, "bug.script");
    EXPECT_TRUE(recorded->ClockGiven && recorded->SkipIntro);

    // --help answers whatever else the line holds, so a player can always get it.
    auto help = Parse({"--clock", "5", "-h"}, error);
    // The short form -h sets Help even though "--clock 5" without --headless alone is refused
    // below.
    ASSERT_TRUE(help) << error;
    EXPECT_TRUE(help->Help);
}

// Each refused line makes ParseOptions return nothing and write an error that contains the given
// reason as a substring.
TEST(CommandLine, RefusedLinesSayWhy) {
    struct Case {
        std::vector<const char*> words;
        const char* reason;
    };
    const Case cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"-x"}, "unknown option -x"},
        {{"save.sav"}, "unknown option save.sav"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--headless", "--script"}, "option --script needs a value"},
        {{"--clock", "5"}, "--clock works only with --headless"},
        {{"--headless", "--script", "s", "--clock", "-5"}, "needs a number of milliseconds"},
        {{"--headless", "--script", "s", "--clock", "5ms"}, "needs a number of milliseconds"},
        {{"--record"}, "option --record needs a value"},
        {{"--record="}, "--record needs a file name"},
        {{"--record", "r", "--headless", "--script", "s"}, "does not go with --headless"},
        {{"--record", "r", "--script", "s"}, "does not go with --headless or --script"},
        {{"--record", "r", "--classic-display"}, "--record does not go with --classic-display"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The first word labels the failing case.
        EXPECT_FALSE(Parse(c.words, error)) << c.words[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A script's header sets up its run unless the command line says otherwise.
TEST(CommandLine, AScriptsHeaderSetsUpAHeadlessRun) {
    ScriptSettings header;
    header.ClockStart = 777;
    header.IntroShown = false;
    header.Developer = true;
    std::string error;
    auto headless = Parse({"--headless", "--script", "s"}, error);
    // In a headless run without --clock, the header's clock of 777 is used. IntroShown false
    // becomes SkipIntro, and Developer is copied across.
    ApplyScriptSettings(*headless, header);
    EXPECT_EQ(headless->ClockStart, 777u);
    EXPECT_TRUE(headless->SkipIntro && headless->Developer);

    auto clockGiven = Parse({"--headless", "--script", "s", "--clock", "5"}, error);
    ApplyScriptSettings(*clockGiven, header);
    // An explicit --clock 5 beats the header's 777.
    EXPECT_EQ(clockGiven->ClockStart, 5u);

    // A window runs on the real clock whatever the script says.
    auto windowed = Parse({"--script", "s"}, error);
    // The default clock of a windowed run is saved, to show that the header leaves it unchanged.
    uint64_t realDefault = windowed->ClockStart;
    ApplyScriptSettings(*windowed, header);
    EXPECT_EQ(windowed->ClockStart, realDefault);

    auto intro = Parse({"--headless", "--script", "s"}, error);
    // The fields are, in order, the clock (none here), IntroShown and Developer. With the intro
    // shown and the developer switch off, both flags stay false.
    ApplyScriptSettings(*intro, ScriptSettings{std::nullopt, true, false});
    EXPECT_FALSE(intro->SkipIntro || intro->Developer);
}

TEST(CommandLine, VersionNamesTheCommitOrSaysItIsUnknown) {
    EXPECT_EQ(VersionText("abc123"), "Marrowby 1.70.0.5 (commit abc123)\n");
    // An empty commit string is reported as "unknown".
    EXPECT_EQ(VersionText(""), "Marrowby 1.70.0.5 (commit unknown)\n");
}

TEST(CommandLine, HelpListsEveryOption) {
    std::string help = HelpText("marrowby");
    for (const char* option : {"--help", "--version", "--paths", "--classic-display", "--headless",
                               "--script FILE", "--clock MS", "--skip-intro", "--developer",
                               "--record FILE", "MARROWBY_DATA", "XDG_DATA_HOME"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // rfind with position 0 returns 0 only when the help text begins with the usage line.
    EXPECT_EQ(help.rfind(UsageLine("marrowby"), 0), 0u) << "help starts with the usage line";
}

}  // namespace
}  // namespace marrowby::testing
