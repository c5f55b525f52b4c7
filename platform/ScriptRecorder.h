// Recording a played session as a script: every input event the message loop hands to the
// forms becomes a script line, after a "wait" with the virtual time passed since the loop last
// fell idle, so that the script driver replays the same input at the same times between the
// same timers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/Script.h"

namespace marrowby {

// Where the recorded lines go, as soon as they are made.
class ScriptSink {
  public:
    virtual ~ScriptSink() = default;
    // False with `error` set when the text could not be written.
    virtual bool Write(std::string_view text, std::string& error) = 0;
};

// Appends to a file that already exists (made whole, with its header, by the caller): each piece
// goes to the system at once, so a crash of the program loses none of it.
class AppendingFile : public ScriptSink {
  public:
    static std::unique_ptr<AppendingFile> Open(const std::filesystem::path& file,
                                               std::string& error);
    ~AppendingFile() override;  // makes the file last on disk, then closes it
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;
    bool Write(std::string_view text, std::string& error) override;

  private:
    AppendingFile(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
    int fd_;
    std::filesystem::path file_;
};

// What a replay must know before the first line.
struct RecordingStart {
    uint64_t ClockStart = 0;
    bool IntroShown = true;
    bool Developer = false;
    std::string Recorded;  // when, for the reader: "2026-12-13 08:50"
};
// The script's opening lines: a note for the reader and the header lines the replay reads.
std::string RecordingHeader(const RecordingStart& start);

class ScriptRecorder {
  public:
    explicit ScriptRecorder(ScriptSink& sink) : sink_(sink) {}

    // The message loop has nothing to do: the wait before the next line counts from here.
    void LoopIdle(uint64_t now);

    void MouseMove(uint64_t now, Point at, const ShiftState& held);
    void MouseDown(uint64_t now, MouseButton button, Point at, int clicks);
    void MouseUp(uint64_t now, MouseButton button, Point at);
    void MouseWheel(uint64_t now, int steps);
    void KeyDown(uint64_t now, const KeyChord& chord);
    void TextInput(uint64_t now, std::string_view text);
    void Quit(uint64_t now);

    // Whether a line could not be written (the first failure was reported on stderr).
    bool Failed() const { return failed_; }

  private:
    void Line(uint64_t now, const std::string& line);

    ScriptSink& sink_;
    std::optional<uint64_t> idleSince_;
    bool lineSinceIdle_ = true;
    bool failed_ = false;
};

}  // namespace marrowby
