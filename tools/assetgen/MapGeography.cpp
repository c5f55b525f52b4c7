// Reads the committed country-shape extract and maps the game's country names to its shapes.
#include "tools/assetgen/MapGeography.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace marrowby::assetgen {

namespace {

// Arc coordinates are integers in hundredths of a degree, so a delta of 150 moves 1.5 degrees.
constexpr double kGridPerDegree = 100.0;

// Splits a line into whitespace-separated words.
std::vector<std::string_view> Words(std::string_view line) {
    // Only the space character separates words; a tab stays inside a word. Runs of spaces produce
    // no empty words.
    std::vector<std::string_view> words;
    size_t position = 0;
    while (position < line.size()) {
        while (position < line.size() && line[position] == ' ') ++position;
        size_t end = position;
        while (end < line.size() && line[end] != ' ') ++end;
        if (end > position) words.push_back(line.substr(position, end - position));
        position = end;
    }
    return words;
}

// The whole word must be a number, so trailing characters fail. from_chars also rejects a leading
// '+' or whitespace.
bool ParseInt(std::string_view word, long& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// Reads the text line by line, remembering the line number for error messages.
class LineReader {
  public:
    // Only a view is kept, so the text must outlive the reader.
    explicit LineReader(std::string_view text) : text_(text) {}

    // The next line that is not a comment; false at the end of the text.
    bool Next(std::string_view& line) {
        // Blank lines and lines starting with '#' are skipped. They still count toward number_, so
        // error messages give the line's position in the file. A trailing '\r' is trimmed first,
        // so a line holding only '\r' counts as blank.
        while (position_ < text_.size()) {
            size_t end = text_.find('\n', position_);
            if (end == std::string_view::npos) end = text_.size();
            line = text_.substr(position_, end - position_);
            position_ = end + 1;
            ++number_;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!line.empty() && line[0] != '#') return true;
        }
        return false;
    }
    int Number() const { return number_; }

  private:
    std::string_view text_;
    size_t position_ = 0;
    int number_ = 0;
};

using Arc = std::vector<GeoPoint>;

// The words are delta pairs, at least two points' worth. Running sums turn them into absolute
// positions, so "100 200 5 -3" gives (1.00, 2.00) and then (1.05, 1.97). An odd word count, fewer
// than 4 words or a non-number rejects the whole line.
std::optional<Arc> ParseArc(std::string_view line) {
    std::vector<std::string_view> words = Words(line);
    if (words.size() < 4 || words.size() % 2 != 0) return std::nullopt;
    Arc arc;
    long x = 0, y = 0;
    for (size_t i = 0; i < words.size(); i += 2) {
        long dx = 0, dy = 0;
        if (!ParseInt(words[i], dx) || !ParseInt(words[i + 1], dy)) return std::nullopt;
        x += dx;
        y += dy;
        arc.push_back({x / kGridPerDegree, y / kGridPerDegree});
    }
    return arc;
}

// Joins arcs into a ring; consecutive arcs share their end points, which appear once.
std::optional<GeoRing> AssembleRing(std::string_view refs, const std::vector<Arc>& arcs) {
    // A non-negative reference takes its arc forwards. A negative one takes arc ~reference
    // backwards, so -1 is arc 0 reversed and -3 is arc 2 reversed. Every arc after the first drops
    // its first point, which repeats the ring's last point. A reference past the arc list fails
    // the whole ring.
    GeoRing ring;
    for (std::string_view word : Words(refs)) {
        long reference = 0;
        if (!ParseInt(word, reference)) return std::nullopt;
        long index = reference >= 0 ? reference : ~reference;
        if (index >= static_cast<long>(arcs.size())) return std::nullopt;
        const Arc& arc = arcs[index];
        size_t skip = ring.empty() ? 0 : 1;
        if (reference >= 0) {
            ring.insert(ring.end(), arc.begin() + skip, arc.end());
        } else {
            ring.insert(ring.end(), arc.rbegin() + skip, arc.rend());
        }
    }
    // A tiny shape whose arcs were simplified to a line has no inside: it is left out.
    if (ring.size() < 4) ring.clear();
    // Points on the date line carry either sign: keep each step shorter than half the globe.
    for (size_t i = 1; i < ring.size(); ++i) {
        while (ring[i].Lon - ring[i - 1].Lon > 180) ring[i].Lon -= 360;
        while (ring[i].Lon - ring[i - 1].Lon < -180) ring[i].Lon += 360;
    }
    // The result is an empty ring, rather than a failure, when the ring had fewer than 4 points or
    // no references at all.
    return ring;
}

// Rings are separated by '/', and the first is the outer ring. The loop runs while position <=
// size, so a trailing '/' yields one more empty segment. An empty segment gives an empty ring,
// which is skipped after the outer ring but empties the whole polygon when it comes first.
std::optional<GeoPolygon> ParsePolygon(std::string_view rest, const std::vector<Arc>& arcs) {
    GeoPolygon polygon;
    size_t position = 0;
    while (position <= rest.size()) {
        size_t end = rest.find('/', position);
        if (end == std::string_view::npos) end = rest.size();
        std::optional<GeoRing> ring = AssembleRing(rest.substr(position, end - position), arcs);
        if (!ring) return std::nullopt;
        if (!ring->empty()) {
            polygon.Rings.push_back(std::move(*ring));
        } else if (polygon.Rings.empty()) {
            return GeoPolygon{};  // the outer ring vanished: so does the polygon
        }
        position = end + 1;
    }
    return polygon;
}

// A count line must have exactly two words: the keyword and a non-negative number.
bool ParseCount(std::string_view line, std::string_view keyword, long& count) {
    std::vector<std::string_view> words = Words(line);
    return words.size() == 2 && words[0] == keyword && ParseInt(words[1], count) && count >= 0;
}

std::string LineError(const LineReader& reader, std::string_view what) {
    return "country shapes, line " + std::to_string(reader.Number()) + ": " + std::string(what);
}

}  // namespace

// The expected layout is an 'arcs N' line, N arc lines, a 'countries N' line, then 'c NAME' lines,
// each followed by its 'p' lines. A 'p' line before any 'c' line is an error. Polygons left empty
// by ParsePolygon are dropped, but their country still counts toward N. On failure, error is set
// and nothing is returned; on success, error is left untouched.
std::optional<Geography> ParseGeography(std::string_view text, std::string& error) {
    LineReader reader(text);
    std::string_view line;
    long arcCount = 0;
    if (!reader.Next(line) || !ParseCount(line, "arcs", arcCount)) {
        error = LineError(reader, "expected 'arcs N'");
        return std::nullopt;
    }
    std::vector<Arc> arcs;
    for (long i = 0; i < arcCount; ++i) {
        std::optional<Arc> arc;
        if (!reader.Next(line) || !(arc = ParseArc(line))) {
            error = LineError(reader, "bad arc");
            return std::nullopt;
        }
        arcs.push_back(std::move(*arc));
    }
    long featureCount = 0;
    if (!reader.Next(line) || !ParseCount(line, "countries", featureCount)) {
        error = LineError(reader, "expected 'countries N'");
        return std::nullopt;
    }
    Geography geography;
    while (reader.Next(line)) {
        if (line.starts_with("c ")) {
            geography.Features.push_back({std::string(line.substr(2)), {}});
        } else if (line.starts_with("p ") && !geography.Features.empty()) {
            std::optional<GeoPolygon> polygon = ParsePolygon(line.substr(2), arcs);
            if (!polygon) {
                error = LineError(reader, "bad polygon");
                return std::nullopt;
            }
            if (!polygon->Rings.empty()) {
                geography.Features.back().Polygons.push_back(std::move(*polygon));
            }
        } else {
            error = LineError(reader, "expected 'c NAME' or 'p RINGS'");
            return std::nullopt;
        }
    }
    if (static_cast<long>(geography.Features.size()) != featureCount) {
        error = "country shapes: expected " + std::to_string(featureCount) + " countries, found " +
                std::to_string(geography.Features.size());
        return std::nullopt;
    }
    return geography;
}

std::optional<Geography> ReadGeography(const std::filesystem::path& path, std::string& error) {
    // Binary mode keeps any '\r' bytes, which LineReader trims itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseGeography(text.str(), error);
}

std::vector<std::string_view> SourceNamesOfCountry(std::string_view gameName) {
    // The game's names where the source data spells a country differently, and the countries
    // that the source data keeps in several pieces. Yugoslavia is the federation of 1991.
    static const std::pair<std::string_view, std::vector<std::string_view>> kNames[] = {
        {"Great Britain", {"United Kingdom"}},
        {"Chech Rep", {"Czechia"}},
        {"Ukraina", {"Ukraine"}},
        {"Azerbejdzan", {"Azerbaijan"}},
        {"United States", {"United States of America"}},
        {"Dominicana", {"Dominican Rep."}},
        {"New Zealend", {"New Zealand"}},
        {"Emirates", {"United Arab Emirates"}},
        {"Burma", {"Myanmar"}},
        {"Philipines", {"Philippines"}},
        {"Cameron", {"Cameroon"}},
        {"Congo", {"Dem. Rep. Congo"}},
        {"Finland", {"Finland", "Åland"}},
        {"China", {"China", "Hong Kong"}},
        {"Sudan", {"Sudan", "S. Sudan"}},
        {"Somalia", {"Somalia", "Somaliland"}},
        {"Yugoslavia",
         {"Serbia", "Montenegro", "Kosovo", "Slovenia", "Croatia", "Bosnia and Herz.",
          "Macedonia"}},
    };
    while (!gameName.empty() && gameName.back() == ' ') gameName.remove_suffix(1);
    // Trailing spaces are trimmed before the lookup. A name missing from the table maps to itself,
    // and that view points into the caller's string, which must outlive the result.
    for (const auto& [name, sources] : kNames) {
        if (name == gameName) return sources;
    }
    return {gameName};
}

}  // namespace marrowby::assetgen
