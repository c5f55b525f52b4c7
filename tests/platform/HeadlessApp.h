// Test support: a headless application on a virtual clock, a temporary folder, and running a
// script against a form through the script driver (the way a person's input arrives).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// Shows `form` as the main form of `app` and runs the script until it ends; screenshots go to
// `shots`. A script that does not parse is a test failure and runs nothing.
inline void RunScriptOn(Application& app, Form& form, const std::string& text,
                        const std::filesystem::path& shots) {
    ParsedScript parsed = ParseScript(text);
    if (!parsed.Error.empty()) {
        ADD_FAILURE() << "script: " << parsed.Error;
        return;
    }
    ScriptDriver driver(app, parsed.Commands, shots);
    app.SetIdleHandler(&driver);
    app.Run(form);
    app.SetIdleHandler(nullptr);
}

// Hides every form a script left on screen, so the next test starts with none shown.
inline void HideShownForms(Application& app) {
    const std::vector<Form*> shown = app.ShownForms();
    for (Form* open : shown) open->Hide();
}

class HeadlessTest : public ::testing::Test {
  protected:
    HeadlessTest() : app(ApplicationOptions{"Test", true, 1000000}) {}

    // Shows `form` as the main form and runs the script until it ends.
    void RunScript(Form& form, const std::string& text) {
        RunScriptOn(app, form, text, shots.Path());
    }

    TemporaryFolder shots;
    Application app;
};

}  // namespace marrowby
