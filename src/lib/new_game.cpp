/*
 * Fills a save record from the tables. new_game builds the whole starting record, while
 * apply_tables also runs at each load, so it must leave the player's progress alone.
 */
#include "lib/new_game.h"

#include "lib/chance.h"

namespace mewcrest {
namespace {

void set_numbers(OneBased<Reveal>& reveals, const OneBased<int>& numbers) {
    // Writes just the number, so an entry already found out stays so. `numbers` needs at least as
    // many entries as `reveals`.
    for (int i = 1; i <= reveals.count(); ++i) reveals[i].no = numbers[i];
}

template <typename Placed>
void set_positions(OneBased<Placed>& entries, const Tables::Points& spots) {
    for (int i = 1; i <= entries.count(); ++i) {
        entries[i].x = spots[i].x;
        entries[i].y = spots[i].y;
    }
}

}  // namespace

SaveRecord new_game(const Tables& tables, platform::Random& random) {
    SaveRecord record;
    record.ini = true;
    apply_tables(tables, record);
    for (CatRecord& cat : record.neko) {
        set_positions(cat.gohan, tables.syousai_iti.gohan);
        set_positions(cat.nawabari, tables.syousai_iti.nawabari);
        set_positions(cat.omotya, tables.syousai_iti.omotya);
    }

    record.nyuka[food_row] = OneBased<int>::filled(food_count, 1);
    record.nyuka[toy_row][1] = 1;

    record.deru_denai.entries = shuffle1(random, tables.hiroba_deruka);
    record.otosimonoArr.entries = shuffle1(random, tables.otosimono);
    // Call lists start in table order; advance shuffles one when its first lap ends.
    for (int toy = 1; toy <= toy_count; ++toy) record.omotya_yobi[toy].entries = tables.omoty_kuru[toy];
    return record;
}

void apply_tables(const Tables& tables, SaveRecord& record) {
    for (const CatMaster& master : tables.nekoMaster) {
        CatRecord& cat = record.neko[master.traits.no];
        // The cast limits the assignment to the CatTraits part; what CatRecord itself adds, such
        // as fondness, survives.
        static_cast<CatTraits&>(cat) = master.traits;
        set_numbers(cat.gohan, master.gohan);
        set_numbers(cat.kiraigohan, master.kiraigohan);
        set_numbers(cat.nawabari, master.nawabari);
        set_numbers(cat.omotya, master.omotya);
    }
    // Covers the slots themselves, so an empty one has its place ready for the next item.
    set_positions(record.omiyage_kioku.slots(), tables.omiyagebasyoArr);
}

}  // namespace mewcrest
