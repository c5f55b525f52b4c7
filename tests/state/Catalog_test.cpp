// Tests of the unit catalog and its category table: the rank prices, the telling entries, the
// integrity of the built-in data, placement, and the entries the missions and the menu look up.
#include "game/state/Catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state/Country.h"
#include "game/state/Places.h"
#include "state/TestServices.h"

namespace marrowby {
namespace {

// Country numbers of the two great powers, used by the request matching and the superpower check.
// The same 29 and 26 appear as origins in UnitRequests.
constexpr int Usa = 29;
constexpr int Russia = 26;

struct NamedStartingUnit {
    int Mission;
    std::string_view Name;
    int Station;
};

// A mission's request for one kind of unit: group and subtype, the wanted country, an inclusive
// rank range, and for cargo planes an inclusive range of CargoCapacity.
struct UnitRequest {
    int Mission;
    int Group;
    int Subtype;
    int Origin;
    int LowestRank;
    int HighestRank;
    int LowestCapacity;
    int HighestCapacity;
};

// A run of consecutive ids: the name at index i belongs to id FirstId + i.
struct NameBlock {
    int FirstId;
    std::vector<std::string_view> Names;
};

// clang-format off
// Every starting unit of the 31 missions named by catalog name: mission, name, starting station
// (0 = with the player).
constexpr NamedStartingUnit NamedStartingUnits[] = {
    {1, "AH-64 Apache", 0}, {1, "Corporal II", 0}, {1, "Corporal II", 0}, {1, "C-130J", 0},
    {2, "Corporal II", 0}, {2, "Hummer", 0}, {2, "Cobra AH-1F", 0}, {2, "AS400", 0},
    {4, "Jeep", 0}, {4, "Jeep", 0}, {4, "Jeep", 0}, {4, "Guards", 0}, {4, "Guards", 0},
    {4, "Guards", 0}, {4, "Embraer 145", 0}, {6, "TYPE 93", 0}, {6, "TYPE 93", 1},
    {6, "F-5 Tiger", 0}, {6, "Cobra AH-1F", 0}, {6, "Lieutenant-S", 2}, {6, "Sniper", 3},
    {6, "AS400", 0}, {8, "C-130E", 0}, {9, "Marines", 0}, {9, "Marines", 0}, {9, "C-130E", 0},
    {9, "C-130H", 0}, {12, "Marines", 0}, {12, "Marines", 0}, {12, "Lieutenant II", 0},
    {12, "Lieutenant II", 0}, {12, "Lieutenant II", 0}, {12, "Cobra AH-1F", 0},
    {12, "Cobra AH-1F", 0}, {12, "C-17 GlobeMas.", 0}, {14, "GulfStream", 0}, {17, "LAV 25F", 0},
    {17, "Hummer HHV", 0}, {17, "Marines", 0}, {17, "Marines", 0}, {17, "Marines", 0},
    {17, "Marines", 1}, {17, "Corporal II", 2}, {17, "Corporal II", 3}, {17, "C-130H", 0},
    {18, "An124 Condor", 0}, {18, "Benz", 0}, {18, "B-Professional", 0}, {18, "B-Professional", 0},
    {18, "B-Professional", 0}, {18, "Guards", 0}, {18, "Guards", 0}, {18, "Guards", 0},
    {18, "Guards", 0}, {19, "Abrams M1A1", 0}, {19, "F-5 Tiger", 0}, {19, "F-5 Tiger", 0},
    {19, "F-5 Tiger", 0}, {19, "F-5 Tiger", 0}, {19, "C-17 GlobeMas.", 0}, {20, "Learjet 35", 0},
    {20, "Learjet 35", 0}, {20, "F/A-18A Hornet", 0}, {20, "F/A-18A Hornet", 0},
    {20, "F-15C Eagle", 0}, {20, "F-15C Eagle", 0}, {21, "C-17 GlobeMas.", 0},
    {21, "C-17 GlobeMas.", 0}, {21, "Bradley M2", 0}, {21, "Bradley M2", 0}, {21, "Bradley M2", 0},
    {21, "Bradley M3", 0}, {21, "Bradley M3", 0}, {21, "A-10 Thunderbolt", 0},
    {21, "A-10 Thunderbolt", 0}, {22, "C-5A Galaxy", 0}, {22, "AH-64 Apache", 0},
    {22, "AH-64 Apache", 0}, {22, "AH-64 Apache", 0}, {23, "Tornado Mk1", 0},
    {23, "Tornado Mk1", 0}, {23, "Jaguar", 0}, {23, "Jaguar", 0}, {23, "Sea Harrier", 0},
    {23, "Hawk II", 0}, {23, "Hawk II", 0}, {23, "Sea King", 0}, {23, "Sea King", 0},
    {23, "F-4G Phantom", 0}, {23, "F-4G Phantom", 0}, {23, "C-130H", 0}, {23, "C-130H", 0},
    {23, "C-130H", 0}, {24, "Boeing 767", 0}, {24, "Boeing 767", 0}, {24, "Boeing 767", 0},
    {25, "T-90", 0}, {25, "T-72", 1}, {25, "T-72", 0}, {25, "T-72", 1}, {25, "T-72", 2},
    {25, "BTR-60", 0}, {25, "BTR-60", 0}, {25, "BTR-60", 2}, {25, "BTR-60", 3}, {25, "BTR-60", 3},
    {25, "An124 Condor", 0}, {25, "DELGA", 4}, {25, "DELGA", 5}, {25, "DELGA", 6},
    {25, "DELGA", 7}, {26, "Lavi", 1}, {26, "Kfir", 0}, {26, "Merkava IV", 1},
    {26, "Merkava IV", 2}, {26, "Merkava IV", 3}, {26, "Pro-Group", 0}, {26, "Pro-Group", 0},
    {26, "Pro-Group", 4}, {26, "Sergeant III", 0}, {26, "Sergeant III", 5},
    {26, "Sergeant III", 6}, {26, "C-130H", 0}, {27, "Abrams M1A1", 1}, {27, "Abrams M1A1", 2},
    {27, "Bradley M3", 3}, {27, "Bradley M3", 4}, {27, "LAV 300", 0}, {27, "LAV 300", 0},
    {27, "LAV 300", 0}, {27, "LAV 300", 0}, {27, "Cobra AH-1S", 0}, {27, "Cobra AH-1S", 0},
    {27, "Marines", 0}, {27, "Marines", 0}, {27, "Pro-Group", 0}, {27, "Pro-Group", 0},
    {27, "C-17 GlobeMas.", 0}, {28, "ATR 72", 0},
};

// Every unit request of the missions: mission, group, subtype, origin, lowest and highest rank,
// lowest and highest cargo capacity (cargo planes only).
constexpr UnitRequest UnitRequests[] = {
    {3, 5, 6, 29, 1, 2, 0, 0}, {3, 5, 6, 29, 1, 2, 0, 0}, {3, 5, 6, 29, 1, 2, 0, 0},
    {3, 5, 6, 29, 1, 2, 0, 0}, {3, 5, 1, 29, 0, 1, 0, 0}, {3, 3, 2, 29, 0, 3, 4, 6},
    {5, 5, 5, 29, 1, 2, 0, 0}, {5, 5, 5, 29, 1, 2, 0, 0}, {5, 3, 2, 29, 0, 3, 2, 2},
    {7, 3, 5, 29, 1, 1, 0, 0}, {7, 5, 6, 29, 1, 2, 0, 0}, {7, 5, 6, 29, 1, 2, 0, 0},
    {7, 4, 3, 29, 2, 2, 0, 0}, {7, 5, 1, 29, 2, 2, 0, 0}, {7, 3, 2, 29, 0, 3, 8, 12},
    {8, 5, 1, 29, 1, 1, 0, 0}, {8, 5, 5, 29, 1, 2, 0, 0}, {8, 5, 5, 29, 1, 2, 0, 0},
    {8, 5, 5, 29, 1, 2, 0, 0}, {8, 5, 5, 29, 1, 2, 0, 0}, {8, 5, 5, 29, 1, 2, 0, 0},
    {9, 4, 1, 26, 1, 2, 0, 0}, {9, 4, 3, 26, 1, 2, 0, 0}, {9, 3, 5, 29, 1, 1, 0, 0},
    {10, 4, 3, 26, 1, 2, 0, 0}, {10, 5, 5, 26, 2, 3, 0, 0}, {10, 5, 5, 26, 2, 3, 0, 0},
    {10, 3, 5, 26, 2, 3, 0, 0}, {10, 3, 2, 26, 0, 3, 8, 12}, {11, 5, 1, 29, 1, 2, 0, 0},
    {11, 5, 1, 29, 1, 2, 0, 0}, {11, 4, 3, 29, 1, 2, 0, 0}, {11, 5, 1, 29, 0, 1, 0, 0},
    {11, 3, 2, 29, 0, 3, 2, 3}, {13, 4, 3, 29, 0, 3, 0, 0}, {13, 3, 2, 29, 0, 3, 2, 3},
    {14, 3, 2, 29, 0, 3, 7, 9}, {14, 5, 1, 29, 1, 3, 0, 0}, {14, 5, 1, 29, 1, 3, 0, 0},
    {14, 5, 1, 29, 1, 3, 0, 0}, {15, 3, 2, 29, 0, 3, 8, 12}, {15, 3, 2, 29, 0, 3, 8, 12},
    {15, 3, 5, 29, 2, 3, 0, 0}, {15, 3, 5, 29, 2, 3, 0, 0}, {15, 5, 6, 29, 2, 3, 0, 0},
    {15, 5, 6, 29, 2, 3, 0, 0}, {15, 5, 6, 29, 2, 3, 0, 0}, {15, 4, 1, 26, 1, 3, 0, 0},
    {16, 3, 2, 29, 0, 3, 10, 12}, {16, 5, 5, 29, 0, 1, 0, 0}, {16, 5, 5, 29, 0, 1, 0, 0},
    {16, 5, 5, 29, 0, 1, 0, 0}, {16, 5, 5, 29, 0, 1, 0, 0}, {16, 5, 5, 29, 0, 1, 0, 0},
    {16, 4, 3, 29, 0, 2, 0, 0}, {16, 3, 5, 29, 0, 1, 0, 0}, {16, 3, 5, 29, 0, 1, 0, 0},
    {19, 3, 2, 29, 0, 3, 3, 5}, {19, 5, 6, 29, 1, 2, 0, 0}, {19, 5, 6, 29, 1, 2, 0, 0},
    {19, 5, 6, 29, 1, 2, 0, 0}, {19, 5, 6, 29, 1, 2, 0, 0}, {20, 5, 7, 29, 0, 1, 0, 0},
    {20, 5, 1, 29, 0, 2, 0, 0}, {20, 5, 1, 29, 0, 2, 0, 0}, {20, 4, 3, 26, 1, 2, 0, 0},
    {20, 5, 5, 29, 1, 2, 0, 0}, {20, 5, 5, 29, 1, 2, 0, 0}, {20, 5, 5, 29, 1, 2, 0, 0},
    {20, 5, 5, 29, 1, 2, 0, 0}, {20, 5, 5, 29, 1, 2, 0, 0}, {21, 5, 6, 29, 1, 2, 0, 0},
    {21, 5, 6, 29, 1, 2, 0, 0}, {21, 5, 6, 29, 1, 2, 0, 0}, {21, 5, 6, 29, 1, 2, 0, 0},
    {22, 5, 6, 29, 1, 2, 0, 0}, {22, 5, 6, 29, 1, 2, 0, 0}, {22, 5, 6, 29, 1, 2, 0, 0},
    {23, 3, 5, 29, 0, 2, 0, 0}, {24, 5, 1, 29, 2, 3, 0, 0}, {24, 5, 1, 29, 2, 3, 0, 0},
    {24, 5, 1, 29, 2, 3, 0, 0}, {24, 5, 1, 29, 2, 3, 0, 0}, {24, 5, 1, 29, 2, 3, 0, 0},
    {24, 5, 1, 29, 2, 3, 0, 0}, {29, 5, 6, 29, 1, 2, 0, 0}, {29, 3, 2, 29, 0, 3, 10, 14},
    {30, 5, 5, 29, 1, 2, 0, 0}, {30, 3, 2, 29, 0, 3, 10, 14}, {31, 5, 5, 29, 1, 2, 0, 0},
    {31, 3, 2, 29, 0, 3, 10, 14},
};

// The kinds of the missions' person slots (group, subtype) that are filled by unique persons;
// the special police slots (5/4) take officers of the special police instead.
constexpr std::pair<int, int> PersonSlotKinds[] = {{4, 1}, {4, 3}, {5, 7}};

// The names of the goods and hired units, by block of ids, spelled as the game shows them.
const NameBlock NameBlocks[] = {
    {41, {
        "Beretta M85", "CZ 75b", "CZ 97b cal.45", "Mk7 DesertEagle", "ParaOrdnance 45",
        "Bundeswer P8", "ParaOrdnance", "S&W cs38", "S&W386 PD357", "Springf. 1911", "MICRO UZI",
        "MINI UZI", "UZI PISTOL", "Beretta M-9", "Skorpion M84", "SR-1 Gjurza", "Mauser 712",
        "Steyr M-A1", "ParaOrdnance LDA", "ParaOrdnance 1445", "Daewoo DP-51"
    }},
    {62, {
        "UZI SMG", "Sako TRG-21", "TIGR"
    }},
    {65, {
        "AK-104", "AK-74 MR", "AS 1s", "Heckler G36k", "Heckler UMP", "Heckler 53", "M-16",
        "M-70 AP", "Type 95", "LIW Vektor R5", "Steyr AUG-A3", "Valmet M83", "Enfield SA80"
    }},
    {78, {
        "Browning M2", "QBB 95N", "M-249 SAW", "Fedorov 6.5mm", "A-1 Bombay"
    }},
    {83, {
        "F-86 SABRE", "F-104 StarFgtr", "F-5 Tiger", "F-4A Phantom", "F-4C Phantom", "F-14 Tomcat",
        "F-15C Eagle", "F-15D Eagle", "F-15E Eagle", "Eurofighter", "F-16A Falcon", "F-16C Falcon",
        "F-16D Falcon", "F/A-22", "YF-23a", "MIG-17 Fresco", "MIG 19 Farmer", "MIG-21 Fishbed",
        "MIG-21SF", "MiG-23 Flogger", "MIG-25 Foxbat", "MIG-27 Flogger", "MiG-29a", "MiG-29b",
        "MiG-29c", "MiG-31", "Mirage III", "Mirage IV", "Mirage V", "Mirage 2000N", "Mirage 4000",
        "Rafale", "F-7C", "F-7E", "Orao", "MB 339", "Tornado Mk2", "Tornado Mk1", "Harrier Mk2",
        "Harrier II", "Kfir", "Lavi"
    }},
    {125, {
        "Hawk", "Hawk II", "AMX-2 Ita", "AMX-1 Bra", "Jaguar", "Sea Harrier", "Harrier Mk1",
        "Suhoj 27", "A-10 Thunderbolt", "OA-10 Thunderbolt", "F/A-18A Hornet", "CF-18A Hornet",
        "F/A-18C Hornet", "AC130 Gunship", "JAK-28 Brewer", "SU-15  Flagon", "SU-25  Fencer",
        "Sukhoj SU-34", "SuperEtandar", "Mirage F1", "Nesher", "F-4E Phantom", "F-4G Phantom"
    }},
    {148, {
        "Tu-16 Badger", "Tu-95", "Tuplovev 160", "F-111", "F-117 Stealth", "B-52A", "B-52B",
        "Tu-160b"
    }},
    {156, {
        "AS550 Fennec", "Cobra AH-1G", "Cobra AH-1S", "Cobra AH-1F", "Kamov 52", "MI-28",
        "Rooivalk", "Tiger", "EuroCopter", "Agusta 129", "Sea King", "Lynx", "Super Lynx",
        "Merlin", "CH-124 SK", "KIOWA", "BO105 GER", "MI-17", "AH-64 Apache"
    }},
    {175, {
        "Cessna 172", "Cessna 600", "Cessna Car", "Cessna 550", "Beechcraft 58", "GulfStream",
        "Learjet 35", "Bombardier 100", "Bombardier 400", "Bombardier 700", "ATR 72", "DC9 (C-9A)",
        "Bae 146", "Embraer 145", "Airbus 318", "Airbus 320", "Boeing 737", "B.737-300",
        "Boeing 747", "Boeing 767", "Boeing 777", "C-130E", "C-130H", "C-130J", "C130J-30",
        "AS400", "C-17 GlobeMas.", "An-12 Cub", "An-22 Cock", "An-26 Curl", "An-72 Coaler",
        "An124 Condor", "An225 Cossack", "Ilustin 99", "C-5A Galaxy", "C-5B Galaxy"
    }},
    {211, {
        "SCUDD-B", "Howitzer 88", "FH70", "Kacusha", "Howitzer 155", "TRF1  155mm", "C1 105MM",
        "Howitzer 155", "JNA T-88", "M-109", "MLRS", "Himar", "G6-12", "Crusader", "Ceazer",
        "Panda", "ASTROS", "Brave Heart", "M-119", "M-110", "AS906", "DANA"
    }},
    {233, {
        "Wolf", "Eagle", "MRAV", "DELGA", "TYPE 93", "TYPE 94", "TYPE 95", "Fennek", "Jaguar 2",
        "Hummer", "Hummer HHV", "Wiesel", "Cobra 7", "Cobra 8", "Dingo", "Jaracaca", "Saxon",
        "Hummer 3", "PinzGauer", "LandRover"
    }},
    {253, {
        "Luchspanzer", "Patria GVV", "Centauro", "Centauro 2", "Piranha", "Bofors", "BTR-1",
        "BTR-40", "BTR-60", "BTR-80", "BTR-3", "ATM GC", "M113 A1", "M113 A2", "Bradley M2",
        "Bradley M3", "LAV 25F", "LAV 25G", "LAV 25", "LAV 300", "PT-76", "Pandur", "Dardo",
        "Cougar", "Warrior", "Scorpion", "Spartan", "Husky", "VCC-1(M113)", "AMOS A", "AMOS B",
        "Grizzly ", "Hagglunds", "VEC-635 "
    }},
    {287, {
        "Abrams M1A1", "Ariete", "Conqueror", "Challenger 2", "Challenger 3", "KOR 1 A-1S",
        "Leclerc 2", "Leophard 1", "Leophard 2", "M-60", "Merkava IV", "Olifant", "Rooikat",
        "T-72", "T-72B", "T-80 UD", "T-84", "T-90", "T-54", "T-55", "T-64", "Osorio", "AMX",
        "AMX-30", "Ajeya", "ASCOD", "Type 90", "M-41 Bulldog", "M-60 Patton", "M60-2 Patton"
    }},
    {317, {
        "40-L-70", "Croatal", "Patriot", "P-300  ", "SAM-2", "SAM-3", "SAM-6", "Calcutta",
        "Fliegerfaust", "Gepard", "ROLAND 2"
    }},
    {328, {
        "Amateur", "Semi-Pro", "B-Professional", "Expert", "Guards"
    }},
    {333, {
        "ACX", "MBW", "SDU", "FEG", "Ford", "Benz", "Jeep", "Audi A6", "Audi A6", "Jeep I"
    }},
    {386, {
        "Motor", "Car-2435", "Car-1235", "Car-7895", "Car-1880"
    }},
    {391, {
        "Group", "Amateur", "Novice", "Semi-Pro", "Semi-Pro", "Proffesional", "Expert"
    }},
    {398, {
        "Group 2", "Group 3", "Trooper", "Trooper", "Corporal", "Corporal", "Sergeant",
        "Sergeant II", "Lieutenant I", "Lieutenant II"
    }},
    {408, {
        "Trooper", "Corporal", "Sergeant-V", "Sniper", "Marines"
    }},
    {413, {
        "Group", "Pro-Group", "Private", "Corporal", "Corporal II", "Sergeant III", "Lieutenant-S"
    }},
    {577, {
        "Dysentery", "Ebola", "Cholera", "Smallpox", "Plague", "Gas Gangrene", "Congo Fever",
        "Typhus", "Yellow Fever", "Tularemia"
    }},
    {587, {
        "CG Phosgene", "Diphosgene", "Cl Chlorine", "Chloropicrin", "Cyanide", "Anthrax",
        "GA-Tabun", "GB-Sarin", "GD-Soman", "Yperite"
    }},
};
// clang-format on

bool IsPlaceCode(int code) {
    // Country groups include both of their end codes, while regions are the RegionCount codes
    // starting at FirstRegionCode. Code 0 and the anywhere code also count as places.
    return code == 0 || code == AnywherePlaceCode || IsCountry(code) ||
           (code >= FirstCountryGroupCode && code <= LastCountryGroupCode) ||
           (code >= FirstRegionCode && code < FirstRegionCode + RegionCount);
}

// Goods are entries that are neither unique persons nor in either of the two hired groups. Only
// goods are checked against the market's offering rule.
bool IsGoods(const CatalogRec& entry) {
    return entry.Unique == 0 && entry.Group != GroupHirelings &&
           entry.Group != GroupHardMercenaries;
}

// Air force entries count as flying themselves, except attack helicopters. The cargo test adds
// attack helicopters to the load.
bool IsAircraftFlyingItself(const CatalogRec& entry) {
    return entry.Group == GroupAirForce && entry.Subtype != SubtypeAttackHelicopter;
}

class CatalogTest : public ::testing::Test {
  protected:
    // The order matters. Derivation fills prices and strengths from the category table, so that
    // table is built first. Placement, which puts entries in countries and checks patrons, comes
    // after the country tables and groups.
    void SetUp() override {
        BuildCategoryTable(*game);
        BuildCatalog(*game);
        DeriveCatalog(*game);
        BuildCountryTable(*game);
        BuildCountryGroups(*game);
        PlaceCatalogEntries(*game);
    }

    // Entries are read straight from the catalog array by id. Defined ids lie between 1 and
    // CatalogSize - 1.
    const CatalogRec& Entry(int id) const { return game.Game->UnitCatalog[id]; }
    const CountryRec& Country(int number) const { return game.Game->Countries[number]; }

    std::vector<int> DefinedIds() const {
        std::vector<int> ids;
        // Slot 0 is never used, and an Id of 0 marks a slot that holds no entry.
        for (int id = 1; id < CatalogSize; ++id)
            if (Entry(id).Id != 0) ids.push_back(id);
        return ids;
    }

    std::vector<int> FurtherOrigins(int id) const {
        std::vector<int> countries;
        // FurtherOrigins is a fixed array padded with zeros, so only the non-zero countries are
        // kept.
        for (uint8_t country : Entry(id).FurtherOrigins)
            if (country != 0) countries.push_back(country);
        return countries;
    }

    bool AcceptsRank(int country, int rank) const {
        // A country's level fixes the inclusive range of ranks traded there.
        const RankRange range = LevelRankRange(Country(country).Level);
        return range.Lowest <= rank && rank <= range.Highest;
    }

    // The market's rule of where a good is offered: rank 0 only by its further origins, ranks 1
    // and 2 also at home, rank 3 only at home.
    bool OfferedIn(int id, int country) const {
        const CatalogRec& entry = Entry(id);
        const std::vector<int> further = FurtherOrigins(id);
        const bool byFurther = std::count(further.begin(), further.end(), country) > 0;
        // For example, a rank-0 good with further origins {68, 69} is offered in 68 and 69 but not
        // at its own origin. A rank-3 good is offered only at its origin, even if it lists further
        // origins.
        switch (entry.Rank) {
            case 0:
                return byFurther;
            case 1:
            case 2:
                return byFurther || entry.Origin == country;
            default:
                return entry.Origin == country;
        }
    }

    // Whether a catalog entry may be given for a mission's unit request.
    bool AnswersRequest(const CatalogRec& entry, const UnitRequest& request) const {
        // Units already in the company or held by the enemy cannot be handed out, and neither can
        // an entry of another group or subtype.
        if (entry.Availability == AvailableInCompany ||
            entry.Availability == AvailableHeldByEnemy || entry.Group != request.Group ||
            entry.Subtype != request.Subtype)
            return false;
        const bool inRanks = request.LowestRank <= entry.Rank && entry.Rank <= request.HighestRank;
        // The kind packs group and subtype as group * 10 + subtype, so 32 is group 3, subtype 2:
        // the cargo planes of ids 175 to 210.
        const int kind = entry.Group * 10 + entry.Subtype;
        // Cargo planes are matched by capacity and origin alone, not by rank. A Russian request
        // wants a Russian plane, a USA request wants any non-Russian plane, and any other origin
        // accepts every plane in range.
        if (kind == 32) {
            const bool inCapacity = request.LowestCapacity <= entry.CargoCapacity &&
                                    entry.CargoCapacity <= request.HighestCapacity;
            if (request.Origin == Russia) return inCapacity && entry.Origin == Russia;
            if (request.Origin == Usa) return inCapacity && entry.Origin != Russia;
            return inCapacity;
        }
        // Army and air units must also come from the requested country, either as their origin or
        // as one of their further origins.
        if (entry.Group == GroupArmy || entry.Group == GroupAirForce) {
            const std::vector<int> further = FurtherOrigins(entry.Id);
            const bool fromOrigin = entry.Origin == request.Origin ||
                                    std::count(further.begin(), further.end(), request.Origin);
            return inRanks && fromOrigin;
        }
        // Hirelings and kinds 57, 58 and 59 answer whatever their rank. Every other kind needs
        // only the rank range.
        if (entry.Group == GroupHirelings || kind == 57 || kind == 58 || kind == 59) return true;
        return inRanks;
    }

    testing::TestGame game;
};

TEST(CategoryTableTest, RankPricesFollowFromTheRankOnePriceWithSmallerStepsForMercenaries) {
    struct Case {
        int Group, Subtype;
        std::array<int32_t, RankCount> Prices;
    };
    // Rank 1 is the base price. Group 5 goes 85%, 100%, 112% and 124%, so 30000 gives 25500, 33600
    // and 37200. The other groups go 80%, 100%, 115% and 130%, so 30000 gives 24000, 34500 and
    // 39000.
    const Case cases[] = {
        {5, 1, {25500, 30000, 33600, 37200}},         {5, 4, {55250, 65000, 72800, 80600}},
        {5, 7, {85000, 100000, 112000, 124000}},      {1, 1, {24000, 30000, 34500, 39000}},
        {2, 6, {1600000, 2000000, 2300000, 2600000}}, {3, 5, {3600000, 4500000, 5175000, 5850000}},
        {4, 3, {80000, 100000, 115000, 130000}},      {6, 3, {960000, 1200000, 1380000, 1560000}},
    };
    testing::TestGame game;
    BuildCategoryTable(*game);
    for (const Case& c : cases)
        EXPECT_EQ(game->Categories.Subtype(c.Group, c.Subtype).RankPrice, c.Prices)
            << c.Group << "/" << c.Subtype;
    // A subtype without a price has all four rank prices at zero.
    EXPECT_EQ(game->Categories.Subtype(1, 9).RankPrice, (std::array<int32_t, RankCount>{}));
}

TEST(CategoryTableTest, NamesWeightsAndStrengthsAreAsTabled) {
    testing::TestGame game;
    BuildCategoryTable(*game);
    const CategoryTable& table = game->Categories;
    EXPECT_EQ(table.Groups[0].Name, "SMALL ARMS");
    EXPECT_EQ(table.Groups[4].Name, "Mecenairy hard");
    // Groups holds more rows than the six that entries use: the seventh (index 6) has a name but
    // only empty subtypes.
    EXPECT_EQ(table.Groups[5].Name, "");
    EXPECT_EQ(table.Groups[6].Name, "DZOKERI");
    for (const SubtypeRec& subtype : table.Groups[6].Subtypes) EXPECT_TRUE(subtype.Name.Empty());
    EXPECT_EQ(table.Subtype(1, 5).Name, "Sub Mashine Gun");
    EXPECT_EQ(table.Subtype(3, 3).Name, "Recconsant");
    EXPECT_EQ(table.Subtype(5, 6).Name, "Special soldier");
    EXPECT_EQ(table.Subtype(6, 3).BaseWeight, 1);
    EXPECT_EQ(table.Subtype(2, 6).BaseWeight, 30000);
    const SubtypeRec& fighter = table.Subtype(3, 5);
    // RankStrength is indexed first by combat type minus one, then by rank 0 to 3.
    EXPECT_EQ(fighter.RankStrength[CombatAir - 1], (std::array<uint8_t, 4>{9, 10, 10, 11}));
    EXPECT_EQ(fighter.RankStrength[CombatArmy - 1], (std::array<uint8_t, 4>{6, 7, 7, 7}));
    EXPECT_EQ(fighter.RankStrength[CombatWomen - 1], (std::array<uint8_t, 4>{}));
    EXPECT_EQ(fighter.SubtypeParam, 12);
    EXPECT_EQ(table.Subtype(3, 2).SubtypeParam, 0);
    EXPECT_EQ(table.Subtype(4, 2).RankStrength[CombatWomen - 1],
              (std::array<uint8_t, 4>{2, 3, 4, 5}));
}

TEST_F(CatalogTest, TellingEntriesComeOutAsTabled) {
    struct Row {
        int Id;
        std::string_view Name;
        int Group, Subtype, Rank, Origin;
        std::array<uint8_t, StrengthFieldCount> Strength;
        int32_t Weight, Price;
    };
    // The prices follow the category table. The Beretta is rank 1 at 30000, and the Desert Eagle
    // is rank 2 at 115% of that, 34500. The Abrams is rank 3 with PricePercent 120, so 2600000 *
    // 1.2 = 3120000.
    const Row rows[] = {
        {41, "Beretta M85", 1, 1, 1, 13, {0, 0, 1, 1, 0}, 100, 30000},
        {44, "Mk7 DesertEagle", 1, 1, 2, 29, {0, 0, 1, 1, 0}, 100, 34500},
        {65, "AK-104", 1, 4, 1, 26, {0, 0, 2, 2, 0}, 500, 50000},
        {83, "F-86 SABRE", 3, 5, 0, 29, {0, 0, 6, 5, 9}, 7000, 3600000},
        {175, "Cessna 172", 3, 2, 0, 29, {0, 0, 0, 0, 1}, 20000, 200000},
        {180, "GulfStream", 3, 2, 1, 29, {0, 0, 0, 0, 2}, 20000, 1056000},
        {206, "An124 Condor", 3, 2, 2, 26, {0, 0, 0, 0, 3}, 20000, 44880000},
        {209, "C-5A Galaxy", 3, 2, 3, 29, {0, 0, 0, 0, 4}, 20000, 82154800},
        {211, "SCUDD-B", 2, 3, 0, 26, {0, 0, 7, 2, 0}, 8000, 400000},
        {287, "Abrams M1A1", 2, 6, 3, 29, {0, 0, 13, 10, 0}, 43000, 3120000},
        {577, "Dysentery", 6, 1, 1, 155, {0, 0, 7, 10, 0}, 1000, 400000},
    };
    for (const Row& row : rows) {
        const CatalogRec& entry = Entry(row.Id);
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(entry.Id, row.Id);
        EXPECT_EQ(entry.Name, row.Name);
        EXPECT_EQ(entry.Group, row.Group);
        EXPECT_EQ(entry.Subtype, row.Subtype);
        EXPECT_EQ(entry.Rank, row.Rank);
        EXPECT_EQ(entry.Origin, row.Origin);
        EXPECT_EQ(entry.Strength, row.Strength);
        EXPECT_EQ(entry.Weight, row.Weight);
        EXPECT_EQ(entry.Price, row.Price);
    }
    EXPECT_EQ(Entry(287).PricePercent, 120);
    // Each id is paired with its expected CargoCapacity and SpeedMph.
    const std::pair<int, std::pair<int, int>> planes[] = {
        {175, {1, 200}}, {180, {2, 480}}, {206, {85, 550}}, {209, {122, 518}}};
    for (const auto& [id, payload] : planes) {
        EXPECT_EQ(Entry(id).CargoCapacity, payload.first) << id;
        EXPECT_EQ(Entry(id).SpeedMph, payload.second) << id;
    }
}

TEST_F(CatalogTest, ACargoPlanesPriceComesFromPayloadAndSpeedNotFromItsData) {
    // CatalogRows gives the built-in data before derivation. The Cessna's row price of 300000 is
    // replaced by the derived 200000.
    const auto rows = CatalogRows();
    const auto cessna = std::find_if(
        rows.begin(), rows.end(), [](const CatalogRow& row) { return row.Name == "Cessna 172"; });
    ASSERT_NE(cessna, rows.end());
    EXPECT_EQ(cessna->Price, 300000);
    EXPECT_EQ(Entry(FindCatalogEntryByName(*game, "Cessna 172")).Price, 200000);
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        if (entry.Group != GroupAirForce || entry.Subtype != SubtypeCargoPlane) continue;
        EXPECT_GT(entry.Price, 0) << entry.Name.Str();
        // Every derived cargo-plane price is positive and a whole number of hundreds.
        EXPECT_EQ(entry.Price % 100, 0) << entry.Name.Str();
    }
}

TEST(CatalogDerivationTest, DataPricesAndWeightsStayAndMissingOnesComeFromTheCategory) {
    testing::TestGame game;
    BuildCategoryTable(*game);
    // Entry 900 keeps its data price and takes the category weight of 100. Entry 901 has no price
    // but PricePercent 50, so the rank-1 price of 30000 becomes 15000, and it keeps its own weight
    // of 7. Entry 902 takes both its price and its strengths from its category.
    testing::DefineEntry(*game, 900, GroupSmallArms, 1, 1).Price = 12345;
    CatalogRec& halfPrice = testing::DefineEntry(*game, 901, GroupSmallArms, 1, 1);
    halfPrice.PricePercent = 50;
    halfPrice.Weight = 7;
    testing::DefineEntry(*game, 902, GroupHardMercenaries, 5, 0);
    DeriveCatalog(*game);
    EXPECT_EQ(game->UnitCatalog[900].Price, 12345);
    EXPECT_EQ(game->UnitCatalog[900].Weight, 100);
    EXPECT_EQ(game->UnitCatalog[901].Price, 15000);
    EXPECT_EQ(game->UnitCatalog[901].Weight, 7);
    EXPECT_EQ(game->UnitCatalog[902].Price, 55250);
    EXPECT_EQ(game->UnitCatalog[902].Strength, (std::array<uint8_t, 5>{0, 0, 2, 1, 0}));
}

TEST_F(CatalogTest, PlayableCharactersCanAlwaysFightALittle) {
    // Ids 1 to PlayableCharacterCount are the playable characters. Each one must have at least 1
    // in legal, army and urban strength.
    for (int id = 1; id <= PlayableCharacterCount; ++id) {
        const CatalogRec& character = Entry(id);
        SCOPED_TRACE(character.Name.Str());
        EXPECT_EQ(character.Unique, 1);
        EXPECT_EQ(character.Availability, AvailableInCompany);
        for (int type : {CombatLegal, CombatArmy, CombatUrban})
            EXPECT_GE(character.Strength[type - 1], 1) << type;
    }
    // A secretary who is not a playable character keeps her army strength of 0.
    EXPECT_EQ(Entry(471).Strength[CombatArmy - 1], 0);
    // Playable characters of one kind still differ in their strengths.
    std::set<std::array<uint8_t, 5>> strengths;
    // A set the size of the count means no two characters share all five strengths.
    for (int id = 1; id <= PlayableCharacterCount; ++id) strengths.insert(Entry(id).Strength);
    EXPECT_EQ(strengths.size(), size_t(PlayableCharacterCount));
}

TEST_F(CatalogTest, EveryBlockOfIdsHoldsItsKindOfEntry) {
    struct Block {
        int First, Last;
        std::set<std::pair<int, int>> Kinds;
        int Unique, Availability;
    };
    // No block covers ids 14 to 20 or 37 to 40. The comparison with the defined ids below
    // therefore proves those slots are empty.
    const Block blocks[] = {
        {1, 13, {{4, 1}, {4, 3}, {5, 2}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}, 1, 10},
        {21, 36, {{5, 2}, {5, 5}, {5, 6}, {5, 7}}, 1, 100},
        {41, 61, {{1, 1}}, 0, 0},
        {62, 64, {{1, 2}}, 0, 0},
        {65, 77, {{1, 4}}, 0, 0},
        {78, 82, {{1, 6}}, 0, 0},
        {83, 124, {{3, 5}}, 0, 0},
        {125, 147, {{3, 6}}, 0, 0},
        {148, 155, {{3, 7}}, 0, 0},
        {156, 174, {{3, 4}}, 0, 0},
        {175, 210, {{3, 2}}, 0, 0},
        {211, 232, {{2, 3}}, 0, 0},
        {233, 252, {{2, 4}}, 0, 0},
        {253, 286, {{2, 5}}, 0, 0},
        {287, 316, {{2, 6}}, 0, 0},
        {317, 327, {{2, 1}}, 0, 0},
        {328, 332, {{5, 1}}, 0, 0},
        {333, 342, {{5, 8}}, 0, 0},
        {343, 385, {{5, 2}}, 0, 0},
        {386, 390, {{5, 9}}, 0, 0},
        {391, 397, {{5, 3}}, 0, 0},
        {398, 407, {{5, 4}}, 0, 0},
        {408, 412, {{5, 5}}, 0, 0},
        {413, 419, {{5, 6}}, 0, 0},
        {420, 455, {{5, 7}}, 1, 0},
        {456, 470, {{4, 1}}, 1, 100},
        {471, 533, {{4, 1}}, 1, 0},
        {534, 542, {{4, 3}}, 1, 100},
        {543, 576, {{4, 3}}, 1, 0},
        {577, 586, {{6, 1}}, 0, 0},
        {587, 596, {{6, 2}}, 0, 0},
    };
    std::set<int> covered;
    for (const Block& block : blocks) {
        for (int id = block.First; id <= block.Last; ++id) {
            const CatalogRec& entry = Entry(id);
            SCOPED_TRACE(id);
            covered.insert(id);
            EXPECT_EQ(entry.Id, id);
            EXPECT_TRUE(block.Kinds.count({entry.Group, entry.Subtype}));
            EXPECT_EQ(entry.Unique, block.Unique);
            EXPECT_EQ(entry.Availability, block.Availability);
        }
    }
    std::set<int> kindsOfCharacters;
    for (int id = 1; id <= PlayableCharacterCount; ++id)
        kindsOfCharacters.insert(Entry(id).Group * 10 + Entry(id).Subtype);
    // Kinds are written as group * 10 + subtype: the playable characters span exactly these seven.
    EXPECT_EQ(kindsOfCharacters, (std::set<int>{41, 43, 52, 54, 55, 56, 57}));
    const std::vector<int> defined = DefinedIds();
    EXPECT_EQ(std::set<int>(defined.begin(), defined.end()), covered);
    // The defined ids must match the covered ids exactly and number BuiltInCatalogEntries, and
    // CatalogCount is 596, the last id of the last block.
    EXPECT_EQ(defined.size(), size_t(BuiltInCatalogEntries));
    EXPECT_EQ(game->CatalogCount, 596);
}

TEST_F(CatalogTest, GoodsAndHiredUnitsAreNamedAsTheGameShowsThem) {
    // Names are compared exactly, trailing spaces included, as in "Grizzly " and "P-300  ".
    for (const NameBlock& block : NameBlocks)
        for (size_t i = 0; i < block.Names.size(); ++i)
            EXPECT_EQ(Entry(block.FirstId + int(i)).Name.View(), block.Names[i])
                << "id " << block.FirstId + int(i);
}

TEST_F(CatalogTest, EveryEntryIsCompleteAfterDerivation) {
    std::set<std::string> pictures;
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        SCOPED_TRACE(std::to_string(id) + " " + entry.Name.Str());
        // These are ASSERTs because Subtype() below is indexed by group and subtype. The test
        // stops at the first entry outside groups 1 to 6 or outside the subtype range.
        ASSERT_TRUE(entry.Group >= 1 && entry.Group <= 6);
        ASSERT_TRUE(entry.Subtype >= 1 && entry.Subtype <= SubtypesPerGroup);
        EXPECT_FALSE(game->Categories.Subtype(entry.Group, entry.Subtype).Name.Empty());
        EXPECT_FALSE(entry.Group == GroupMassDestruction && entry.Subtype == 3);
        EXPECT_FALSE(entry.Name.Empty());
        EXPECT_TRUE(IsPlaceCode(entry.Origin)) << int(entry.Origin);
        EXPECT_LE(entry.Rank, 3);
        EXPECT_GT(entry.Weight, 0);
        EXPECT_GT(entry.Price, 0);
        // Extra, ListAmount and Quantity must all be 0 after derivation.
        EXPECT_EQ(entry.Extra, 0);
        EXPECT_EQ(entry.ListAmount, 0);
        EXPECT_EQ(entry.Quantity, 0);
        EXPECT_FALSE(entry.PictureFile.Empty());
        // Only small arms have no picture folder. The folder and file, joined with a backslash,
        // must be unique across the catalog.
        EXPECT_EQ(entry.PictureFolder.Empty(), entry.Group == GroupSmallArms);
        EXPECT_TRUE(
            pictures.insert(entry.PictureFolder.Str() + "\\" + entry.PictureFile.Str()).second);
        for (uint8_t country : entry.FurtherOrigins)
            EXPECT_TRUE(country == 0 || IsCountry(country));
        // Only aircraft name the great power their design comes from: the USA, Russia or France.
        const int hint = entry.OriginHint;
        EXPECT_TRUE(hint == 0 || hint == 29 || hint == 26 || hint == 5) << hint;
        EXPECT_TRUE(hint == 0 || entry.Group == GroupAirForce);
    }
}

TEST_F(CatalogTest, PeopleHaveNamesOfTheirOwn) {
    std::map<std::string, int> people;
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        // Names count as persons' names for unique entries and for hard mercenaries of subtype 2.
        // emplace reports a repeated name, and the message names both ids.
        const bool named =
            entry.Unique == 1 || (entry.Group == GroupHardMercenaries && entry.Subtype == 2);
        if (!named) continue;
        const auto [where, fresh] = people.emplace(entry.Name.Str(), id);
        EXPECT_TRUE(fresh) << entry.Name.Str() << " at " << id << " and " << where->second;
    }
    // No person shares a name with a unit a mission or the menu looks up.
    for (const NamedStartingUnit& unit : NamedStartingUnits)
        EXPECT_EQ(people.count(std::string(unit.Name)), 0u) << unit.Name;
    // "Navy Seal", a name the menu looks up, must resolve to a unique entry of kind 57.
    const int seal = FindCatalogEntryByName(*game, "Navy Seal");
    ASSERT_NE(seal, 0);
    EXPECT_EQ(Entry(seal).Group * 10 + Entry(seal).Subtype, 57);
    EXPECT_EQ(Entry(seal).Unique, 1);
}

TEST_F(CatalogTest, EveryGoodIsOfferedWhereItsRankIsTraded) {
    const std::set<int> patrons(PatronCountries.begin(), PatronCountries.end());
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        if (!IsGoods(entry)) continue;
        SCOPED_TRACE(entry.Name.Str());
        if (entry.Rank == 0) {
            EXPECT_TRUE(patrons.count(entry.Origin) || entry.Origin >= FirstCountryGroupCode)
                << "a rank-0 good is sold only abroad, so it must come from a great power";
        }
        // Each country that offers the good must trade its rank, and at least one country must
        // offer it, so every good can be bought somewhere.
        int offeredIn = 0;
        for (int country = 1; country <= CountryCount; ++country) {
            if (!OfferedIn(id, country)) continue;
            ++offeredIn;
            EXPECT_TRUE(AcceptsRank(country, entry.Rank)) << Country(country).Name.Str();
        }
        EXPECT_GT(offeredIn, 0);
    }
}

TEST_F(CatalogTest, CargoPlanesCarryAndFlyBelievably) {
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        SCOPED_TRACE(entry.Name.Str());
        if (entry.Group == GroupAirForce && entry.Subtype == SubtypeCargoPlane) {
            // A company unit keeps the low byte of the payload.
            EXPECT_TRUE(entry.CargoCapacity >= 1 && entry.CargoCapacity <= 255);
            // Speeds lie between 150 and 650 mph and plane classes between 1 and 5. Every other
            // entry has no capacity and no speed.
            EXPECT_TRUE(entry.SpeedMph >= 150 && entry.SpeedMph <= 650);
            EXPECT_TRUE(entry.PlaneClass >= 1 && entry.PlaneClass <= 5);
        } else {
            EXPECT_EQ(entry.CargoCapacity, 0);
            EXPECT_EQ(entry.SpeedMph, 0);
        }
    }
}

TEST_F(CatalogTest, PlacementPutsFreePersonsInCountriesAndLeavesTheOthers) {
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        if (entry.Unique != 1) continue;
        // Free unique persons are placed in a country, and unique entries of any other
        // availability keep origin 0.
        if (entry.Availability == AvailableFree)
            EXPECT_TRUE(IsCountry(entry.Origin)) << entry.Name.Str();
        else
            EXPECT_EQ(entry.Origin, 0) << entry.Name.Str();
    }
}

TEST_F(CatalogTest, FurtherOriginsGoToClientsOfAGreatPowerOrToTheFirstGroupMembers) {
    for (int id : DefinedIds()) {
        const CatalogRec& entry = Entry(id);
        // Non-goods and rank-3 goods get no further origins, which fits OfferedIn, where rank 3 is
        // sold only at home.
        if (!IsGoods(entry) || entry.Rank == 3) {
            EXPECT_TRUE(FurtherOrigins(id).empty()) << entry.Name.Str();
        }
    }
    // Entry 577 lists exactly countries 68 to 72, in that order.
    EXPECT_EQ(FurtherOrigins(577), (std::vector<int>{68, 69, 70, 71, 72}));
    EXPECT_TRUE(FurtherOrigins(41).empty());  // Italy is nobody's patron
    // Four countries for rank 0, two for rank 1, one for rank 2; all different clients.
    const std::pair<std::string_view, size_t> wanted[] = {
        {"Cessna 172", 4}, {"GulfStream", 2}, {"An124 Condor", 1}, {"AK-74 MR", 4}};
    for (const auto& [name, count] : wanted) {
        const int id = FindCatalogEntryByName(*game, name);
        const std::vector<int> further = FurtherOrigins(id);
        EXPECT_EQ(further.size(), count) << name;
        EXPECT_EQ(std::set<int>(further.begin(), further.end()).size(), count) << name;
        // Each further origin must be a client whose Patron is the good's origin, must differ from
        // that origin, and must trade the good's rank.
        for (int country : further) {
            EXPECT_EQ(Country(country).Patron, Entry(id).Origin) << name;
            EXPECT_NE(country, Entry(id).Origin) << name;
            EXPECT_TRUE(AcceptsRank(country, Entry(id).Rank)) << name;
        }
    }
}

TEST_F(CatalogTest, PlacingAgainOnAStillClockStillEndsWithDistinctCountries) {
    // Placement is run again with the clock held at each tick, and T-54 must still end with four
    // distinct further origins.
    for (uint32_t tick : {0u, 5u, 99999u}) {
        game.Clock.Tick = tick;
        PlaceCatalogEntries(*game);
        const std::vector<int> further = FurtherOrigins(FindCatalogEntryByName(*game, "T-54"));
        EXPECT_EQ(further.size(), 4u);
        EXPECT_EQ(std::set<int>(further.begin(), further.end()).size(), 4u);
    }
}

TEST_F(CatalogTest, FindingByNameTakesTheFirstExactMatch) {
    // The first exact match wins: "Howitzer 155" is at 215 and again at 218, and "Jaguar" finds
    // 129 while "Jaguar 2" is a separate name at 241. Letter case and trailing spaces count, so
    // "Grizzly", "jaguar" and the empty name all find 0.
    const std::pair<std::string_view, int> cases[] = {
        {"Jaguar", 129},      {"Jaguar 2", 241},    {"Howitzer 155", 215}, {"Grizzly ", 284},
        {"Grizzly", 0},       {"P-300  ", 320},     {"jaguar", 0},         {"", 0},
        {"Abrams M1A1", 287}, {"No Such Thing", 0},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(FindCatalogEntryByName(*game, name), id) << name;
}

TEST_F(CatalogTest, EveryMissionStartingUnitNameFindsAnEntry) {
    for (const NamedStartingUnit& unit : NamedStartingUnits)
        EXPECT_NE(FindCatalogEntryByName(*game, unit.Name), 0)
            << "mission " << unit.Mission << ": " << unit.Name;
}

TEST_F(CatalogTest, EveryMissionUnitRequestFindsACandidateWithoutWideningItsRanks) {
    for (const UnitRequest& request : UnitRequests) {
        int candidates = 0;
        // Each bool adds 0 or 1 to the count of matching entries.
        for (int id : DefinedIds()) candidates += AnswersRequest(Entry(id), request);
        EXPECT_GT(candidates, 0) << "mission " << request.Mission << ": " << request.Group << "/"
                                 << request.Subtype << " from " << request.Origin;
    }
}

TEST_F(CatalogTest, EveryPersonSlotOfTheMissionsHasANamedPerson) {
    for (const auto& [group, subtype] : PersonSlotKinds) {
        int persons = 0;
        for (int id : DefinedIds())
            persons += Entry(id).Unique == 1 && Entry(id).Group == group &&
                       Entry(id).Subtype == subtype && Entry(id).Availability == AvailableFree;
        EXPECT_GE(persons, 3) << group << "/" << subtype;
    }
}

TEST_F(CatalogTest, UnitsStartingWithThePlayerFitInTheMissionsCargoPlanes) {
    // Missions that request a cargo plane are skipped below, because their capacity cannot be
    // known from the starting list alone.
    std::set<int> missionsWithRequestedPlanes;
    for (const UnitRequest& request : UnitRequests)
        if (request.Group == GroupAirForce && request.Subtype == SubtypeCargoPlane)
            missionsWithRequestedPlanes.insert(request.Mission);
    std::map<int, int32_t> capacity, load;
    for (const NamedStartingUnit& unit : NamedStartingUnits) {
        const CatalogRec& entry = Entry(FindCatalogEntryByName(*game, unit.Name));
        if (entry.Group == GroupAirForce && entry.Subtype == SubtypeCargoPlane)
            capacity[unit.Mission] += entry.CargoCapacity * 1000;
        else if (unit.Station == 0 && !IsAircraftFlyingItself(entry))
            load[unit.Mission] += entry.Weight;
    }
    for (const auto& [mission, kg] : load) {
        if (missionsWithRequestedPlanes.count(mission)) continue;
        // Room for the mission's persons and hired units too, at most a tonne of them.
        EXPECT_LE(kg + 1000, capacity[mission]) << "mission " << mission;
    }
}

TEST_F(CatalogTest, TheMainMenusPicturesNameExistingEntries) {
    for (std::string_view name :
         {"F-16C Falcon", "Navy Seal", "Springf. 1911", "SAM-6", "Abrams M1A1", "AC130 Gunship"})
        EXPECT_NE(FindCatalogEntryByName(*game, name), 0) << name;
    // Counts of kinds 57 and 43 in the catalog: the menu needs at least three of the first and at
    // least one of the second.
    int agents = 0, lawyers = 0;
    for (int id : DefinedIds()) {
        agents += Entry(id).Group == 5 && Entry(id).Subtype == 7;
        lawyers += Entry(id).Group == 4 && Entry(id).Subtype == 3;
    }
    EXPECT_GE(agents, 3);
    EXPECT_GE(lawyers, 1);
}

TEST_F(CatalogTest, EnemyGroupsFindTheirLeadersAndTheirForces) {
    // The targets of the find-and-destroy missions lead enemy groups.
    for (int target : {25, 21, 27, 23, 28}) {
        EXPECT_EQ(Entry(target).Unique, 1) << target;
        EXPECT_EQ(Entry(target).Availability, AvailableHeldByEnemy) << target;
        EXPECT_EQ(Entry(target).Group, GroupHardMercenaries) << target;
    }
    // Every kind of unit the computer fields exists beyond the first 40 entries.
    std::map<int, int> kinds, heldKinds, kindsFromAnywhere;
    for (int id : DefinedIds()) {
        if (id <= 40) continue;
        const CatalogRec& entry = Entry(id);
        const int kind = entry.Group * 10 + entry.Subtype;
        ++kinds[kind];
        if (entry.Availability == AvailableHeldByEnemy) ++heldKinds[kind];
        // kindsFromAnywhere counts entries of origin 0 that the enemy does not hold.
        if (entry.Origin == 0 && entry.Availability != AvailableHeldByEnemy)
            ++kindsFromAnywhere[kind];
    }
    for (int kind : {43, 55, 56, 24, 25, 26, 34, 51, 52, 58, 53, 54, 59, 36, 35, 37})
        EXPECT_GT(kinds[kind], 0) << kind;
    EXPECT_GE(heldKinds[41], 3);
    EXPECT_GE(heldKinds[43], 3);
    for (int kind : {52, 53, 54}) EXPECT_GT(kindsFromAnywhere[kind], 0) << kind;
    // The two superpowers arm every country that leans to them: a rank-1 unit of every army
    // and air kind is traded at every country level.
    for (int power : {Usa, Russia})
        for (int kind : {24, 25, 26, 34, 35, 36, 37}) {
            // For each superpower and kind, at least one rank-1 entry must have that power as its
            // origin.
            int rankOne = 0;
            for (int id : DefinedIds())
                rankOne += Entry(id).Origin == power && Entry(id).Rank == 1 &&
                           Entry(id).Group * 10 + Entry(id).Subtype == kind;
            EXPECT_GT(rankOne, 0) << power << " " << kind;
        }
}

}  // namespace
}  // namespace marrowby
