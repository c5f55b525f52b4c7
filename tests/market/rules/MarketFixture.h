// A small world for the market tests: the real countries, categories and station types, an empty
// catalog the tests fill by hand, and the company standing in Portugal.
#pragma once

#include <gtest/gtest.h>

#include "state/TestServices.h"

namespace marrowby::testing {

// Countries and their levels.
inline constexpr int Belize = 33;    // level 1
inline constexpr int Bulgaria = 16;  // level 2
inline constexpr int Portugal = 12;  // level 3
inline constexpr int Finland = 3;    // level 4
inline constexpr int France = 5;     // level 5
inline constexpr int Spain = 11;     // level 4

class MarketFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCategoryTable(*game);
        BuildCountryTable(*game);
        BuildStationTypes(*game);
        ClearGameTables(*game);
        ResetPlayerPrefix(*game);
        game->Player.CurrentCountry = Portugal;
        game->Player.MissionType = MissionMakeProfit;
        game->Player.MissionDeadline = 999;
    }

    // A hand-made good with a weight and a base price, made in `origin`.
    CatalogRec& Good(int id, int group, int subtype, int rank, int origin, int32_t price,
                     int32_t kg = 100) {
        CatalogRec& entry = DefineEntry(*game, id, group, subtype, rank);
        entry.Origin = static_cast<uint8_t>(origin);
        entry.Price = price;
        entry.Weight = kg;
        entry.Name = "Item " + std::to_string(id);
        return entry;
    }

    // A unique person standing in `country`.
    CatalogRec& Person(int id, int group, int subtype, int country, int32_t price) {
        CatalogRec& person = Good(id, group, subtype, 1, country, price, 80);
        person.Unique = 1;
        return person;
    }

    TestGame game;
};

}  // namespace marrowby::testing
