// The script driver's commands.
#include "platform/ScriptDriver.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"

namespace marrowby {

namespace {
// Halves are computed with integer division: a rectangle from 10 to 21 has its centre at 15.
Point Centre(const Rect& r) {
    return Point{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The whole text must be an int, so "12px" or an empty text fails and `value` is then not to be
// used.
bool ParseNumber(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// {"Saved", "OK"} gives "Saved / OK".
std::string JoinTexts(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " / ") + text;
    return joined;
}

// The control with this caption, searched depth first among showing controls.
Control* FindByCaption(const Container& container, const std::string& caption) {
    for (Control* child : container.Children()) {
        if (!child->IsShowing()) continue;
        if (child->Caption == caption && child->IsEnabled()) return child;
        if (auto* inner = dynamic_cast<Container*>(child)) {
            if (Control* found = FindByCaption(*inner, caption)) return found;
        }
    }
    return nullptr;
}
}  // namespace

// The input helper is built on the same application, and the commands and shot folder are moved
// in.
ScriptDriver::ScriptDriver(Application& app, std::vector<ScriptCommand> commands,
                           std::filesystem::path shots)
    : app_(app), input_(app), commands_(std::move(commands)), shots_(std::move(shots)) {}

// Reads the whole file at once. On a parse error, `error` gets "line N: reason" and no script is
// returned.
std::optional<ParsedScript> ScriptDriver::Load(const std::filesystem::path& file,
                                               std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    ParsedScript script = ParseScript(text.str());
    if (!script.Error.empty()) {
        error = script.Error;
        return std::nullopt;
    }
    return script;
}

// SCRIPT_SHOTS is used when set and non-empty. Otherwise the current folder is used, or an empty
// path if current_path reports an error, which makes relative shots land in the working folder.
std::filesystem::path ScriptDriver::DefaultShotFolder() {
    const char* folder = std::getenv("SCRIPT_SHOTS");
    if (folder && *folder) return folder;
    std::error_code error;
    return std::filesystem::current_path(error);
}

// Standard output is flushed first so earlier output appears before the message. _Exit ends the
// process with status 3 without running destructors or atexit handlers. TopForm and FindClickable
// use their results unchecked after calling this only because it never returns.
void ScriptDriver::Fail(const ScriptCommand& command, const std::string& reason) {
    std::fflush(stdout);
    std::fprintf(stderr, "script: line %d: %s\n", command.Line, reason.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

// One step per idle call: a pending wait takes the turn, otherwise the next command runs. After
// the last command the application ends with status 0.
void ScriptDriver::OnIdle() {
    if (waitUntil_) {
        Wait();
        return;
    }
    if (next_ >= commands_.size()) {
        app_.Terminate(0);
        return;
    }
    Execute(commands_[next_++]);
}

// Lets time pass up to the next timer (so each fires on its time) or the end of the wait.
void ScriptDriver::Wait() {
    uint64_t now = app_.GetClock().TickCount();
    if (now >= *waitUntil_) {
        waitUntil_.reset();
        return;
    }
    // `until` is the earlier of the wait's end and the next timer, but never before `now`. With
    // now 1000 and a wait ending at 1500, a timer due at 1200 gives 1200, and an overdue timer due
    // at 900 gives 1000, so the clock stays put for that call. A real clock sleeps at most 10 ms
    // per call, and OnIdle returns here until the wait is over.
    uint64_t until = std::min(*waitUntil_, std::max(app_.NextTimerDue(), now));
    if (VirtualClock* clock = app_.GetVirtualClock()) {
        clock->AdvanceTo(until);
    } else {
        app_.GetClock().Sleep(static_cast<uint32_t>(std::min<uint64_t>(until - now, 10)));
    }
}

Form& ScriptDriver::TopForm(const ScriptCommand& command) {
    Form* top = app_.TopForm();
    if (!top) Fail(command, "no form is shown");
    return *top;
}

// A lookup by name may find a hidden or disabled control, and either ends the script with its own
// message. FindByCaption only returns controls that are showing and enabled.
Control& ScriptDriver::FindClickable(const ScriptCommand& command, const std::string& name) {
    Form& form = TopForm(command);
    Control* control = form.FindControl(name);
    if (!control) control = FindByCaption(form, name);
    if (!control)
        Fail(command, "no control called or captioned \"" + name + "\" on " + form.Name());
    if (!control->IsShowing())
        Fail(command, "control " + name + " on " + form.Name() + " is not visible");
    if (!control->IsEnabled())
        Fail(command, "control " + name + " on " + form.Name() + " is disabled");
    return *control;
}

void ScriptDriver::Click(const ScriptCommand& command) {
    int x = 0, y = 0;
    // Exactly two whole numbers are read as a point on the logical screen.
    if (command.Words.size() == 2 && ParseNumber(command.Words[0], x) &&
        ParseNumber(command.Words[1], y)) {
        input_.Click(Point{x, y});
        return;
    }
    // A name is one word; a caption is the rest of the line ("click Finish Deploy").
    Form& form = TopForm(command);
    // With more than one word, the first word is still used as a name when the form has a control
    // of that name, otherwise the whole rest is a caption. "click Finish Deploy" therefore clicks
    // by caption unless a control is named "Finish".
    const std::string& name = (command.Words.size() == 1 || form.FindControl(command.Words[0]))
                                  ? command.Words[0]
                                  : command.Rest;
    input_.Click(Centre(FindClickable(command, name).ScreenRect()));
}

void ScriptDriver::SetEditText(const ScriptCommand& command) {
    const std::string& name = command.Words[0];
    Control& control = FindClickable(command, name);
    if (!dynamic_cast<Edit*>(&control)) Fail(command, name + " is not an edit");
    // Rest starts with the name, so the text is everything after the name and one blank: "set Name
    // John Smith" gives "John Smith".
    std::string text =
        command.Rest.size() > name.size() ? command.Rest.substr(name.size() + 1) : "";
    // The click gives the edit focus and Ctrl+A selects its contents, so typing replaces them.
    // With no text, Delete clears the selection instead.
    input_.Click(Centre(control.ScreenRect()));
    input_.PressKey(SDLK_a, KMOD_CTRL);
    if (text.empty()) input_.PressKey(Keys::Delete);
    input_.TypeText(text);
}

void ScriptDriver::SelectItem(const ScriptCommand& command) {
    const std::string& name = command.Words[0];
    std::string item = command.Rest.substr(name.size() + 1);
    Control& control = FindClickable(command, name);
    int wanted = -1;
    // An item that reads as a whole number is taken as a zero-based index, not as text: "select
    // Lst 2" picks index 2 even when another row says "2".
    bool byIndex = ParseNumber(item, wanted);
    Rect screen = control.ScreenRect();
    // A visible row is clicked; one scrolled away is reached with the arrow keys from the
    // first visible row, as a person would.
    auto reach = [&](Rect target, Rect firstVisible, int fromIndex, int toIndex) {
        // An empty rectangle means the row is scrolled out of view. The first visible row is then
        // clicked, and Down or Up is pressed once for each row between the two indices.
        if (!target.Empty()) {
            input_.Click(Centre(target.Offset(screen.Left, screen.Top)));
            return;
        }
        input_.Click(Centre(firstVisible.Offset(screen.Left, screen.Top)));
        KeyCode key = toIndex > fromIndex ? Keys::Down : Keys::Up;
        for (int i = 0; i < std::abs(toIndex - fromIndex); ++i) input_.PressKey(key);
    };
    if (auto* list = dynamic_cast<ListBox*>(&control)) {
        if (!byIndex) wanted = list->FindItem(item);
        if (wanted < 0 || wanted >= int(list->Items.size()))
            Fail(command, name + " has no item \"" + item + "\"");
        reach(list->ItemRect(wanted), list->ItemRect(list->TopIndex), list->TopIndex, wanted);
    } else if (auto* grid = dynamic_cast<Grid*>(&control)) {
        if (!byIndex) wanted = grid->FindDataRow(item);
        // Data rows are counted after the fixed rows: with one fixed row, index 0 is grid row 1.
        // The current column is used, but never a fixed column.
        int row = grid->FixedRows + wanted;
        if (wanted < 0 || row >= grid->RowCount())
            Fail(command, name + " has no row \"" + item + "\"");
        int col = std::max(grid->Col(), grid->FixedCols);
        // TopRow and `row` are both grid rows, so the number of arrow presses is their difference.
        reach(grid->CellRect(col, row), grid->CellRect(col, grid->TopRow()), grid->TopRow(), row);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        if (!byIndex) wanted = combo->FindItem(item);
        if (wanted < 0 || wanted >= int(combo->Items.size()))
            Fail(command, name + " has no item \"" + item + "\"");
        // The list is opened with a click unless it is already open. With nothing chosen (from
        // -1), counting starts at index 0 with one extra press: wanted 2 gives 3 presses of Down,
        // while from 3 to wanted 0 gives 3 presses of Up. Return then confirms the choice.
        if (!combo->DroppedDown()) input_.Click(Centre(screen));
        int from = combo->ItemIndex();
        KeyCode key = wanted > from ? Keys::Down : Keys::Up;
        for (int i = 0; i < std::abs(wanted - std::max(from, 0)) + (from < 0 ? 1 : 0); ++i)
            input_.PressKey(key);
        input_.PressKey(Keys::Return);
    } else {
        Fail(command, name + " is not a list, combo box or grid");
    }
}

// The name has passed IsScriptKeyName, so it is a listed key, "Ctrl+" followed by a letter, or one
// character.
void ScriptDriver::PressNamedKey(const std::string& name) {
    static const std::map<std::string, KeyCode> keys{
        {"Return", Keys::Return}, {"Escape", Keys::Escape},
        {"Tab", Keys::Tab},       {"BackSpace", Keys::BackSpace},
        {"Delete", Keys::Delete}, {"Left", Keys::Left},
        {"Right", Keys::Right},   {"Up", Keys::Up},
        {"Down", Keys::Down},     {"F11", Keys::F11},
        {"F12", Keys::F12}};
    auto found = keys.find(name);
    if (found != keys.end()) {
        input_.PressKey(found->second);
        return;
    }
    if (name.starts_with("Ctrl+")) {
        KeyCode letter =
            static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(name[5])));
        // Ctrl+X sends the lowercase letter with Ctrl held and a character of 0.
        input_.PressKey(letter, KMOD_CTRL, 0);
        return;
    }
    char character = name[0];
    // An uppercase letter is sent as its lowercase key with Shift and the character itself: "Q"
    // gives key 'q', Shift and 'Q'. Characters such as '?' go without Shift.
    KeyCode key = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(character)));
    bool upper = std::isupper(static_cast<unsigned char>(character));
    input_.PressKey(key, upper ? KMOD_SHIFT : 0, character);
}

void ScriptDriver::MoveHolding(const ScriptCommand& command) {
    const auto& words = command.Words;
    ShiftState held;
    for (size_t i = 2; i < words.size(); ++i) {
        // The dereference holds because CheckMove accepted only button names after X and Y. Naming
        // a button twice just sets it again.
        MouseButton button = *ParseMouseButton(words[i]);
        held.Left |= button == MouseButton::Left;
        held.Right |= button == MouseButton::Right;
        held.Middle |= button == MouseButton::Middle;
    }
    input_.MoveMouse(Point{std::stoi(words[0]), std::stoi(words[1])}, held);
}

// "press X Y [BUTTON] [CLICKS]" and "release X Y [BUTTON]": one button event, nothing else.
void ScriptDriver::PressOrRelease(const ScriptCommand& command, bool press) {
    const auto& words = command.Words;
    Point at{std::stoi(words[0]), std::stoi(words[1])};
    MouseButton button = MouseButton::Left;
    int clicks = 1;
    // Any extra word that is not a button name is the click count, which CheckButtonAt has already
    // checked. release never has one.
    for (size_t i = 2; i < words.size(); ++i) {
        if (auto named = ParseMouseButton(words[i]))
            button = *named;
        else
            clicks = std::stoi(words[i]);
    }
    if (press)
        input_.PressMouse(at, button, clicks);
    else
        input_.ReleaseMouse(at, button);
}

void ScriptDriver::KeyDownOnly(const ScriptCommand& command) {
    KeyChord chord = *ParseKeyChord(command.Rest);
    uint16_t modifiers = (chord.Ctrl ? KMOD_LCTRL : 0) | (chord.Alt ? KMOD_LALT : 0) |
                         (chord.Shift ? KMOD_LSHIFT : 0);
    // Only left-hand modifier bits are sent, and unlike `key`, no character argument is passed.
    input_.PressKey(chord.Key, modifiers);
}

void ScriptDriver::Shot(const ScriptCommand& command) {
    std::filesystem::path file = command.Rest;
    // Relative names go under the shot folder, which is created on demand, and an error creating
    // it is not reported here. Absolute paths are used as they stand.
    if (file.is_relative()) {
        std::error_code error;
        std::filesystem::create_directories(shots_, error);
        file = shots_ / file;
    }
    std::string error;
    if (!app_.SaveScreenshot(file.string(), &error)) Fail(command, error);
}

// The words were checked by ParseScript, so the std::stoi calls here get whole numbers within
// range. A verb not listed does nothing.
void ScriptDriver::Execute(const ScriptCommand& command) {
    const std::string& verb = command.Verb;
    const auto& words = command.Words;
    if (verb == "click") {
        Click(command);
    } else if (verb == "move") {
        MoveHolding(command);
    } else if (verb == "press" || verb == "release") {
        PressOrRelease(command, verb == "press");
    } else if (verb == "scroll") {
        input_.TurnWheel(std::stoi(words[0]));
    } else if (verb == "keydown") {
        KeyDownOnly(command);
    } else if (verb == "text") {
        input_.TypeText(*UnescapeScriptText(command.Rest));
    } else if (verb == "wheel") {
        input_.MoveMouse(Point{std::stoi(words[0]), std::stoi(words[1])});
        input_.TurnWheel(std::stoi(words[2]));
    } else if (verb == "drag") {
        input_.Drag(Point{std::stoi(words[0]), std::stoi(words[1])},
                    Point{std::stoi(words[2]), std::stoi(words[3])});
    } else if (verb == "type") {
        input_.TypeText(command.Rest);
    } else if (verb == "set") {
        SetEditText(command);
    } else if (verb == "key") {
        PressNamedKey(command.Rest);
    } else if (verb == "select") {
        SelectItem(command);
    } else if (verb == "wait") {
        // The end of the wait is measured on the application's clock, virtual or real, and OnIdle
        // hands each later turn to Wait until it passes.
        waitUntil_ = app_.GetClock().TickCount() + static_cast<uint64_t>(std::stoll(words[0]));
    } else if (verb == "expect-form") {
        Form& top = TopForm(command);
        if (top.Name() != command.Rest)
            Fail(command,
                 "expected form " + command.Rest + ", but the topmost form is " + top.Name());
    } else if (verb == "expect-message") {
        Form& top = TopForm(command);
        std::vector<std::string> texts = top.ShownTexts();
        std::string joined = JoinTexts(texts);
        // The text passes when it is a substring of all shown texts joined by " / ".
        if (joined.find(command.Rest) == std::string::npos)
            Fail(command, "\"" + command.Rest + "\" is not shown on " + top.Name() +
                              " (it shows: " + joined + ")");
    } else if (verb == "if-form") {
        Form* top = app_.TopForm();
        // if-form never fails: with no form, or a form of another name, the nested command is
        // skipped. When the name matches, the nested command runs at once in the same idle step.
        if (top && top->Name() == words[0]) Execute(*command.Nested);
    } else if (verb == "shot") {
        Shot(command);
    } else if (verb == "click-form") {
        // The middle of the topmost form, wherever it stands (pages that move about).
        Rect area = TopForm(command).ClientScreenRect();
        // The centre uses integer halves of the client area's width and height.
        input_.Click(Point{area.Left + area.Width() / 2, area.Top + area.Height() / 2});
    } else if (verb == "quit") {
        // The application ends with status 0 even when commands remain.
        app_.Terminate(0);
    }
}

}  // namespace marrowby
