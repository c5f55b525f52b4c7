// Shell services: open a file with its associated program, run a launcher script, send a mail
// with attachments. Each builds an argument vector for the current command runner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marrowby {

// Opens a game path with the desktop's associated program (xdg-open). A launcher script
// (executable, or ending in ".bat" or ".sh") is run directly with `parameters`, which are
// split at blanks (" /w800 /h600" gives two arguments). False when nothing could be started
// or the file does not exist.
bool OpenWithAssociatedProgram(std::string_view path, std::string_view parameters = {});

// Opens a document (a game path) with the desktop's associated program and tells whether that
// worked: false when the file is missing, xdg-open cannot be started, or it reports that no
// program could open the file. A program that is still running after a moment counts as opened.
bool OpenDocument(std::string_view path);

struct MailMessage {
    std::string To;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;  // game paths
};

// Opens the desktop's mail composer (xdg-email) with the message filled in and waits for the mail
// program; false when it could not be started or reported a failure.
bool SendMail(const MailMessage& message);

// The argument vectors the two services hand to the runner (shown for tests and logs).
std::vector<std::string> OpenCommand(std::string_view path, std::string_view parameters);
std::vector<std::string> MailCommand(const MailMessage& message);

}  // namespace marrowby
