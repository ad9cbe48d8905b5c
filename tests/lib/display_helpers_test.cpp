/*
 * Exercises four small display aids on stages built from inline JSON: sorting by depth, filling
 * text templates, outlining text and caching pictures. Each test loads its own layout and inspects
 * the resulting children, text or bounds.
 */
#include "common/border_text.h"
#include "common/text_replace.h"
#include "lib/bitmap_data_master.h"
#include "lib/utility.h"
#include "stage/stage_fixture.h"

namespace {

using DisplayHelpers = StageTest;

TEST_F(DisplayHelpers, TheDepthSortLeavesUnlistedChildrenWhereTheyAre) {
    stage::Clip& layer = show(R"({"it": {"children": [
        {"name": "low", "y": 300}, {"name": "sign"}, {"name": "high", "y": 100}, {"name": "middle", "y": 200},
        {"name": "gone"}, {"name": "roof"}]}})");
    std::vector<stage::NodePtr> listed;
    for (const char* name : {"gone", "low", "high", "middle"}) listed.push_back(layer.child(name).shared_from_this());
    listed.front()->remove();
    // The listed children share out the slots they already held, lowest y first. Low, high and
    // middle held slots 0, 2 and 3, so sign and roof do not move. The removed child is still in
    // the list and must be neither sorted nor put back.
    mewcrest::Utility::sortY(listed, layer);

    std::vector<std::string> order;
    for (const stage::NodePtr& child : layer.children()) order.push_back(child->name);
    EXPECT_THAT(order, testing::ElementsAre("high", "sign", "middle", "low", "roof"));
}

TEST_F(DisplayHelpers, ATemplateStartsAfreshAndFillsOnlyFirstOccurrences) {
    auto& field = show(R"({"it": {"children": [{"name": "line", "html": "<b>AA</b> BB AA", "area": [300, 40]}]}})")
                      .child<stage::TextField>("line");
    const mewcrest::TextReplace line(field);
    line.replace({{"AA", "one"}, {"BB", "two"}});
    // The template is the text found at construction, so the second call undoes the first: BB
    // returns, and the later AA is never filled.
    line.replace({{"AA", "three"}});
    EXPECT_EQ(field.text(), "three BB AA");
}

TEST_F(DisplayHelpers, OutlinedTextStandsOverEightShiftedCopies) {
    stage::Stage& stage =
        load(R"({"it": {"children": [{"name": "txt", "text": "", "area": [90, 40], "x": 5}]}, "bare": {}})");
    mewcrest::BorderText text(stage, stage.library().symbol("it"));
    text._set(2, 0xFF0000FF);
    text._wirte("ねこ");
    ASSERT_EQ(text.child_count(), 9);
    // The original field must come last among the children, as later ones are drawn over earlier
    // ones.
    EXPECT_EQ(text.children().back()->name, "txt");
    // The field covers x 5 to 95 and y 0 to 40. Copies shifted by 2 each way widen that to 3 to 97
    // and -2 to 42.
    EXPECT_EQ(text.local_bounds(), (stage::Rect{3, -2, 94, 44}));
    for (const auto& field : text.children()) EXPECT_EQ(dynamic_cast<stage::TextField&>(*field).text(), "ねこ");
    // A symbol without a txt child is refused at construction.
    EXPECT_THROW(mewcrest::BorderText(stage, stage.library().symbol("bare")), std::logic_error);
}

TEST_F(DisplayHelpers, EachSmallPictureIsMadeOnceAndEachKindHasItsOwn) {
    stage::Stage& stage = load(R"({"neko_7": {"children": [{"box": [10, 10], "fill": "#FF0000"}]},
                                  "neko_big_7": {"children": [{"box": [40, 40], "fill": "#FF0000"}]}})");
    mewcrest::BitmapDataMaster pictures(stage.library());
    const auto small = pictures.getNekoBitMapData(7);
    EXPECT_EQ(pictures.getNekoBitMapData(7), small);
    // Both kinds use number 7, so a cache keyed by number alone would return the wrong size.
    EXPECT_NE(pictures.getNekoBitMapDataBig(7), small);
    EXPECT_THAT([&] { pictures.getNekoBitMapData(8); },
                testing::ThrowsMessage<platform::AssetError>(testing::HasSubstr("neko_8")));
}

}  // namespace
