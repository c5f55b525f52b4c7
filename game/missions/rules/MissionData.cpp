// The 31 missions of the game, one block per mission: goal, time, cash, start, world, the units,
// stations and company standings the company starts with, and the enemy groups it faces.
#include "game/missions/rules/MissionCatalog.h"

namespace marrowby {

namespace {

constexpr uint8_t Usa = 29;
// As a request origin Russia limits cargo planes to Russian makers; as a ForceCountry it names
// whose forces a group's members are.
constexpr uint8_t Russia = 26;
// Britain and France appear only as the ForceCountry of enemy groups, in missions 3 and 31, never
// as a unit origin, so the cargo-plane maker test never sees them; any origin other than Russia or
// Usa would let every maker through.
constexpr uint8_t Britain = 9;
constexpr uint8_t France = 5;

// A unit by catalog name.
StartingUnitSource Unit(std::string_view name, uint8_t station = 0) {
    // A request by name alone: group, subtype and origin stay 0 and the rank range keeps its 0..3
    // default. When FindCatalogEntryByName gives 0 for the name, PickUnitForRequest falls back to
    // a kind search for group 0 and subtype 0, which matches only catalog entries of exactly that
    // kind. The station is a 1-based index into the mission's own station list, so Unit("DELGA",
    // 7) in mission 25 stands in its seventh station, the office in SouthAmerica.
    return {UnitRequest{name}, station};
}

// A named person; should the name be missing, any person of the kind.
StartingUnitSource Person(std::string_view name, uint8_t group, uint8_t subtype,
                          uint8_t station = 0) {
    // A named request with a fallback kind: if the name is missing from the catalog, a random
    // entry of this group and subtype is drawn, with ranks 0..3 and origin 0. Which test that
    // fallback applies is decided by Classify in MissionCatalog.cpp. Mission 28 gives stations to
    // four of its people; Person("Katja Drummond-Hale", 4, 1, 1) stands in its first station, an
    // office in MiddleEast.
    return {UnitRequest{name, group, subtype, 0, 0, 3}, station};
}

// A random unit of a kind, from an origin country, within a rank range.
StartingUnitSource RandomUnit(uint8_t group, uint8_t subtype, uint8_t origin, uint8_t lowestRank,
                              uint8_t highestRank, uint8_t station = 0) {
    // An unnamed request, so the name lookup is skipped and PickUnitForRequest draws among the
    // first 15 catalog entries of exactly this group and subtype that are neither in the company
    // nor held by an enemy and pass the class test. The rank range matters only to classes that
    // test rank; when nothing passes, the range widens to the whole rank scale, and only then is
    // the slot left at 0. Nothing marks a picked unit, so several identical RandomUnit entries can
    // return the same catalog id.
    return {UnitRequest{{}, group, subtype, origin, lowestRank, highestRank}, station};
}

// A random cargo plane carrying `lowest`..`highest` tonnes.
StartingUnitSource CargoPlane(uint8_t origin, uint8_t lowest, uint8_t highest) {
    // Rank is fixed at 0..3, but the cargo-plane test never reads rank; it keeps entries whose
    // CargoCapacity lies in lowest..highest inclusive and whose maker suits the origin: Russia
    // accepts only Russian-made planes, Usa anything not Russian-made. CargoPlane(Usa, 4, 6) in
    // mission 3 therefore takes any non-Russian cargo plane of 4 to 6 tonnes. The plane starts
    // with the player, station 0. Because rank plays no part, the widened second search finds the
    // same candidates, and a payload range no plane fits leaves the slot at 0.
    return {UnitRequest{{}, GroupAirForce, SubtypeCargoPlane, origin, 0, 3, lowest, highest}, 0};
}

// Starting station types; StartingStationRec reads Type 0 as no station, so the real kinds start
// at 1. Each Stations pair in the data is {Type, Place}, where Place is a country, a country group
// or one of the region codes below.
constexpr uint8_t Office = 1, Building = 2, Depot = 3, Complex = 4, Base = 5;
// Region codes, all above 200, used as starting place, station place, preset place and enemy group
// place and home. BriefingText's TargetRegion treats a home that is not a country as a region and
// subtracts 200, so Africa, 206, becomes region 6; a new region code must keep that offset. The
// clock-chosen homes of missions 29 and 30 come from MissionCatalog.cpp as bare values 201 to 205
// and land on these same regions.
constexpr uint8_t Europe = 201, NorthAmerica = 202, SouthAmerica = 203, MiddleEast = 204,
                  Asia = 205, Africa = 206;
// Enemy group kinds, copied unchanged into the group record's Kind; the data uses only these four
// values.
constexpr uint8_t Kind11Women = 11, Kind21Legal = 21, Kind31Army = 31, Kind41Urban = 41;
// Named spellings of a group's Aggressive flag; GroupFromSource stores true as Flags 1 and false
// as 0.
constexpr bool Aggressive = true, Defensive = false;
// Missions 29 and 30 take their groups' home regions from the clock when the catalog is built.
constexpr uint8_t HomeFromClock = 0;

// Each brace block fills MissionSource in member order: Number, Name, Type, BriefingVariant,
// Target, Goal, Days, Cash, Start, WorldSituation, StatusBias, then the unit, station, preset and
// group lists. Mission 3 reads: Find and Destroy, briefing variant 1, target Konrad Vielmann, Goal
// 1 (the target's group, matching the slot of its only group), 7 days, Cash 850 for $850,000,
// start at place 6. The Type, not the name, picks the briefing, so mission 8 "Death-Match" gets
// Make Profit text. Missions 12 and 22 leave Name empty and take their target's catalog name.
std::vector<MissionSource> BuildSources() {
    // clang-format off
    return {
        {1, "Tutorial Mission", MissionMakeProfit, 1, {}, 0, 5, 650, 37, 10, 0,
         {Unit("AH-64 Apache"), Person("Gideon Tarrow", 5, 7), Person("Helga Ostrowska", 4, 1),
          Person("Frances Applegarth", 4, 3), Unit("Corporal II"), Unit("Corporal II"),
          Person("Hedda Vasquez-Lund", 4, 1), Unit("C-130J"), Person("Grey Marten", 5, 7, 3)},
         {{Building, 29}, {Office, 26}, {Depot, 37}},
         {}, {}},

        {2, "Hard Money", MissionQuickProfit, 0, {}, 2000, 0, 200, NorthAmerica, 10, 0,
         {Unit("Corporal II"), Unit("Hummer"), Unit("Cobra AH-1F"),
          Person("Katja Drummond-Hale", 4, 1), Unit("AS400")},
         {{Building, NorthAmerica}},
         {}, {}},

        {3, "Fugitive", MissionFindAndDestroy, 1, "Konrad Vielmann", 1, 7, 850, 6, 20, 0,
         {RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2),
          RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 1, Usa, 0, 1), CargoPlane(Usa, 4, 6)},
         {{Base, Europe}, {Office, Europe}, {Office, Europe}, {Office, Europe}, {Office, Europe}},
         {},
         {{1, "Konrad Vielmann", Kind31Army, Defensive, Britain, Europe, Europe,
           {{{2, 5, 6}, {2, 5, 5}, {1, 2, 4}}}}}},

        {4, "Bank Robbers", MissionMakeProfit, 2, {}, 0, 15, 0, Europe, 10, 0,
         {Unit("Jeep"), Unit("Jeep"), Unit("Jeep"), Unit("Guards"), Unit("Guards"),
          Unit("Guards"), Person("Agnes Galbraithe", 4, 1), Unit("Embraer 145")},
         {},
         {}, {}},

        {5, "Oceans 5", MissionMakeProfit, 1, {}, 0, 5, 500, Europe, 10, 40,
         {Person("Daria Lafleur", 4, 1), RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2),
          CargoPlane(Usa, 2, 2)},
         {{Building, Europe}, {Office, Europe}},
         {}, {}},

        {6, "72 Hours", MissionMakeProfit, 1, {}, 0, 3, 5000, NorthAmerica, 20, 15,
         {Unit("TYPE 93"), Unit("TYPE 93", 1), Person("Silent Wren", 5, 7), Unit("F-5 Tiger"),
          Person("Gwendolyn Hollingsworth", 4, 3), Person("Nina Nordvik", 4, 1),
          Unit("Cobra AH-1F"), Unit("Lieutenant-S", 2), Unit("Sniper", 3), Unit("AS400")},
         {{Depot, 29}, {Office, Europe}, {Office, NorthAmerica}, {Office, SouthAmerica},
          {Office, MiddleEast}, {Office, Asia}},
         {}, {}},

        {7, "Weekend Millionaire", MissionMakeProfit, 1, {}, 0, 4, 1000, Europe, 10, 40,
         {RandomUnit(3, 5, Usa, 1, 1), RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2),
          RandomUnit(4, 3, Usa, 2, 2), RandomUnit(5, 1, Usa, 2, 2), CargoPlane(Usa, 8, 12)},
         {{Office, Europe}, {Office, Europe}, {Office, NorthAmerica}, {Office, NorthAmerica},
          {Office, SouthAmerica}, {Office, MiddleEast}},
         {}, {}},

        {8, "Death-Match", MissionMakeProfit, 0, {}, 0, 150, 666, 29, 20, 0,
         {RandomUnit(5, 1, Usa, 1, 1), RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2, 1),
          RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2),
          Unit("C-130E")},
         {{Base, 29}},
         {}, {}},

        {9, "Central Intelligence", MissionQuickProfit, 0, {}, 20000, 0, 1500, 29, 10, -10,
         {Person("Black Heron", 5, 7), Person("Eitan Sharev", 5, 7),
          RandomUnit(4, 1, Russia, 1, 2), RandomUnit(4, 3, Russia, 1, 2), Unit("Marines"),
          Unit("Marines"), RandomUnit(3, 5, Usa, 1, 1), Unit("C-130E"), Unit("C-130H")},
         {{Base, 29}, {Depot, 152}, {Depot, 161}, {Office, MiddleEast}, {Office, SouthAmerica}},
         {{NorthAmerica, 100}, {SouthAmerica, 100}, {151, -50}, {26, -100}, {38, -100},
          {81, -40}, {87, -100}, {83, -50}},
         {}},

        {10, "KGB Contract", MissionQuickProfit, 0, {}, 10000, 30, 500, 26, 10, 20,
         {Person("Oleg Zaritsky", 5, 7), Person("Xenia Sinclaire", 4, 1),
          RandomUnit(4, 3, Russia, 1, 2), RandomUnit(5, 5, Russia, 2, 3),
          RandomUnit(5, 5, Russia, 2, 3), RandomUnit(3, 5, Russia, 2, 3),
          CargoPlane(Russia, 8, 12)},
         {{Base, 26}, {Depot, 83}, {Depot, 38}, {Office, 151}, {Office, Africa}},
         {{NorthAmerica, -100}, {SouthAmerica, -100}, {151, 100}, {26, 100}, {38, 100},
          {81, 100}, {87, 100}, {83, 100}},
         {}},

        {11, "Collect 4 M$", MissionQuickProfit, 0, {}, 4000, 0, 500, SouthAmerica, 20, 0,
         {RandomUnit(5, 1, Usa, 1, 2), RandomUnit(5, 1, Usa, 1, 2), RandomUnit(4, 3, Usa, 1, 2),
          RandomUnit(5, 1, Usa, 0, 1), CargoPlane(Usa, 2, 3)},
         {{Depot, Europe}, {Building, SouthAmerica}, {Complex, MiddleEast}},
         {{Africa, -50}, {Asia, -50}},
         {}},

        {12, {}, MissionFindAndDestroy, 0, "Anton Krail", 4, 50, 1200, MiddleEast, 10, 40,
         {Unit("Marines"), Unit("Marines"), Unit("Lieutenant II"), Unit("Lieutenant II"),
          Unit("Lieutenant II"), Unit("Cobra AH-1F"), Unit("Cobra AH-1F"),
          Unit("C-17 GlobeMas.")},
         {{Complex, 59}, {Base, 29}, {Office, MiddleEast}, {Building, MiddleEast}},
         {{MiddleEast, 0}, {66, -50}, {73, -50}, {59, 100}, {61, -50}},
         {{4, "Anton Krail", Kind41Urban, Aggressive, Russia, MiddleEast, MiddleEast,
           {{{2, 5, 6}, {2, 5, 1}, {1, 5, 8}}}}}},

        {13, "World Empire", MissionMakeProfit, 0, {}, 0, 200, 1, Africa, 10, 0,
         {RandomUnit(4, 3, Usa, 0, 3), CargoPlane(Usa, 2, 3)},
         {{Office, Europe}, {Building, Europe}, {Complex, NorthAmerica}, {Complex, NorthAmerica},
          {Building, SouthAmerica}, {Depot, SouthAmerica}, {Complex, MiddleEast},
          {Office, MiddleEast}, {Base, Asia}, {Depot, Africa}, {Depot, Africa}, {Building, Africa},
          {Building, Asia}, {Depot, Asia}, {Depot, Asia}},
         {}, {}},

        {14, "Corporation", MissionMakeProfit, 0, {}, 0, 150, 20000, NorthAmerica, 5, 20,
         {CargoPlane(Usa, 7, 9), RandomUnit(5, 1, Usa, 1, 3), RandomUnit(5, 1, Usa, 1, 3),
          Person("Lavinia Quartermaine", 4, 3), RandomUnit(5, 1, Usa, 1, 3),
          Person("Margot Yardley", 4, 3), Person("Theodora Inchbald", 4, 3),
          Person("Victoria Pettigrew", 4, 3), Unit("GulfStream")},
         {{Building, Europe}, {Building, NorthAmerica}, {Building, SouthAmerica},
          {Building, MiddleEast}, {Building, Asia}, {Building, Africa}},
         {}, {}},

        {15, "CIA Central America", MissionQuickProfit, 0, {}, 10000, 30, 800, 29, 10, 20,
         {CargoPlane(Usa, 8, 12), CargoPlane(Usa, 8, 12), RandomUnit(3, 5, Usa, 2, 3),
          RandomUnit(3, 5, Usa, 2, 3), RandomUnit(5, 6, Usa, 2, 3), RandomUnit(5, 6, Usa, 2, 3),
          RandomUnit(5, 6, Usa, 2, 3), RandomUnit(4, 1, Russia, 1, 3)},
         {{Base, 29}, {Depot, 54}, {Depot, 37}},
         {{38, 100}, {29, 100}, {Europe, -90}, {MiddleEast, -90}, {Asia, -90}, {Africa, -90}},
         {}},

        {16, "Africa in Flames", MissionMakeProfit, 0, {}, 0, 100, 1000, Africa, 625, 0,
         {CargoPlane(Usa, 10, 12), RandomUnit(5, 5, Usa, 0, 1), RandomUnit(5, 5, Usa, 0, 1),
          RandomUnit(5, 5, Usa, 0, 1), RandomUnit(5, 5, Usa, 0, 1), RandomUnit(5, 5, Usa, 0, 1),
          RandomUnit(4, 3, Usa, 0, 2), RandomUnit(3, 5, Usa, 0, 1), RandomUnit(3, 5, Usa, 0, 1)},
         {{Office, Africa}, {Depot, Africa}, {Office, Africa}, {Office, Africa},
          {Building, 29}, {Building, Europe}},
         {}, {}},

        {17, "Drug Baron", MissionFindAndDestroy, 0, "Esteban Calavera", 1, 15, 1500, 29, 10, 0,
         {Unit("LAV 25F"), Unit("Hummer HHV"), Unit("Marines"), Unit("Marines"), Unit("Marines"),
          Unit("Marines", 1), Unit("Corporal II", 2), Unit("Corporal II", 3), Unit("C-130H")},
         {{Office, SouthAmerica}, {Office, SouthAmerica}, {Office, SouthAmerica},
          {Office, NorthAmerica}, {Office, NorthAmerica}, {Office, NorthAmerica},
          {Office, Europe}, {Office, MiddleEast}, {Office, Asia}},
         {},
         {{1, "Esteban Calavera", Kind41Urban, Aggressive, Usa, SouthAmerica, SouthAmerica,
           {{{3, 5, 2}, {2, 5, 1}, {1, 5, 8}}}}}},

        {18, "Red Tycoon", MissionMakeProfit, 0, {}, 0, 130, 50000, 26, 5, 0,
         {Unit("An124 Condor"), Unit("Benz"), Person("Anna Barrowfield", 4, 1),
          Person("Kira Isolde", 4, 1), Person("Rita Ardenne", 4, 1), Unit("B-Professional"),
          Unit("B-Professional"), Unit("B-Professional"), Unit("Guards"), Unit("Guards"),
          Unit("Guards"), Unit("Guards")},
         {{Complex, 26}, {Office, 151}, {Office, 162}},
         {}, {}},

        // Its three special policemen are officers of the special police, never the playable
        // characters of that kind, whom the player may already be.
        {19, "World War III", MissionMakeProfit, 0, {}, 0, 100, 200, NorthAmerica, 25, 0,
         {CargoPlane(Usa, 3, 5), RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2),
          RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2),
          Person("Sergeant II", 5, 4), Person("Lieutenant I", 5, 4),
          Person("Lieutenant II", 5, 4), Unit("Abrams M1A1"), Unit("F-5 Tiger"),
          Unit("F-5 Tiger"), Unit("F-5 Tiger"), Unit("F-5 Tiger"), Unit("C-17 GlobeMas.")},
         {{Office, Europe}, {Office, NorthAmerica}, {Office, MiddleEast}},
         {}, {}},

        {20, "Cold War", MissionMakeProfit, 0, {}, 0, 120, 300, Europe, 23, 0,
         {Unit("Learjet 35"), Unit("Learjet 35"), RandomUnit(5, 7, Usa, 0, 1),
          RandomUnit(5, 1, Usa, 0, 2), RandomUnit(5, 1, Usa, 0, 2), RandomUnit(4, 3, Russia, 1, 2),
          Unit("F/A-18A Hornet"), Unit("F/A-18A Hornet"), Unit("F-15C Eagle"),
          Unit("F-15C Eagle"), RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2),
          RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2), RandomUnit(5, 5, Usa, 1, 2)},
         {{Office, Europe}, {Office, MiddleEast}, {Office, Asia}, {Office, Africa}},
         {}, {}},

        {21, "Oil Wars", MissionMakeProfit, 0, {}, 0, 45, 500, SouthAmerica, 425, 0,
         {Unit("C-17 GlobeMas."), Unit("C-17 GlobeMas."), Unit("Bradley M2"), Unit("Bradley M2"),
          Unit("Bradley M2"), Unit("Bradley M3"), Unit("Bradley M3"), Unit("A-10 Thunderbolt"),
          Unit("A-10 Thunderbolt"), RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2),
          RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2)},
         {{Office, MiddleEast}, {Building, MiddleEast}, {Office, MiddleEast}, {Building, 29},
          {Building, 26}},
         {}, {}},

        {22, {}, MissionFindAndDestroy, 2, "Dorian Vesk", 5, 30, 3000, MiddleEast, 10, 40,
         {RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2), RandomUnit(5, 6, Usa, 1, 2),
          Unit("C-5A Galaxy"), Unit("AH-64 Apache"), Unit("AH-64 Apache"),
          Unit("AH-64 Apache")},
         {{Depot, 59}, {Building, MiddleEast}, {Building, MiddleEast}},
         {{MiddleEast, 0}, {66, -100}, {73, -100}, {59, 100}, {61, -100}},
         {{5, "Dorian Vesk", Kind31Army, Aggressive, Russia, MiddleEast, MiddleEast,
           {{{2, 5, 6}, {2, 2, 4}, {1, 2, 6}}}}}},

        {23, "Air Force", MissionMakeProfit, 0, {}, 0, 35, 380, NorthAmerica, 20, -20,
         {Unit("Tornado Mk1"), Unit("Tornado Mk1"), Unit("Jaguar"), Unit("Jaguar"),
          Unit("Sea Harrier"), RandomUnit(3, 5, Usa, 0, 2), Unit("Hawk II"), Unit("Hawk II"),
          Unit("Sea King"), Unit("Sea King"), Unit("F-4G Phantom"), Unit("F-4G Phantom"),
          Unit("C-130H"), Unit("C-130H"), Unit("C-130H")},
         {{Depot, 9}, {Office, Europe}, {Office, MiddleEast}},
         {}, {}},

        {24, "Texas Billionaire", MissionMakeProfit, 0, {}, 0, 95, 65000, 29, 20, -10,
         {Unit("Boeing 767"), Unit("Boeing 767"), Unit("Boeing 767"),
          Person("Rosa Fairlane", 4, 1), Person("Beatrix Pickersgill", 4, 3),
          Person("Octavia Gorringe", 4, 3), Person("Winifred Whitlock", 4, 3),
          RandomUnit(5, 1, Usa, 2, 3), RandomUnit(5, 1, Usa, 2, 3), RandomUnit(5, 1, Usa, 2, 3),
          RandomUnit(5, 1, Usa, 2, 3), RandomUnit(5, 1, Usa, 2, 3), RandomUnit(5, 1, Usa, 2, 3)},
         {{Base, 29}, {Building, Europe}, {Office, Europe}, {Office, NorthAmerica},
          {Office, SouthAmerica}, {Office, MiddleEast}, {Office, MiddleEast},
          {Office, MiddleEast}},
         {}, {}},

        {25, "Tank Brigade", MissionMakeProfit, 0, {}, 0, 99, 1000, Europe, 20, -30,
         {Unit("T-90"), Unit("T-72", 1), Unit("T-72"), Unit("T-72", 1), Unit("T-72", 2),
          Unit("BTR-60"), Unit("BTR-60"), Unit("BTR-60", 2), Unit("BTR-60", 3),
          Unit("BTR-60", 3), Unit("An124 Condor"), Unit("DELGA", 4), Unit("DELGA", 5),
          Unit("DELGA", 6), Unit("DELGA", 7)},
         {{Base, 162}, {Complex, 160}, {Complex, 151}, {Office, Africa}, {Office, Asia},
          {Office, MiddleEast}, {Office, SouthAmerica}, {Office, NorthAmerica}},
         {}, {}},

        {26, "MOSSAD Operation", MissionQuickProfit, 0, {}, 50000, 0, 5800, 59, 10, -20,
         {Person("Jun Takamori", 5, 7), Person("Nadia Ferrand", 5, 7), Unit("Lavi", 1),
          Unit("Kfir"), Unit("Merkava IV", 1), Unit("Merkava IV", 2), Unit("Merkava IV", 3),
          Unit("Pro-Group"), Unit("Pro-Group"), Unit("Pro-Group", 4), Unit("Sergeant III"),
          Unit("Sergeant III", 5), Unit("Sergeant III", 6), Unit("C-130H")},
         {{Base, 59}, {Depot, 29}, {Depot, 116}, {Office, MiddleEast}, {Office, MiddleEast},
          {Office, MiddleEast}, {Office, SouthAmerica}},
         {{NorthAmerica, 30}, {MiddleEast, -30}, {59, 100}},
         {}},

        {27, "The General", MissionFindAndDestroy, 0, "Gen. Oskar Thane", 1, 55, 2000, Africa, 20,
         10,
         {Unit("Abrams M1A1", 1), Unit("Abrams M1A1", 2), Unit("Bradley M3", 3),
          Unit("Bradley M3", 4), Unit("LAV 300"), Unit("LAV 300"), Unit("LAV 300"),
          Unit("LAV 300"), Unit("Cobra AH-1S"), Unit("Cobra AH-1S"), Unit("Marines"),
          Unit("Marines"), Unit("Pro-Group"), Unit("Pro-Group"), Unit("C-17 GlobeMas.")},
         {{Complex, Africa}, {Depot, Africa}, {Building, Europe}, {Building, NorthAmerica},
          {Office, Africa}, {Office, Africa}, {Office, SouthAmerica}, {Office, MiddleEast},
          {Office, Asia}},
         {},
         {{1, "Gen. Oskar Thane", Kind31Army, Aggressive, Russia, Africa, Africa,
           {{{3, 5, 5}, {2, 2, 6}, {2, 2, 5}}}}}},

        {28, "Secretaries", MissionMakeProfit, 0, {}, 0, 65, 25000, MiddleEast, 20, -5,
         {Person("Helga Ostrowska", 4, 1), Person("Hedda Vasquez-Lund", 4, 1),
          Person("Katja Drummond-Hale", 4, 1, 1), Person("Agnes Galbraithe", 4, 1, 3),
          Person("Daria Lafleur", 4, 1), Person("Nina Nordvik", 4, 1),
          Person("Frances Applegarth", 4, 3), Person("Gwendolyn Hollingsworth", 4, 3),
          Person("Lavinia Quartermaine", 4, 3, 4), Person("Margot Yardley", 4, 3, 5),
          Person("Theodora Inchbald", 4, 3), Unit("ATR 72")},
         {{Office, MiddleEast}, {Office, MiddleEast}, {Office, Asia}, {Office, NorthAmerica},
          {Office, Europe}, {Building, SouthAmerica}},
         {}, {}},

        {29, "Spy Cell", MissionDeathMatch, 0, {}, 0, 15, 17200, NorthAmerica, 10, 10,
         {RandomUnit(5, 6, Usa, 1, 2), CargoPlane(Usa, 10, 14)},
         {{Office, NorthAmerica}},
         {},
         {{1, "Marek Szolny", Kind11Women, Defensive, Russia, HomeFromClock, HomeFromClock,
           {{{1, 4, 1}, {1, 4, 1}, {1, 4, 1}}}},
          {2, "Ines Carvalho-Ruiz", Kind21Legal, Defensive, Russia, HomeFromClock, HomeFromClock,
           {{{1, 4, 3}, {1, 4, 3}, {1, 4, 3}}}},
          {3, "Teodor Blask", Kind41Urban, Aggressive, Russia, HomeFromClock, HomeFromClock,
           {{{2, 5, 1}, {2, 5, 6}, {1, 5, 8}}}}}},

        {30, "Army Fugitives", MissionDeathMatch, 0, {}, 0, 10, 22200, Europe, 5, 10,
         {RandomUnit(5, 5, Usa, 1, 2), CargoPlane(Usa, 10, 14)},
         {{Office, Europe}},
         {},
         {{1, "Col. Ruben Haight", Kind31Army, Aggressive, Usa, HomeFromClock, HomeFromClock,
           {{{3, 5, 5}, {1, 2, 4}, {1, 2, 6}}}},
          {2, "Maj. Lars Edvik", Kind31Army, Defensive, Usa, HomeFromClock, HomeFromClock,
           {{{3, 5, 6}, {2, 2, 3}, {0, 0, 0}}}},
          {3, "Capt. Dirk Strallon", Kind41Urban, Aggressive, Usa, HomeFromClock, HomeFromClock,
           {{{2, 5, 5}, {2, 5, 1}, {1, 5, 8}}}}}},

        {31, "Gulf War", MissionDeathMatch, 0, {}, 0, 10, 18500, Europe, 5, 10,
         {RandomUnit(5, 5, Usa, 1, 2), CargoPlane(Usa, 10, 14)},
         {{Office, SouthAmerica}},
         {},
         {{1, "Gen. Faruk Mezzan", Kind31Army, Aggressive, Russia, MiddleEast, MiddleEast,
           {{{3, 5, 5}, {2, 2, 6}, {1, 2, 4}}}},
          {2, "Col. Amir Tessaro", Kind31Army, Defensive, Russia, MiddleEast, MiddleEast,
           {{{3, 5, 6}, {2, 2, 5}, {1, 2, 3}}}},
          {3, "Ursula Graye", Kind41Urban, Aggressive, France, MiddleEast, MiddleEast,
           {{{2, 5, 6}, {2, 5, 1}, {1, 5, 8}}}},
          {4, "Silas Morrowgate", Kind41Urban, Defensive, Britain, MiddleEast, MiddleEast,
           {{{3, 5, 2}, {1, 5, 1}, {1, 5, 8}}}}}},
    };
    // clang-format on
}

}  // namespace

// Builds the list once, on the first call, and hands out the same vector afterwards, so references
// to it stay valid for the program's life. BuildMissionCatalog stores each block under its Number
// field rather than its position, skips numbers outside 1..31 and lets a later block with the same
// number replace an earlier one. Lists longer than a MissionRec holds are cut to 15 units, 15
// stations and 10 presets; missions 13, 20, 23, 25 and 27 already fill one of these lists to the
// limit.
const std::vector<MissionSource>& MissionSources() {
    // The names are std::string_view over string literals, which live for the whole program, so
    // keeping them in a static vector leaves every view pointing at valid text.
    static const std::vector<MissionSource> sources = BuildSources();
    return sources;
}

}  // namespace marrowby
