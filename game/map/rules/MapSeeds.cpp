// Reads and writes the map pictures' seed table: one line per view and country, "view country"
// followed by the x y pairs of its seeds.
#include "game/map/rules/MapSeeds.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "game/state/Capacities.h"

namespace marrowby {

namespace {

// The world map's view number; ValidView accepts it and the region views 1 to 6, nothing else.
constexpr int kWorldView = 10;
// Seed coordinates must satisfy 0 <= x < 600 and 0 <= y < 552, as CheckLine tests.
constexpr int kMapWidth = 600;
constexpr int kMapHeight = 552;

bool ValidView(int view) {
    return view == kWorldView || (view >= 1 && view <= 6);
}

// Splits on spaces and tabs and reads each run with std::from_chars. A run must end at a blank or
// at the line's end, so "12a" or "5,6" fails instead of yielding 12 or 5.
bool ParseNumbers(std::string_view line, std::vector<int>& numbers) {
    numbers.clear();
    size_t position = 0;
    while (position < line.size()) {
        if (line[position] == ' ' || line[position] == '\t') {
            ++position;
            continue;
        }
        int value = 0;
        auto [end, error] =
            std::from_chars(line.data() + position, line.data() + line.size(), value);
        if (error != std::errc()) return false;
        position = size_t(end - line.data());
        if (position < line.size() && line[position] != ' ' && line[position] != '\t') return false;
        numbers.push_back(value);
    }
    return true;
}

// Checks one line's numbers; an empty text means the line is good.
std::string CheckLine(const std::vector<int>& numbers) {
    // A line needs a view, a country and at least one pair, and an even count so every x has its
    // y: "10 3 100 200" passes, "10 3 100" does not.
    if (numbers.size() < 4 || numbers.size() % 2 != 0) {
        return "expected a view, a country and x y pairs";
    }
    if (!ValidView(numbers[0])) return "view must be 1..6 or 10";
    if (numbers[1] < 1 || numbers[1] > CountryCount) return "country must be 1..117";
    for (size_t i = 2; i < numbers.size(); i += 2) {
        if (numbers[i] < 0 || numbers[i] >= kMapWidth || numbers[i + 1] < 0 ||
            numbers[i + 1] >= kMapHeight) {
            return "seed outside the 600 x 552 map";
        }
    }
    return {};
}

}  // namespace

std::string StationIconFile(int stationType) {
    return "\\SLI\\SCR\\ICON\\STATION" + std::to_string(stationType) + ".BMP";
}

std::string MapArrowFile(int arrowPicture) {
    return "\\SLI\\SCR\\ICON\\ARROW" + std::to_string(arrowPicture) + ".BMP";
}

// Builds into a local map and assigns it to seeds_ only after every line has passed, so any
// failure leaves the table untouched. Blank and '#' lines are skipped but still counted, so the
// error names the line as it stands in the text.
bool MapSeedTable::Parse(std::string_view text, std::string& error) {
    std::map<std::pair<int, int>, std::vector<MapSeed>> parsed;
    std::vector<int> numbers;
    int lineNumber = 0;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        // Drops the carriage return of CRLF text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::string problem = ParseNumbers(line, numbers) ? CheckLine(numbers) : "not a number";
        // Only reached with a checked line, so numbers holds at least a view and a country.
        if (problem.empty() && parsed.contains({numbers[0], numbers[1]})) {
            problem = "the country appears twice on this view";
        }
        if (!problem.empty()) {
            error = "map seeds, line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        std::vector<MapSeed>& seeds = parsed[{numbers[0], numbers[1]}];
        for (size_t i = 2; i < numbers.size(); i += 2)
            seeds.push_back({numbers[i], numbers[i + 1]});
    }
    seeds_ = std::move(parsed);
    return true;
}

// Reads the whole file into memory and hands it to Parse; an unreadable file reports its path and
// keeps the table as it was.
bool MapSeedTable::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the map seeds " + path.string();
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

// A missing key returns one static empty vector, so callers may always hold the reference.
// References into seeds_ last until the next successful Parse replaces the map.
const std::vector<MapSeed>& MapSeedTable::Seeds(int view, int country) const {
    static const std::vector<MapSeed> kNone;
    auto found = seeds_.find({view, country});
    return found != seeds_.end() ? found->second : kNone;
}

// View 10, country 3 and one seed (100, 200) give "10 3 100 200".
std::string FormatMapSeedLine(int view, int country, const std::vector<MapSeed>& seeds) {
    std::string line = std::to_string(view) + " " + std::to_string(country);
    for (const MapSeed& seed : seeds) {
        line += " " + std::to_string(seed.X) + " " + std::to_string(seed.Y);
    }
    return line;
}

}  // namespace marrowby
