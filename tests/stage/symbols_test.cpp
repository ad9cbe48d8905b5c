/*
 * Loads small JSON symbol libraries into a headless stage and checks the clips made from them.
 * load() writes the text to a scratch asset folder and starts a host on it; show() also puts the
 * symbol "it" on the display. Bad input is checked by the message of the AssetError it raises. The
 * last test checks how a text field reads markup and wraps lines.
 */
#include "stage/stage_fixture.h"
#include "stage/text_field.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Symbols = StageTest;

TEST_F(Symbols, FamiliesTemplatesAndValuesAreWorkedOutWhenAskedFor) {
    stage::Library& library = load(R"({
        "values": {"coats": {"1": {"legs": 4}, "2": {"legs": 2, "hat": true}}, "reach": "{size * 10}"},
        "rig": {"template": true, "params": {"size": 1}, "frames": "{coats[cat].legs + 1}", "children": [
            {"repeat": {"i": [1, "{coats[cat].legs}"]}, "name": "leg{i}", "x": "{i == 2 ? reach : -(1 + 2) * i}"},
            {"if": "{coats[cat].hat}", "name": "hat"}]},
        "walk{cat}": {"for": {"cat": [1, 3]}, "like": "rig", "with": {"size": "{cat + 1}"}},
        "walk3": {"frames": 7}})")
                                  .library();
    EXPECT_THAT(library.names(), testing::ElementsAre("walk1", "walk2", "walk3"));
    // Cat 1 has 4 legs, so there are 4 + 1 = 5 frames. Its size is 1 + 1 = 2, so reach is 20,
    // which only leg 2 takes; leg 4 lies at -(1 + 2) * 4 = -12.
    const stage::ClipPtr first = library.create("walk1");
    EXPECT_EQ(first->frame_count(), 5);
    EXPECT_EQ(first->child("leg2").x, 20);
    EXPECT_EQ(first->child("leg4").x, -12);
    // Coat 1 has no "hat" entry, and the missing value counts as false.
    EXPECT_EQ(first->find("hat"), nullptr);
    EXPECT_NE(library.create("walk2")->find("hat"), nullptr);
    // The family covers cat 3 too, for which there is no coat, but the symbol written out by name
    // wins.
    EXPECT_EQ(library.symbol("walk3")->frames, 7);
}

TEST_F(Symbols, AFaultNamesTheFileTheSymbolAndTheThing) {
    // Each pair is the body of "it" and a word that the message must contain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"children": [{"symbol": "nowhere"}]})", "nowhere"},
        {R"({"children": [{"box": [1, 1], "colour": "#000000"}]})", "colour"},
        {R"({"children": [{"box": [1, 1], "fill": "red"}]})", "red"},
        {R"({"children": [{"x": "{unknown}"}]})", "unknown"},
        {R"({"children": [{"x": "{1 +}"}]})", "1 +"},
        {R"({"params": {"a": "{a}"}, "frames": "{a}"})", "itself"},
        {R"({"children": [{"symbol": "it"}]})", "itself"},
    };
    for (const auto& [symbol, culprit] : cases) {
        const std::string library = R"({"it": )" + symbol + "}";
        EXPECT_THAT([&] { show(library); }, ThrowsMessage<platform::AssetError>(AllOf(
                                                HasSubstr("test.json"), HasSubstr("\"it\""), HasSubstr(culprit))));
    }
    EXPECT_THAT([&] { load("{"); }, ThrowsMessage<platform::AssetError>(HasSubstr("test.json")));
    EXPECT_THAT([&] { show(R"({"it": {}})").child("tail"); }, ThrowsMessage<platform::AssetError>(HasSubstr("tail")));
    EXPECT_THAT([&] { show(R"({"it": {"children": [{"art": "cat"}]}})").width(); },
                ThrowsMessage<platform::AssetError>(HasSubstr("art/cat.svg")));
}

TEST_F(Symbols, ABoundClassIsMadeInsideOtherSymbolsToo) {
    struct Special : stage::Clip {
        using Clip::Clip;
    };
    stage::Stage& stage =
        load(R"({"it": {"children": [{"name": "inner", "symbol": "plain"}]}, "plain": {"class": "Special"}})");
    stage.library().bind<Special>("Special");
    EXPECT_NO_THROW(stage.library().create("it")->child<Special>("inner"));
}

TEST_F(Symbols, TextWrapsJapaneseAndKeepsMarkupApartFromWords) {
    auto& field =
        show(R"({"it": {"children": [{"name": "line", "text": "", "area": [100, 50], "size": 20, "leading": 0}]}})")
            .child<stage::TextField>("line");
    field.set_html("<font color='#FF0000'>ねこ</font>&lt;<br><b>いぬ</b>");
    EXPECT_EQ(field.text(), "ねこ<\nいぬ");
    field.set_text("<b>&amp;");
    EXPECT_EQ(field.text(), "<b>&amp;");
    // Five characters of size 20 fill the width of 100, and two lines of 20 fit in the height of
    // 50. An eleventh character needs a third line, and 60 is too high.
    field.set_text("あいうえおかきくけこ");
    EXPECT_FALSE(field.overflows());
    field.set_text("あいうえおかきくけこさ");
    EXPECT_TRUE(field.overflows());
}

}  // namespace
