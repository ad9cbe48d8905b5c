#pragma once

/// How many of everything the island has. All of it is numbered from 1, and 0 stands for none.
namespace mewcrest {

inline constexpr int cat_count = 21;
inline constexpr int area_count = 7;
inline constexpr int food_count = 14;
inline constexpr int toy_count = 14;

/// The stock, price and name tables have a row of foods and a row of toys.
inline constexpr int food_row = 1;
inline constexpr int toy_row = 2;
inline constexpr int shop_rows = 2;
inline constexpr int shop_items = 14;
static_assert(shop_items == food_count && shop_items == toy_count);

/// Finds lie on the plaza floor. The first kinds are things that cats drop, the rest are gifts.
inline constexpr int find_count = 15;
inline constexpr int dropped_kinds = 3;

/// What there is to discover about each cat.
inline constexpr int liked_foods = 2;
inline constexpr int territories = 3;
inline constexpr int favourite_toys = 2;

/// The lengths of the lists that are dealt round and round.
inline constexpr int coin_count = 10;
inline constexpr int call_list_length = 10;
inline constexpr int owner_count = 35;

inline constexpr int floor_spots = 6;
inline constexpr int max_visitors = 8;
inline constexpr int max_placed_toys = 3;
inline constexpr int max_photos = 15;
inline constexpr int help_questions = 10;
inline constexpr int max_encounters = 999;
inline constexpr int max_money = 99'999'999;

}  // namespace mewcrest
