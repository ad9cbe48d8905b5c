#pragma once

#include "play/player.h"

// The steps of an island visit, played by touch. Each begins where the one before it ends.

/// Restarts as a player past the tutorial for whom `cat` (0 for none) sits in `area`, with any further `change` to
/// the record, and walks in from the title.
void arrive(Player& player, int area, int cat, const std::function<void(mewcrest::SaveRecord&)>& change = {});
/// From the map into an area.
void enter_area(Player& player, int area);
/// Waits until the greeting has come and closed.
void hear_greeting(Player& player);

/// Waits for the registration popup and gives the cat a name from the keyboard's first screen, or keeps its own.
void name_the_cat(Player& player, std::string_view name = "");

void open_food_shop(Player& player);
/// Opens a food's buy dialog, scrolling down to it if need be.
void choose_food(Player& player, int food);
/// Does both, buys the food and waits for the shop to go.
void set_out_food(Player& player, int food);
/// Fans steadily until `done`.
void fan_until(Player& player, const std::function<bool()>& done, std::string_view what);
void fan_until_it_eats(Player& player);
/// Closes the meal's result, and then the befriended popup.
void close_result(Player& player);
void celebrate(Player& player);
/// Goes back to the map, which the way out allows once the greeting is over.
void leave_island(Player& player);
/// Waits until the cat has left, and goes back to the map.
void leave_after_cat(Player& player);

/// Reads the tutorial's panel from the page it opens on to the one that closes it. Returns the first of them.
int read_tutorial(Player& player);

/// The tutorial, in the stretches between its checkpoints.
enum class TutorialStretch { map_pages, discovery, first_food, first_meal, farewell, last_words };
void play_tutorial_stretch(Player& player, TutorialStretch stretch);
/// Plays from the start of a stretch to the end of the tutorial.
void play_tutorial(Player& player, TutorialStretch from = TutorialStretch::map_pages);
