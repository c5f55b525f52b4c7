// A small hand-made world for combat tests: a few countries, a weak enemy unit of every kind the
// computer fields, strong units for the player, and a view that records what a battle showed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/rules/Battle.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/ComputerForces.h"
#include "game/combat/rules/Turns.h"
#include "game/state/CompanyUnits.h"
#include "game/state/GameState.h"
#include "state/TestServices.h"

namespace marrowby::testing {

// Draws nothing; it only counts or stores what the battle asked it to show. The redraw calls are
// ignored.
class RecordingView final : public CombatView {
  public:
    std::vector<std::string> Messages;
    std::vector<int> Dialogs;
    std::vector<std::string> Turns;
    int Slides = 0;
    int SlidesOffScreen = 0;
    int Hits = 0;
    int Conversions = 0;
    int Strikes = 0;
    std::vector<int> HitDelays;

    void SlideUnit(const BoardField&, int x, int) override {
        ++Slides;
        if (x == 800) ++SlidesOffScreen;
    }
    // Fails the test on any hit animation that is not 6 frames long. The delays are kept in the
    // order they were played.
    void PlayHit(const BoardField&, const BoardField&, HitEffect, int frames, int delay) override {
        ++Hits;
        EXPECT_EQ(frames, 6);
        HitDelays.push_back(delay);
    }
    void PlayConversion(const BoardField&, const BoardField&) override { ++Conversions; }
    void PlayStrike(const BoardField&, int) override { ++Strikes; }
    void RedrawField(const BoardField&) override {}
    void RedrawTarget(int) override {}
    void RedrawClock() override {}
    void ShowTurn(const std::string& text) override { Turns.push_back(text); }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void ShowDialog(int code) override { Dialogs.push_back(code); }
};

// Countries of the test world.
inline constexpr int Homeland = 1;
inline constexpr int Richland = 2;
inline constexpr int Poorland = 3;
inline constexpr int Farland = 4;

// Catalog ids of the test world.
inline constexpr int CharacterId = 1;
inline constexpr int LeaderId = 21;
inline constexpr int CommandoId = 300;   // the player's fighter: legal, army and urban
inline constexpr int SecretaryId = 301;  // the player's secretary
inline constexpr int JetId = 302;        // the player's fighter plane
inline constexpr int BigPlaneId = 303;
inline constexpr int SmallPlaneId = 304;
// Enemy ids are FirstEnemyId plus the kind's index in EnemyKinds, so 43 is 400, 53 is 410 and 41
// is 416.
inline constexpr int FirstEnemyId = 400;

// Every unit kind (group x 10 + subtype) the computer draws from.
inline constexpr int EnemyKinds[] = {43, 55, 56, 24, 25, 26, 34, 51, 52,
                                     58, 53, 54, 59, 36, 35, 37, 41, 42};

// Returns 0 for a kind that is not in EnemyKinds.
inline int EnemyIdOfKind(int kind) {
    for (int index = 0; index < int(std::size(EnemyKinds)); ++index)
        if (EnemyKinds[index] == kind) return FirstEnemyId + index;
    return 0;
}

// Each test gets a fresh game, view and battle. The battle is built on that game and view.
class CombatWorld : public ::testing::Test {
  protected:
    // Station types are built before anything else, then the countries, the player and the
    // catalog. The player character is added to the company last.
    void SetUp() override {
        BuildStationTypes(*game);
        SetCountry(Homeland, "Homeland", 3, 3, 3, 3, 1);
        SetCountry(Richland, "Richland", 5, 5, 5, 5, 1);
        SetCountry(Poorland, "Poorland", 1, 1, 1, 1, 2);
        SetCountry(Farland, "Farland", 2, 2, 2, 2, 2);
        game->Country(Homeland).Neighbours = {Richland, Poorland};
        game->Country(Richland).Neighbours = {Homeland};
        game->Country(Poorland).Neighbours = {Homeland, Farland};
        game->Country(Farland).Neighbours = {Poorland};
        game->Player.CountryCountField = CountryCount;
        game->Player.Day = 1;
        game->Player.CurrentCountry = Homeland;
        game->Player.FreeCargo = 1000000;
        // A running mission that none of these battles decides by itself.
        game->Player.MissionType = MissionRobBank;
        game->Player.MissionTarget = Farland;
        game->Player.MissionDeadline = 100;

        DefineUnit(CharacterId, GroupHardMercenaries, 6, "Hero", {0, 5, 5, 5, 0});
        DefineUnit(LeaderId, GroupHardMercenaries, 2, "Big Boss", {0, 4, 4, 4, 0});
        DefineUnit(CommandoId, GroupHardMercenaries, 6, "Commando", {0, 5, 5, 5, 0});
        DefineUnit(SecretaryId, GroupHirelings, 1, "Jane", {6, 0, 0, 0, 0});
        DefineUnit(JetId, GroupAirForce, 5, "Jet", {0, 0, 6, 5, 9});
        DefineCargoPlane(*game, BigPlaneId, 50, 500).Strength = {0, 0, 0, 0, 3};
        DefineCargoPlane(*game, SmallPlaneId, 50, 400).Strength = {0, 0, 0, 0, 2};
        game->Entry(BigPlaneId).Name = "Big Plane";
        game->Entry(SmallPlaneId).Name = "Small Plane";
        // The kind's tens digit is the group and its ones digit the subtype (55 is group 5,
        // subtype 5). Each enemy is given strength 1 in four of its five entries, and a Homeland
        // origin.
        for (int kind : EnemyKinds) {
            CatalogRec& enemy = DefineUnit(EnemyIdOfKind(kind), kind / 10, kind % 10,
                                           "Enemy " + std::to_string(kind), {0, 1, 1, 1, 1});
            enemy.Availability = AvailableHeldByEnemy;
            enemy.Origin = Homeland;
        }
        // The player character is added at location 0 with PlayerCharacterMarker. Tests reach it
        // through PlayerCharacterSlot.
        AddCompanyUnit(*game, CharacterId, PlayerCharacterMarker, 0);
        game->Player.PlayerName = "Player";
    }

    // The ratings and level are stored as uint8_t. Patron is always 5.
    void SetCountry(int country, const char* name, int r1, int r2, int r3, int level, int region) {
        CountryRec& rec = game->Country(country);
        rec.Name = name;
        rec.Rating1 = uint8_t(r1);
        rec.Rating2 = uint8_t(r2);
        rec.Rating3 = uint8_t(r3);
        rec.Level = uint8_t(level);
        rec.Region = uint8_t(region);
        rec.Patron = 5;
    }

    // Every unit defined here costs 10000 and weighs 100.
    CatalogRec& DefineUnit(int id, int group, int subtype, const std::string& name,
                           Strengths strength) {
        CatalogRec& entry = DefineEntry(*game, id, group, subtype);
        entry.Name = name;
        entry.Strength = strength;
        entry.Weight = 100;
        entry.Price = 10000;
        return entry;
    }

    // Every unit the computer may field gets the same strength in every combat type but women.
    void SetEnemyStrength(int strength) {
        for (int kind : EnemyKinds) {
            auto& s = game->Entry(EnemyIdOfKind(kind)).Strength;
            for (int type = CombatLegal; type <= CombatAir; ++type) s[type - 1] = uint8_t(strength);
        }
    }

    // A company unit with the given strength in every combat type its entry fights in.
    int Hire(int id, int strength, int location = 0) {
        // Only the nonzero strengths of the new slot are overwritten, so a unit never gains a
        // combat type it had 0 in.
        const int slot = AddCompanyUnit(*game, id, 0, location);
        for (uint8_t& s : game->CompanyUnits[slot].Strength)
            if (s > 0) s = uint8_t(strength);
        return slot;
    }

    void SetCharacterStrength(int type, int strength) {
        // Combat types are 1-based, while the strength array is 0-based.
        game->CompanyUnits[PlayerCharacterSlot].Strength[type - 1] = uint8_t(strength);
    }

    // An enemy group of a kind (11, 21, 31, 41) with one force entry.
    void MakeGroup(int index, int kind, int country, bool aggressive, int unit, int count) {
        // The record is reset first, so nothing from an earlier group stays. Only Members[0] is
        // filled, as {count, group, subtype, 0, unit id}.
        EnemyGroupRec& group = game->EnemyGroups[index];
        group = EnemyGroupRec{};
        group.Kind = uint8_t(kind);
        group.LeaderId = LeaderId;
        group.Country = uint8_t(country);
        group.Flags = aggressive ? 1 : 0;
        group.Active = 1;
        group.Members[0] = {uint8_t(count), uint8_t(game->Entry(unit).Group),
                            uint8_t(game->Entry(unit).Subtype), 0, uint16_t(unit)};
    }

    // Plays turns until the battle is over; returns how many turns were played.
    int RunBattle() {
        // The count includes the turn that ended the battle. A battle still running after 20 turns
        // also returns 20.
        int turns = 0;
        while (turns < 20) {
            ++turns;
            if (PlayTurn(battle) == TurnEnd::BattleOver) break;
        }
        return turns;
    }

    // Writes the field directly without placement rules. Rank is experience / 20, so 30 gives 1.
    void PutComputerUnit(int column, int lane, int id, int strength, int experience = 0) {
        BoardField& field = battle.Board.At(SideComputer, column, lane);
        field.UnitId = uint16_t(id);
        field.Strength = uint8_t(strength);
        field.Experience = int16_t(experience);
        field.Rank = uint8_t(experience / 20);
        field.Owner = SideComputer;
    }

    TestGame game;
    RecordingView view;
    // Members are built in declaration order, so game and view must stay declared before battle,
    // which takes them.
    Battle battle{*game, view};
};

}  // namespace marrowby::testing
