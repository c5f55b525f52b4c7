// The score submission mail.
#include "game/outcome/rules/ScoreMail.h"

#include "game/outcome/rules/ScoreTables.h"

namespace marrowby {

namespace {
// Line breaks would split the one-line body; they become blanks.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}
}  // namespace

std::string ScoreMailBody(const ScoreSubmission& submission) {
    return OneLine(" ALL Score Tables included:NICK NAME:" + submission.NickName +
                   " EMAIL:" + submission.Email + " c1:" + submission.Comment1 +
                   " c2:" + submission.Comment2 + " c3:" + submission.Comment3);
}

std::vector<std::string> ScoreMailAttachments() {
    std::vector<std::string> files;
    for (int table = FirstScoreTable; table <= LastScoreTable; ++table)
        files.push_back(ScoreFileGamePath(table));
    return files;
}

}  // namespace marrowby
