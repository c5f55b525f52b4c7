// Shell services run programs with an argument vector; tests never start a desktop program.
#include "platform/Shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "HeadlessApp.h"
#include "platform/CommandRunner.h"
#include "platform/PathResolver.h"

namespace marrowby {
namespace {

// Points the game folder at a temporary folder and installs a runner that records each argument
// vector instead of starting a program, so each test sees exactly what would have been run.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Game paths such as "\\HELP\\help.htm" now resolve inside the temporary folder.
        SetGameFolder(folder.Path());
        InstallCommandRunner(&recorder);
    }
    void TearDown() override {
        // The recorder dies with this fixture, so it is uninstalled before later tests can reach
        // it.
        InstallCommandRunner(nullptr);
        SetGameFolder(std::filesystem::current_path());
    }
    TemporaryFolder folder;
    // One entry per start, in call order, so started.back() is the latest start.
    std::vector<std::vector<std::string>> started;
    RecordingRunner recorder{
        [this](const std::vector<std::string>& argv) { started.push_back(argv); }};
};

TEST_F(ShellTest, OpensADocumentWithXdgOpen) {
    // The file is written as "help/help.htm" but requested as "\\HELP\\help.htm", so the expected
    // argument shows that backslashes become separators and letter case is ignored in the lookup.
    auto page = folder.Write("help/help.htm", "<html></html>");
    ASSERT_TRUE(OpenWithAssociatedProgram("\\HELP\\help.htm"));
    ASSERT_EQ(started.size(), 1u);
    // The document goes to xdg-open as a single argument holding its resolved path.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", page.string()}));
}

TEST_F(ShellTest, RunsTheLauncherScriptWithItsParametersSplit) {
    // The script starts out without execute permission.
    auto script = folder.Write("BIN/AUT/marrowby.bat", "#!/bin/sh\n");
    // The parameter string is split on blanks into separate words, and its leading blank yields no
    // empty word.
    ASSERT_TRUE(OpenWithAssociatedProgram("\\BIN\\AUT\\marrowby.bat", " /w800 /h600 /b32"));
    // A script that is not executable is handed to /bin/sh as its first argument.
    EXPECT_EQ(started.back(),
              (std::vector<std::string>{"/bin/sh", script.string(), "/w800", "/h600", "/b32"}));
    // Once executable, the script itself becomes the program, with no /bin/sh in front.
    chmod(script.c_str(), 0755);
    ASSERT_TRUE(OpenWithAssociatedProgram("\\BIN\\AUT\\marrowby.bat", " /w1024 /h768 /b24"));
    EXPECT_EQ(started.back(),
              (std::vector<std::string>{script.string(), "/w1024", "/h768", "/b24"}));
}

TEST_F(ShellTest, AMissingFileStartsNothing) {
    // A path that resolves to no file returns false before anything is started.
    EXPECT_FALSE(OpenWithAssociatedProgram("\\help\\nothere.htm"));
    EXPECT_TRUE(started.empty());
}

TEST_F(ShellTest, MailCarriesSubjectBodyAndEveryAttachment) {
    // Only SK1 exists on disk, yet both attachments appear in the expected arguments, so
    // attachments are resolved to paths without checking that they exist.
    folder.Write("BIN/BAZ/SK1.OBJ", "s");
    MailMessage mail{"scores@example.org",
                     "Score; rm -rf /",
                     "Name: A & B",
                     {"\\BIN\\BAZ\\SK1.OBJ", "\\BIN\\BAZ\\SK2.OBJ"}};
    ASSERT_TRUE(SendMail(mail));
    // Order: --utf8, then subject and body, then one --attach per file in the order given, then
    // the recipient last. The semicolon and ampersand stay inside their own words.
    std::vector<std::string> expected{"xdg-email",
                                      "--utf8",
                                      "--subject",
                                      "Score; rm -rf /",
                                      "--body",
                                      "Name: A & B",
                                      "--attach",
                                      (folder.Path() / "BIN/BAZ/SK1.OBJ").string(),
                                      "--attach",
                                      (folder.Path() / "BIN/BAZ/SK2.OBJ").string(),
                                      "scores@example.org"};
    EXPECT_EQ(started.back(), expected);
}

// The real runner, with a fake xdg-open first on PATH: each argument arrives whole, blanks,
// quotes and semicolons included, because no shell ever parses them.
TEST(ProcessRunner, HandsEachArgumentOverWhole) {
    TemporaryFolder bin;
    auto log = bin.Path() / "arguments.txt";
    auto fake =
        bin.Write("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"" +
                                  log.string() + "\"\n");
    chmod(fake.c_str(), 0755);
    // The test folder goes first on PATH, so "xdg-open" finds the fake before any real one.
    std::string path = bin.Path().string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    ProcessRunner runner;
    // RunAndWait waits for the fake to finish and returns its exit status, here 0.
    EXPECT_EQ(runner.RunAndWait({"xdg-open", "a b", "c'd;e", "$HOME"}), 0);
    std::stringstream content;
    content << std::ifstream(log).rdbuf();
    // "$HOME" comes back literally, which shows that no shell expanded it.
    EXPECT_EQ(content.str(), "a b|c'd;e|$HOME|");
    // A program that cannot be found makes Start report false and RunAndWait return -1.
    EXPECT_FALSE(runner.Start({"/nonexistent/program"}));
    EXPECT_EQ(runner.RunAndWait({"/nonexistent/program"}), -1);
}

}  // namespace
}  // namespace marrowby
