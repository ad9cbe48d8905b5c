#pragma once

#include "play/plaza_visit.h"

namespace bench {

/// How long each benchmark plays: a full run, or a short one that only shows that everything works.
struct Length {
    int frames = 480;
    int ticks = 4800;
    int openings = 5;
    int scene_changes = 200;
    int launches = 5;
    /// Rounds of the player's changes of scene, each on a new game: three give a worst and a mean.
    int laps = 3;
    /// The window's scale in the changes of scene. A quick run paints them at the phone's own size: the frames painted
    /// whole at 1280×1920 would make it take three times as long.
    double change_scale = 2;
};
const Length& length();
void set_quick();

/// Each benchmark leaves a shot of its last frame in `folder`, so that a change to the painter can be shown to draw
/// the same pixels as before.
void set_shots(std::filesystem::path folder);
void leave_shot(drive::Driver& driver, std::string_view name);
/// Each frame that a benchmark draws adds a line to `file`: a fingerprint of the window's pixels, which must stay the
/// same when only the painter changed.
void set_pixel_log(const std::filesystem::path& file);
void log_pixels(const drive::Driver& driver, std::string_view name);

/// Where the games keep large bitmaps (`--bitmap-cache`): nowhere, in a scratch folder that is empty when the run
/// starts, or in one that a first pass of the same benchmarks, untimed, has filled.
enum class BitmapCache { none, cold, warm };
/// Throws for a name that is none of them.
void set_bitmap_cache(std::string_view kind);
BitmapCache bitmap_cache();
/// The scratch folder that the games keep their bitmaps in; empty with `BitmapCache::none`.
const std::filesystem::path& cache_folder();

/// A 640×960 phone drawn at scale 2, that is 1280×1920 pixels, keeping its bitmaps as `--bitmap-cache` says.
drive::Options big_screen();

/// Makes `record` that of a player past the tutorial, last here at `now`, whom the busy plaza below awaits.
void set_busy_plaza(mewcrest::SaveRecord& record, double now);

/// The plaza with all eight visitors awake on the lawn, three toys out and every floor spot taken.
class BusyPlaza : public PlazaVisit {
public:
    BusyPlaza();
    /// Walks in again, on a new game that has drawn nothing yet.
    void arrive_busy();
};

/// Restarts, and walks into an island area where a cat that the player has met sits, until the greeting is over.
void visit_cat(Player& player);

/// A player in an island area with a cat that it has met, the cat's favourite food out, and the fan in hand.
class Fanning : public Player {
public:
    Fanning();
    /// Walks in again, on a new game that has drawn nothing yet.
    void arrive_fanning();
    /// One frame, with a stroke of the fan every few frames.
    void frame();
    /// The cat has reached the dish: the fanning is over.
    bool cat_eats() { return sees("gohan_ks") || sees("gohan_tabeta"); }

private:
    int frame_ = 0;
};

}  // namespace bench
