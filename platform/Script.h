// The command script that drives the program headless: one command per line, "#" starts a
// comment. Parsing checks every line before anything runs.
//
// Commands (coordinates are on the 800x600 logical screen):
//   click NAME | click CAPTION | click X Y   a control by name or caption, or a point
//   click-form                   the middle of the topmost form
//   move X Y [left] [right] [middle]   the mouse to a point, with the buttons named held
//   drag X1 Y1 X2 Y2             press, move and release the left button
//   press X Y [left|right|middle] [CLICKS]   a button goes down (CLICKS 2: a double click)
//   release X Y [left|right|middle]          a button comes up
//   wheel X Y STEPS              the mouse to a point, then the wheel (positive: away)
//   scroll STEPS                 the wheel where the mouse is
//   key NAME                     a key press with its character (Return, Escape, Tab,
//                                BackSpace, Delete, Left, Right, Up, Down, F11, F12, Ctrl+X,
//                                or one character)
//   keydown [Ctrl+][Alt+][Shift+]KEY   a key going down and nothing typed (KEY as the
//                                keyboard names it: "A", "Return", "Keypad Enter", or code:N)
//   type TEXT                    text typed into the focused control
//   text TEXT                    the same with \xHH and \\ escapes (spaces, "#")
//   set NAME TEXT | select NAME ITEM   fill an edit; pick a list, grid or combo item
//   wait MS                      let MS milliseconds pass, each timer firing on its time
//   expect-form NAME | expect-message TEXT | if-form NAME COMMAND   checks
//   shot FILE                    a screenshot (PNG)
//   quit                         end the program
// Header lines set up a run: "# clock: MS" starts the virtual clock at MS, "# intro: shown" or
// "# intro: skipped" chooses the intro, "# developer: on" shows the developer's controls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace marrowby {

struct ScriptCommand {
    int Line = 0;
    std::string Verb;                       // "click", "wait", "if-form", ...
    std::string Rest;                       // the line after the verb, trimmed
    std::vector<std::string> Words;         // Rest split at blanks
    std::shared_ptr<ScriptCommand> Nested;  // the command of if-form
};

// What the header lines of a script ask for; unset when the script does not say.
struct ScriptSettings {
    std::optional<uint64_t> ClockStart;
    std::optional<bool> IntroShown;
    bool Developer = false;
};

struct ParsedScript {
    std::vector<ScriptCommand> Commands;
    ScriptSettings Settings;
    std::string Error;  // "line N: reason" when the script is not valid
};

ParsedScript ParseScript(const std::string& text);
// Whether a key name is one `key` accepts (Return, Escape, ..., or one character).
bool IsScriptKeyName(const std::string& name);

// A key with its modifiers as `keydown` writes it: "Ctrl+Shift+A", "Keypad Enter", "code:N".
struct KeyChord {
    KeyCode Key = 0;
    bool Ctrl = false, Alt = false, Shift = false;
};
std::optional<KeyChord> ParseKeyChord(std::string_view text);
std::string FormatKeyChord(const KeyChord& chord);

// The text of `text`: "\xHH" is a byte, "\\" a backslash; nothing when an escape is broken.
std::optional<std::string> UnescapeScriptText(std::string_view text);
// The other way: blanks, "#", "\" and control characters become "\xHH".
std::string EscapeScriptText(std::string_view text);

// Mouse button names of press, release and move: "left", "right", "middle".
std::optional<MouseButton> ParseMouseButton(std::string_view word);
const char* MouseButtonName(MouseButton button);

}  // namespace marrowby
