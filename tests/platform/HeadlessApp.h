// Test support: a headless application on a virtual clock, a temporary folder, and running a
// script against a form through the script driver (the way a person's input arrives).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "platform/Script.h"
#include "platform/ScriptDriver.h"

namespace marrowby {

class TemporaryFolder {
  public:
    TemporaryFolder() {
        char pattern[] = "/tmp/platform-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

  private:
    std::filesystem::path path_;
};

class HeadlessTest : public ::testing::Test {
  protected:
    HeadlessTest() : app(ApplicationOptions{"Test", true, 1000000}) {}

    // Shows `form` as the main form and runs the script until it ends.
    void RunScript(Form& form, const std::string& text) {
        ParsedScript parsed = ParseScript(text);
        ASSERT_EQ(parsed.Error, "");
        ScriptDriver driver(app, parsed.Commands, shots.Path());
        app.SetIdleHandler(&driver);
        app.Run(form);
        app.SetIdleHandler(nullptr);
    }

    TemporaryFolder shots;
    Application app;
};

}  // namespace marrowby
