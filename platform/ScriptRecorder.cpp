// The script recorder and the file it appends to.
#include "platform/ScriptRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace marrowby {

std::unique_ptr<AppendingFile> AppendingFile::Open(const std::filesystem::path& file,
                                                   std::string& error) {
    // Without O_CREAT the file must already exist, and O_APPEND puts every write at its current
    // end; O_CLOEXEC keeps the descriptor out of programs started with exec.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<AppendingFile>(new AppendingFile(fd, file));
}

// The fsync pushes everything written to the disk before the descriptor is closed.
AppendingFile::~AppendingFile() {
    ::fsync(fd_);
    ::close(fd_);
}

bool AppendingFile::Write(std::string_view text, std::string& error) {
    // A write may take only part of the text, so the loop drops what was taken and writes the
    // rest; an interrupted write is retried, and a write of zero bytes, which sets no errno, is
    // reported as a full disk.
    while (!text.empty()) {
        ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = "cannot write " + file_.string() + ": " +
                    std::strerror(written == 0 ? ENOSPC : errno);
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// With Recorded empty, ClockStart 500 and IntroShown false, this gives the note line without " on
// …", then "# clock: 500" and "# intro: skipped".
std::string RecordingHeader(const RecordingStart& start) {
    std::string header = "# A game recorded with --record";
    if (!start.Recorded.empty()) header += " on " + start.Recorded;
    header +=
        ". Replay it with: Qlan --headless --script FILE\n"
        "# clock: " +
        std::to_string(start.ClockStart) +
        "\n# intro: " + (start.IntroShown ? "shown" : "skipped") + "\n";
    if (start.Developer) header += "# developer: on\n";
    return header;
}

// Only the first idle after a line sets the start, so later idles keep it: a line at 100, idles at
// 120 and 150, then a line at 200 gives "wait 80".
void ScriptRecorder::LoopIdle(uint64_t now) {
    if (!lineSinceIdle_) return;
    idleSince_ = now;
    lineSinceIdle_ = false;
}

// The replay runs each line when its loop falls idle, so the wait counts from there.
void ScriptRecorder::Line(uint64_t now, const std::string& line) {
    std::string text;
    // No wait is written when the loop has not fallen idle since the last line, or when no time
    // has passed since it did.
    if (idleSince_ && now > *idleSince_) text = "wait " + std::to_string(now - *idleSince_) + "\n";
    text += line + "\n";
    idleSince_.reset();
    lineSinceIdle_ = true;
    std::string error;
    // Later lines are still offered to the sink, but only the first failure is printed.
    if (!sink_.Write(text, error) && !failed_) {
        failed_ = true;
        std::fprintf(stderr, "record: %s; the rest of the game is not recorded\n", error.c_str());
    }
}

namespace {
std::string At(Point at) {
    return std::to_string(at.X) + " " + std::to_string(at.Y);
}
}  // namespace

void ScriptRecorder::MouseMove(uint64_t now, Point at, const ShiftState& held) {
    std::string line = "move " + At(at);
    if (held.Left) line += " left";
    if (held.Right) line += " right";
    if (held.Middle) line += " middle";
    Line(now, line);
}

void ScriptRecorder::MouseDown(uint64_t now, MouseButton button, Point at, int clicks) {
    std::string line = "press " + At(at);
    // A left button and a single click are left out of the line.
    if (button != MouseButton::Left) line += std::string(" ") + MouseButtonName(button);
    if (clicks > 1) line += " " + std::to_string(clicks);
    Line(now, line);
}

void ScriptRecorder::MouseUp(uint64_t now, MouseButton button, Point at) {
    std::string line = "release " + At(at);
    if (button != MouseButton::Left) line += std::string(" ") + MouseButtonName(button);
    Line(now, line);
}

void ScriptRecorder::MouseWheel(uint64_t now, int steps) {
    Line(now, "scroll " + std::to_string(steps));
}

void ScriptRecorder::KeyDown(uint64_t now, const KeyChord& chord) {
    Line(now, "keydown " + FormatKeyChord(chord));
}

// Plain words are typed as they stand; text with blanks, "#" or "\" is written escaped.
void ScriptRecorder::TextInput(uint64_t now, std::string_view text) {
    // Empty text writes nothing and leaves the idle start as it was.
    if (text.empty()) return;
    std::string escaped = EscapeScriptText(text);
    // Text that escaping left unchanged needs no escapes, so it is written as "type".
    Line(now, (escaped == text ? "type " : "text ") + escaped);
}

void ScriptRecorder::Quit(uint64_t now) {
    Line(now, "quit");
}

}  // namespace marrowby
