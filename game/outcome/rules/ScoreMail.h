// The mail that sends the score tables in: where it goes, its subject, its one-line body and the
// table files it carries.
#pragma once

#include <string>
#include <vector>

namespace marrowby {

// The scores mailbox. The address lies under a domain reserved for examples, so nothing is ever
// delivered anywhere by accident.
inline constexpr const char* ScoreMailbox = "scores@marrowby.example";
inline constexpr const char* ScoreMailSubject = "MRWB Score Submission";

// What the player typed on the submission form.
struct ScoreSubmission {
    std::string NickName;
    std::string Email;
    std::string Comment1;
    std::string Comment2;
    std::string Comment3;
};

// " ALL Score Tables included:NICK NAME:... EMAIL:... c1:... c2:... c3:...", without line breaks.
std::string ScoreMailBody(const ScoreSubmission& submission);
// The game-folder paths of every mission's table file, all attached whatever the form's choices.
std::vector<std::string> ScoreMailAttachments();

}  // namespace marrowby
