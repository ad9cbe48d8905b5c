/*
 * Fills the game's tables from their files in one pass, then answers a few lookups on them. Plain
 * tables come straight from a `TableFile` reader with the expected counts and value ranges, while
 * those with their own structure go through a `read_` helper that adds checks across rows or
 * tables. Because row counts and cell values are checked here, numbers from one table can index
 * another without a further test. A failed check throws out of the constructor, so no half-filled
 * `Tables` is left.
 */
#include "lib/tables.h"

#include "lib/table_file.h"

namespace mewcrest {
namespace {

constexpr auto exactly = Range::exactly;
constexpr auto at_least = Range::at_least;

// The default range starts at 0, so as a range of values it still refuses negative numbers.
constexpr Range any;
constexpr Range some = at_least(1);
constexpr Range a_cat{1, cat_count};
// 0 is let through as the mark for no cat; real numbers start at 1.
constexpr Range a_cat_or_none{0, cat_count};
constexpr Range a_sum{0, max_money};
constexpr Range each_cat = exactly(cat_count);
constexpr Range each_area = exactly(area_count);
constexpr Range each_food = exactly(food_count);
constexpr Range each_toy = exactly(toy_count);
constexpr Range each_find = exactly(find_count);

constexpr int cat_columns = 18;
constexpr int profile_lines = 3;
constexpr int description_lines = 4;
constexpr int photos_on_a_page = 5;

OneBased<CatMaster> read_cats(const TableFile& file) {
    OneBased<CatMaster> cats;
    for (const OneBased<std::string>& row : file.rows(each_cat, exactly(cat_columns))) {
        // Columns count from 1, as in the file. `rows` has already made sure that there are
        // `cat_columns` of them, so these indexes exist.
        const auto column = [&](int number, Range values = any) { return file.whole(row[number], values); };
        constexpr Range food{1, food_count};
        constexpr Range toy{1, toy_count};
        constexpr Range area{0, area_count};
        // A cat's number must match its row: for the third row two cats are stored, so only 3
        // passes. Lookups such as `nekoMaster[cat]` rely on this.
        cats.push_back({.traits = {.no = column(1, exactly(cats.count() + 1)),
                                   .rea = column(3),
                                   .farstnatuki = column(4),
                                   .natukilimit = column(5, some),
                                   .ittonatuki = column(6),
                                   .aogi = column(7),
                                   .seikaku = row[8],
                                   .kakuritu = column(17, {0, 100}),
                                   .kiteiaogi = column(18)},
                        .name = row[2],
                        .gohan = {column(9, food), column(10, food)},
                        .kiraigohan = {column(11, {0, food_count})},
                        .omotya = {column(12, toy), column(13, toy)},
                        .nawabari = {column(14, area), column(15, area), column(16, area)}});
    }
    return cats;
}

OneBased<CatUnlock> read_unlocks(const TableFile& file) {
    OneBased<CatUnlock> unlocks;
    for (const auto& row : file.rows(some, exactly(2))) {
        unlocks.push_back({.threshold = file.whole(row[1], any), .highest_cat = file.whole(row[2], a_cat)});
    }
    return unlocks;
}

// Turns the table on its side: column n of the first row and column n of the second make one
// entry.
OneBased<DropFactor> read_drop_factors(const TableFile& file) {
    const Grid<std::string> rows = file.rows(exactly(2), some);
    // `rows` checks the width of each row by itself, so the two can still differ. Without this
    // test the loop could read past the end of a shorter second row.
    if (rows[1].count() != rows[2].count()) file.fail("the two rows differ in length");
    OneBased<DropFactor> factors;
    for (int column = 1; column <= rows[1].count(); ++column) {
        factors.push_back({.befriended = file.whole(rows[1][column], any), .factor = file.real(rows[2][column])});
    }
    return factors;
}

// The order of the points in the file is fixed: foods first, then territories, then toys.
RevealSpots read_reveal_spots(const TableFile& file) {
    const Tables::Points spots = file.points(liked_foods + territories + favourite_toys);
    return {.gohan = {spots[1], spots[2]}, .nawabari = {spots[3], spots[4], spots[5]}, .omotya = {spots[6], spots[7]}};
}

/// Rows of cats. A row cannot be empty in the file, so there 0 stands for nobody.
Grid<int> read_cat_lists(const TableFile& file, Range count) {
    Grid<int> lists;
    for (const OneBased<int>& row : file.whole_rows(count, some, a_cat_or_none)) {
        OneBased<int> cats;
        for (const int cat : row) {
            if (cat != 0) cats.push_back(cat);
        }
        // A row of nothing but 0 is stored as an empty list, not skipped, so that the index stays
        // the number of the food or toy.
        lists.push_back(cats);
    }
    return lists;
}

/// The positions of one face, of two faces and so on, as far as the toys' lists need them.
Grid<double> read_face_positions(const TableFile& file, const Grid<int>& faces) {
    // Row n holds the positions for n faces, so the index is the number of cats in a list.
    Grid<double> rows = file.real_rows(some, some);
    for (const OneBased<int>& cats : faces) {
        const int count = cats.count();
        // A list of three cats needs a row 3 with at least three numbers; a longer row will do. An
        // empty list needs no row, and the row count is tested first so that `rows[count]` exists.
        if (count > 0 && (count > rows.count() || rows[count].count() < count)) {
            file.fail("no positions for " + std::to_string(count) + " faces");
        }
    }
    return rows;
}

/// The numbered files `name`1, `name`2 and so on.
Grid<std::string> read_blocks(const platform::Assets& assets, const std::string& name, int count, int lines) {
    // Files are read in the order of their numbers, so block n comes from file n. A file may have
    // more than `lines` lines, and the extra ones are kept.
    Grid<std::string> blocks;
    for (int number = 1; number <= count; ++number) {
        blocks.push_back(TableFile(assets, name + std::to_string(number)).lines(at_least(lines)));
    }
    return blocks;
}

// Only checks that the placeholder is there; the text is returned with it still in place.
std::string read_template(const TableFile& file, const std::string& placeholder) {
    if (file.text().find(placeholder) == std::string::npos) file.fail("no " + placeholder + " to fill in");
    return file.text();
}

}  // namespace

Tables::Tables(const platform::Assets& assets) {
    // The `TableFile` is a temporary that lives to the end of the statement using it. The helpers
    // return values of their own, so nothing refers to it afterwards.
    const auto file = [&](const std::string& name) { return TableFile(assets, name); };

    nekoMaster = read_cats(file("neko_txt"));
    profN = read_blocks(assets, "profN", stranger_profile, profile_lines);
    nekoWord = file("gohan_kotoba").rows(each_cat, each_food);
    natuki_pointArr = file("natuki_point_txt").whole_rows(each_cat, each_food, any);
    sima_omiyagekin = file("simanai_omiyagegaku_txt").whole_rows(each_cat, each_food, a_sum);

    erea_nameArr = file("erea_name_txt").lines(each_area);
    prof = read_blocks(assets, "prof", area_count, profile_lines);
    iconArr = file("icon_iti_txt").points(area_count);
    // 0 is a valid draw here: no area gets a cat.
    hikiArr = file("hiki_txt").whole_lines(some, {0, area_count});
    bunpArr = file("bunp_txt").whole_rows(each_area, some, a_cat);
    neko_timing = read_unlocks(file("neko_timing_txt"));

    monolistArr = file("mono_list_txt").rows(exactly(shop_rows), exactly(shop_items));
    okaneArr = file("okane_txt").whole_rows(exactly(shop_rows), exactly(shop_items), a_sum);
    profG = read_blocks(assets, "profG", food_count, description_lines);
    profO = read_blocks(assets, "profO", toy_count, description_lines);
    esa_kihon = file("esa_kisoti_txt").whole_lines(each_food, any);
    sukiArr = read_cat_lists(file("suki_txt"), each_food);
    kiraiArr = read_cat_lists(file("kirai_txt"), each_food);
    omotya_itiranArr = read_cat_lists(file("omotya_list_txt"), each_toy);
    // Needs `omotya_itiranArr` filled, so it has to come after the line above.
    omotya_kaoitiArr = read_face_positions(file("omotya_nekokao_iti_txt"), omotya_itiranArr);
    kingaku_s_h = read_template(file("kingaku_s_h"), "AAAAAAAA");
    shiyousu_o = read_template(file("shiyousu_o"), "AA");
    shiyousu_y = read_template(file("shiyousu_y"), "AA");

    hiroba_mati = file("hiroba_matizikan_txt").real_lines(each_toy);
    omiyageArr = file("omiyage_list_txt").rows(exactly(2), each_find);
    omiyagegakuArr = file("omiyagegaku_txt").whole_rows(each_cat, each_find, a_sum);
    otosimono_hosei = read_drop_factors(file("otosimono_hosei_txt"));
    omiyagebasyoArr = file("omiyage_basyo_txt").points(floor_spots);

    gohan_word_itiArr = file("gohan_word_iti").points(food_count);
    basyoArr = file("basyo_txt").points(photos_on_a_page + 2);
    wakuArr = file("waku_basyo_txt").points(photos_on_a_page);
    tourokuArr = file("touroku_basyo_txt").points(photos_on_a_page);
    syousai_iti_direct = read_reveal_spots(file("syousai_iti_direct_txt"));
    situmonArr = file("situmon_naiyou").lines(at_least(help_questions));

    syousai_iti = read_reveal_spots(file("syousai_iti_txt"));
    otosimono = file("otosimono_txt").whole_lines(exactly(owner_count), a_cat);
    hiroba_deruka = file("hiroba_deruka_txt").whole_lines(exactly(coin_count), {0, 1});
    omoty_kuru = file("omoty_kuru_txt").whole_rows(each_toy, exactly(call_list_length), a_cat_or_none);

    soubiNameArr = file("soubiName_txt").lines(any);
    bunpReaArr = file("bunp_rea_txt").rows(any, any);
    bunpgekiReaArr = file("bunp_geki_rea_txt").rows(any, any);
}

// Searches from the last slot down, so a toy that is listed in both slots counts as the higher
// one. `cat` must be a valid cat number.
int Tables::favourite_slot(int cat, int toy) const {
    for (int slot = favourite_toys; slot >= 1; --slot) {
        if (nekoMaster[cat].omotya[slot] == toy) return slot;
    }
    return 0;
}

// Only an exact match counts, with no rounding to a neighbour: with entries for 5 and 10, a count
// of 7 gives no factor. The loop runs to the end, so the last of several entries for the same
// count wins.
std::optional<double> Tables::drop_factor(int befriended) const {
    std::optional<double> factor;
    for (const DropFactor& entry : otosimono_hosei) {
        if (entry.befriended == befriended) factor = entry.factor;
    }
    return factor;
}

}  // namespace mewcrest
