#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "host/storage/disk_assets.h"
#include "lib/pro.h"
#include "lib/world_time.h"
#include "support/dice.h"
#include "support/memory_storage.h"

namespace mewcrest {

/// The game's own assets, with some tables replaced.
struct EditedAssets : host::DiskAssets {
    EditedAssets() : DiskAssets(MEWCREST_SOURCE_DIR "/assets") {}

    void replace(const std::string& table, const std::string& text) { edits["tables/" + table + ".txt"] = text; }
    std::string read(std::string_view path) const override {
        const auto edit = edits.find(std::string(path));
        return edit == edits.end() ? DiskAssets::read(path) : edit->second;
    }

    std::map<std::string, std::string> edits;
};

struct StoppedClock : platform::Clock {
    double now() const override { return time; }
    double counter() const override { return 0; }
    platform::Date today() const override { return date; }

    double time = 1.7e12;
    platform::Date date{2023, 11, 14};
};

inline std::string repeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text;
}

/// A game that has just been started for the first time.
class World : public testing::Test {
protected:
    World() { start(); }

    /// Kills the game, and starts it again from what was flushed.
    void start() {
        pro.reset();
        so = std::make_unique<SaveStore>(stores, "mewcrest");
        pro = std::make_unique<Pro>(*so, assets, clock, dice, 960);
        pro->create_record_if_new();
        pro->_data_base();
    }
    /// Saves, and starts again with another text for `table`.
    void retune(const std::string& table, const std::string& text) {
        pro->write_back();
        assets.replace(table, text);
        start();
    }

    /// Ends the tutorial with cats 1 to `count` befriended.
    void befriend(int count) {
        for (int no = 1; no <= count; ++no) {
            CatRecord& cat = pro->neko[no];
            cat.deai = cat.hazimete = true;
            cat.natsuki = cat.natukilimit;
        }
        pro->natukineko = count;
        pro->finish_tutorial();
    }
    /// Leaves `count` gifts on the floor and nothing else.
    void set_floor(int count) {
        while (!pro->omiyage_kioku.empty()) pro->omiyage_kioku.remove_at(1);
        for (int i = 0; i < count; ++i) pro->omiyage_kioku.add(21, 15, FindType::gift);
    }
    /// Places a toy whose wait ends in `minutes` and that calls `cat` first.
    void place_toy(int toy, int cat, double minutes) {
        ASSERT_TRUE(pro->place_toy(toy, 1, {250, 400}));
        pro->setti_omotya[pro->setti_omotya.count()].time += (minutes - pro->tables.hiroba_mati[toy]) * minute_ms;
        pro->omotya_yobi[toy].entries[1] = cat;
    }

    EditedAssets assets;
    support::MemoryStores stores;
    nlohmann::json& file = stores.stored;
    StoppedClock clock;
    support::Dice dice;
    std::unique_ptr<SaveStore> so;
    std::unique_ptr<Pro> pro;
};

/// The `no` of each entry in use.
std::vector<int> numbers(const auto& list) {
    std::vector<int> found;
    for (const auto& entry : list) found.push_back(entry.no);
    return found;
}

}  // namespace mewcrest
