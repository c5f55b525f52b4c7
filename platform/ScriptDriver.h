// Runs a script against the running program through the same input path as a person: it
// looks at the topmost form and its controls by name, and puts mouse, key and text events
// into the event queue. It runs whenever the message loop is idle, inside any modal loop.
// A failing command prints "script: line N: reason" and ends the program with status 3.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/InputInjector.h"
#include "platform/Script.h"

namespace marrowby {

class ScriptDriver : public IdleHandler {
  public:
    // `shots` is the folder relative screenshot names go into.
    ScriptDriver(Application& app, std::vector<ScriptCommand> commands,
                 std::filesystem::path shots);

    // Reads and checks a script file; on failure `error` says why.
    static std::optional<ParsedScript> Load(const std::filesystem::path& file, std::string& error);
    // SCRIPT_SHOTS when set, else the current folder.
    static std::filesystem::path DefaultShotFolder();

    void OnIdle() override;
    bool Finished() const { return next_ >= commands_.size() && !waitUntil_; }

  private:
    void Execute(const ScriptCommand& command);
    [[noreturn]] void Fail(const ScriptCommand& command, const std::string& reason);
    Form& TopForm(const ScriptCommand& command);
    Control& FindClickable(const ScriptCommand& command, const std::string& name);
    void Click(const ScriptCommand& command);
    void SetEditText(const ScriptCommand& command);
    void SelectItem(const ScriptCommand& command);
    void PressNamedKey(const std::string& name);
    void MoveHolding(const ScriptCommand& command);
    void PressOrRelease(const ScriptCommand& command, bool press);
    void KeyDownOnly(const ScriptCommand& command);
    void Shot(const ScriptCommand& command);
    void Wait();

    Application& app_;
    InputInjector input_;
    std::vector<ScriptCommand> commands_;
    std::filesystem::path shots_;
    size_t next_ = 0;
    std::optional<uint64_t> waitUntil_;
};

}  // namespace marrowby
