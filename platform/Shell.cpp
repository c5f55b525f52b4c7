// Shell services over the command runner.
#include "platform/Shell.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/CommandRunner.h"
#include "platform/PathResolver.h"

namespace marrowby {

namespace {
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}
}  // namespace

std::vector<std::string> OpenCommand(std::string_view path, std::string_view parameters) {
    std::string file = ResolveGamePath(path).string();
    std::vector<std::string> argv;
    if (access(file.c_str(), X_OK) == 0) {
        argv.push_back(file);
    } else if (EndsWithIgnoringCase(file, ".bat") || EndsWithIgnoringCase(file, ".sh")) {
        // A launcher script shipped without the executable bit is still a POSIX shell script.
        argv = {"/bin/sh", file};
    } else {
        return {"xdg-open", file};
    }
    for (std::string& word : SplitAtBlanks(parameters)) argv.push_back(std::move(word));
    return argv;
}

bool OpenWithAssociatedProgram(std::string_view path, std::string_view parameters) {
    std::error_code error;
    if (!std::filesystem::exists(ResolveGamePath(path), error)) return false;
    return CurrentCommandRunner().Start(OpenCommand(path, parameters));
}

bool OpenDocument(std::string_view path) {
    // xdg-open answers at once when no program is associated with the file.
    constexpr int PatienceMs = 2000;
    std::filesystem::path file = ResolveGamePath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    int status = CurrentCommandRunner().StartAndWatch({"xdg-open", file.string()}, PatienceMs);
    return status == 0 || status == CommandRunner::StillRunning;
}

std::vector<std::string> MailCommand(const MailMessage& message) {
    std::vector<std::string> argv{"xdg-email",     "--utf8", "--subject",
                                  message.Subject, "--body", message.Body};
    for (const std::string& attachment : message.Attachments) {
        argv.push_back("--attach");
        argv.push_back(ResolveGamePath(attachment).string());
    }
    argv.push_back(message.To);
    return argv;
}

// The mail program hands the message to the desktop's mail client and ends; its exit status
// tells whether that worked (3: no mail client, 2: an attachment is missing).
bool SendMail(const MailMessage& message) {
    return CurrentCommandRunner().RunAndWait(MailCommand(message)) == 0;
}

}  // namespace marrowby
