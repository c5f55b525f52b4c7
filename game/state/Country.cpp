// Building and resetting the country table, the country groups, and the words printed for
// regions, statuses and banks.
#include "game/state/Country.h"

#include "game/state/GameState.h"
#include "game/state/Random.h"

namespace marrowby {

namespace {

// Indexed directly by PoliticalStatusCode 0..5.
constexpr std::array<std::string_view, 6> PoliticalStatusWords = {
    "Normal", "Disorder", "Sanctions", "Cold war", "Civil war", "War"};

// Region r is entry r - 1.
constexpr std::array<std::string_view, RegionCount> RegionNames = {
    "Europe", "N.America", "S.America", "Middle East", "Asia", "Africa"};

// Lowest and highest rank traded, by country level 1..5.
constexpr std::array<RankRange, 5> RankRangesByLevel = {{{0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}}};

struct OwnBankName {
    int Country;
    std::string_view Name;
};

// The central banks known by their own name; every other one is "Central Bank of <country>".
constexpr std::array<OwnBankName, 13> OwnBankNames = {{
    {1, "Norges Bank"},
    {2, "Sveriges Riksbank"},
    {4, "Danmarks Nationalbank"},
    {5, "Banque de France"},
    {6, "Deutsche Bundesbank"},
    {7, "Banque Nationale de Belgique"},
    {8, "De Nederlandsche Bank"},
    {9, "Bank of England"},
    {11, "Banco de Espana"},
    {12, "Banco de Portugal"},
    {13, "Banca d Italia"},
    {19, "Oesterreichische Nationalbank"},
    {20, "Schweizerische Nationalbank"},
}};

// This cap applies only to the generated "Central Bank of" names.
constexpr size_t BankNameLength = 50;

// Copies only the fields that never change during a game; the political, station and status fields
// are left untouched.
void CopyStaticFields(const CountrySource& source, CountryRec& country) {
    country.Name = source.Name;
    country.Region = source.Region;
    country.MapX = source.MapX;
    country.MapY = source.MapY;
    country.MapX2 = source.MapX2;
    country.MapY2 = source.MapY2;
    country.WorldX = source.WorldX;
    country.WorldY = source.WorldY;
    country.Neighbours = source.Neighbours;
    country.Rating1 = source.Rating1;
    country.Rating2 = source.Rating2;
    country.Rating3 = source.Rating3;
    country.Level = source.Level;
    country.Patron = source.Patron;
    country.FlagIndex = source.FlagIndex;
}

}  // namespace

void BuildCountryTable(GameState& game) {
    for (int k = 1; k <= CountryCount; ++k) {
        CountryRec& country = game.Countries[k];
        country.PoliticalStatus = StatusNormal;
        country.StatusFlag = 1;  // every country may take part in conflicts until told otherwise
        country.Opponent = 0;
        // Source row k - 1 describes country k.
        CopyStaticFields(CountrySources[k - 1], country);
    }
    game.Player.CountryCountField = CountryCount;
}

// StatusFlag, CompanyStatus and the static fields keep their values.
void ResetCountryState(GameState& game) {
    for (int k = 1; k <= CountryCount; ++k) {
        CountryRec& country = game.Countries[k];
        country.PoliticalStatus = StatusNormal;
        country.StatusWord = 0;
        country.Opponent = 0;
        country.StationSlot = 0;
        country.StationType = 0;
        country.PriceTrend = 0;
    }
    game.Player.CountryCountField = CountryCount;
}

void RollPriceTrends(GameState& game) {
    for (int k = 1; k <= CountryCount; ++k) {
        // Each country is reseeded with its own number mixed with the player's minute, so the
        // countries do not share one draw.
        Randomize(game, TickSeed(game, 5 * k + 3 * game.Player.Minute));
        // The draw from RandomRange(0, 7) is shifted down by 3.
        game.Countries[k].PriceTrend = static_cast<int8_t>(RandomRange(game, 0, 7) - 3);
    }
}

void BuildCountryGroups(GameState& game) {
    for (int g = 0; g < CountryGroupCount; ++g) {
        CountryGroupSet members;
        // A member list stops at its first 0. A list of 16 with no 0 is used in full.
        for (uint8_t country : CountryGroupSources[g].Members) {
            if (country == 0) break;
            members.Add(country);
        }
        // Each group is built from scratch, so members from an earlier build do not remain.
        game.CountryGroups[g] = members;
    }
}

bool CountryInGroup(const GameState& game, int group, int country) {
    if (group < FirstCountryGroupCode || group > LastCountryGroupCode) return false;
    // Place code 151 is group index 0.
    return game.CountryGroups[group - FirstCountryGroupCode].Contains(country);
}

RankRange LevelRankRange(int level) {
    if (level < 1 || level > 5) return {0, 0};
    // Level n is entry n - 1.
    return RankRangesByLevel[level - 1];
}

std::string PoliticalStatusText(int status) {
    if (status < 0 || status >= int(PoliticalStatusWords.size())) return {};
    return std::string(PoliticalStatusWords[status]);
}

std::string CompanyStatusText(int status) {
    // The standing is a signed byte read back as unsigned: 136..222 is -120..-34 and 34..120
    // is 34..120; anything else, the wider values that never occur included, reads as neutral.
    const uint8_t standing = static_cast<uint8_t>(status);
    // For example, -100 reads as 156 and gives "State Enemy", 50 gives "Ally", and 20 or 0 gives
    // "Neutral".
    if (standing >= 136 && standing <= 222) return "State Enemy";
    if (standing >= 34 && standing <= 120) return "Ally";
    return "Neutral";
}

std::string StatusText(int value, bool company) {
    return company ? CompanyStatusText(value) : PoliticalStatusText(value);
}

std::string RegionName(int region) {
    if (region < 1 || region > RegionCount) return {};
    return std::string(RegionNames[region - 1]);
}

std::string BankName(const GameState& game, int country) {
    if (!IsCountry(country)) return {};
    // The own-name list is checked first; only countries not on it get a generated name.
    for (const OwnBankName& bank : OwnBankNames) {
        if (bank.Country == country) return std::string(bank.Name);
    }
    // The country name goes in as Str() returns it, so any trailing blanks it carries end up in
    // the bank name.
    std::string name = "Central Bank of " + game.Countries[country].Name.Str();
    return name.substr(0, BankNameLength);
}

std::string CountryName(const GameState& game, int country) {
    return IsCountry(country) ? game.Country(country).Name.Str() : std::string();
}

}  // namespace marrowby
