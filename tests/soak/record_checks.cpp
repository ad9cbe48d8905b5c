/*
 * Checks a saved game in two ways: `faults_on_disk` tests the record in a folder against itself
 * and its photo files, and the two `lost_by_` functions compare a record from before the game
 * ended with one from after. A `Checklist` gathers a sentence for each rule that fails, so one
 * call can report several faults, and an empty list means that the rules held. `belongings` builds
 * a record of the running game to compare, without saving it.
 */
#include "soak/record_checks.h"

#include <nlohmann/json.hpp>
#include <set>

#include "stage/container.h"
#include "system/save_json.h"

using namespace mewcrest;

namespace {

template <typename List>
bool packed(const List& list) {
    // Loops over the list stop at `end()`, so an entry beyond it would go unnoticed by them. The
    // slots from there to the end of the array must therefore hold number 0.
    return std::all_of(list.end(), list.slots().end(), [](const auto& slot) { return slot.no == 0; });
}

template <typename List>
bool packed_without_repeats(const List& list) {
    std::set<int> seen;
    // `insert` tells in `second` whether the number was new, so the numbers 3, 5, 3 fail at the
    // third entry.
    return packed(list) && std::ranges::all_of(list, [&](const auto& entry) { return seen.insert(entry.no).second; });
}

struct Checklist {
    Faults faults;

    void require(bool holds, const std::string& fault) {
        if (!holds) faults.push_back(fault);
    }
};

std::string called(const CatRecord& cat) {
    return "cat " + std::to_string(cat.no);
}

void check_cat(Checklist& list, const SaveRecord& record, const CatRecord& cat, const ScratchFolder& folder) {
    // This holds both ways: a friend must have been met and be fully fond, and a cat that is both
    // must be a friend.
    list.require(cat.hazimete == (cat.deai && cat.fully_fond()), called(cat) + "'s friendship and fondness disagree");
    list.require(!cat.name.empty(), called(cat) + " has no name");
    list.require(packed_without_repeats(cat.syasin), called(cat) + "'s photo slots are not packed");
    for (const PhotoSlot& photo : cat.syasin) {
        const std::string file = "neko_" + std::to_string(cat.no) + "_" + std::to_string(photo.no) + ".png";
        list.require(std::filesystem::exists(folder.path() / file), file + " is counted but missing");
    }
    // Without this, some toy might never come on sale.
    const int toy = cat.omotya[1].no;
    list.require(!cat.hazimete || cat.no == 1 || record.nyuka[toy_row][toy] == 1 || record.konkai_nyuka == toy,
                 called(cat) + " is a friend but brought no toy");
}

}  // namespace

Faults faults_on_disk(const ScratchFolder& folder) {
    SaveRecord record;
    try {
        record = read_record(nlohmann::json::parse(folder.read("mewcrest.json")));
    } catch (const std::exception& error) {
        // Without a record there is nothing further to check, so this one fault is the whole
        // answer.
        return {std::string("the record does not load: ") + error.what()};
    }

    Checklist list;
    list.require(record.natukineko == std::ranges::count_if(record.neko, &CatRecord::hazimete),
                 "the befriended count does not match the cats");
    for (const CatRecord& cat : record.neko) check_cat(list, record, cat, folder);
    list.require(packed(record.omiyage_kioku), "the floor is not packed");
    list.require(packed_without_repeats(record.deruArr), "the roster is not packed");
    list.require(packed_without_repeats(record.setti_omotya), "the toy slots are not packed");
    for (const PlacedToy& toy : record.setti_omotya) {
        list.require(record.mono[toy_row][toy.no] == 1, "toy " + std::to_string(toy.no) + " is out but not owned");
    }
    return list.faults;
}

SaveRecord belongings(Player& player) {
    const Pro& pro = player.pro();
    SaveRecord record = pro.so.data;
    // Assigning through the base class replaces the `Progress` part alone. The other fields keep
    // what `so.data` holds, but for those set next.
    static_cast<Progress&>(record) = static_cast<const Progress&>(pro);
    record.konkai_nyuka = pro.konkai_nyuka;
    record.setti_omotya = pro.setti_omotya;
    // The toys stand where they were put down or dragged to, which the game state learns only when it is saved. A cat
    // that has got into a toy hides it, and the toy keeps its place meanwhile.
    for (const stage::Node* shown : player->find("move_erea")) {
        const auto* lawn = dynamic_cast<const stage::Container*>(shown);
        if (lawn == nullptr) continue;
        for (PlacedToy& toy : record.setti_omotya) {
            if (const stage::Node* out = lawn->find("omotya_" + std::to_string(toy.no))) {
                toy.x = out->x;
                toy.y = out->y;
            }
        }
    }
    return record;
}

Faults lost_by_closing(const SaveRecord& before, const SaveRecord& after) {
    const nlohmann::json had = write_record(before);
    const nlohmann::json has = write_record(after);
    Checklist list;
    for (const char* key :
         {"okane", "natukineko", "esaNum", "neko", "nekoWord_now", "mono", "nyuka", "newkesu", "konkai_nyuka",
          "setti_omotya", "tutEnd", "kiraiFlag", "omiyage_dasita", "reviewPop", "imamadeCnt", "soundNg", "pushNg"}) {
        // `diff` gives a list of patch steps, empty when both sides are equal. A key that is
        // absent counts as null, so one absent from both records passes.
        const auto change = nlohmann::json::diff(had.value(key, nlohmann::json()), has.value(key, nlohmann::json()));
        list.require(change.empty(), std::string("closing changed ") + key + ": " + change.dump());
    }
    // More may have been dropped meanwhile, and visitors whose stay is over go home.
    const Floor& floor = before.omiyage_kioku;
    const auto same = [](const FloorItem& a, const FloorItem& b) { return a.no == b.no && a.syurui == b.syurui; };
    // Compares as many items as there were before, position by position: A, B followed by A, B, C
    // passes, but B, A fails.
    list.require(std::equal(floor.begin(), floor.end(), after.omiyage_kioku.begin(), same),
                 "closing lost something on the floor");
    for (const Visitor& visitor : before.deruArr) {
        list.require(visitor.flag || after.deruArr.contains(visitor.no), "closing lost a visitor that was never seen");
    }
    return list.faults;
}

Faults lost_by_killing(const SaveRecord& before, const SaveRecord& after) {
    Checklist list;
    for (const CatRecord& had : before.neko) {
        const CatRecord& has = after.neko[had.no];
        // A change in either direction is a fault, a gain as well as a loss.
        list.require(has.deai == had.deai && has.natsuki == had.natsuki, "a kill set back " + called(had));
        list.require(has.syasin.count() == had.syasin.count(), "a kill lost a photo of " + called(had));
    }
    return list.faults;
}
