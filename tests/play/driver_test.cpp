/*
 * Tests the driver from outside, by its text protocol and its command line. The protocol tests
 * send lines to one driver and parse the JSON it answers, so ticks and taps of earlier lines shape
 * the later answers. The option tests pass argument lists to read_options and look at the result.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "driver/options.h"
#include "driver/protocol.h"
#include "support/scratch_folder.h"

namespace {

using Json = nlohmann::json;

class Protocol : public testing::Test {
protected:
    // Parsing throws on anything but JSON, so even a bad line must get a proper answer.
    Json ask(const std::string& line) { return Json::parse(drive::answer(driver, line)); }

    // Stands before the driver, which is built with its path and is destroyed first.
    ScratchFolder data;
    drive::Driver driver{{.host = {.data = data.path()}}};
};

TEST_F(Protocol, APathMayNameInstancesSymbolsAndClassesWithGaps) {
    EXPECT_EQ(ask("scene")["scene"], nullptr);
    ask("tick 30");
    EXPECT_EQ(ask("scene")["scene"], "TitleScene");
    // The same button is found by its instance names, by a symbol with a level left out, and by
    // class names.
    for (const std::string path : {"push_pop.push_main.back_btn", "pushPop.back_btn", "Main.Popup.button"}) {
        const Json found = ask("find " + path)["found"];
        ASSERT_EQ(found.size(), 1U) << path;
        EXPECT_EQ(found[0]["path"], "Main.TitleScene.push_pop.push_main.back_btn");
    }
    // Gaps are allowed, but the outer name must come first.
    EXPECT_TRUE(ask("find back_btn.pushPop")["found"].empty());
}

TEST_F(Protocol, OnlyWhatAFingerReachesCanBeTapped) {
    ask("tick 30");
    EXPECT_EQ(ask("find start_btn")["found"][0]["at"], nullptr);
    EXPECT_EQ(ask("tap start_btn")["ok"], false);
    EXPECT_EQ(ask("buttons")["found"].size(), 1U);
    // Drops earlier events, so the tap's sound stands alone.
    ask("events");
    EXPECT_EQ(ask("tap pushPop.back_btn"), Json::parse(R"({"ok": true})"));
    EXPECT_EQ(ask("events")["events"], Json::parse(R"([{"kind": "sound", "symbol": "popOffSound", "volume": 1}])"));
}

TEST_F(Protocol, PicturesAreWrittenAndBadLinesAreAnswered) {
    EXPECT_EQ(ask("play 3")["ms"].size(), 3U);
    EXPECT_EQ(ask("symbols")["symbols"]["Loading"], 18);
    ask("shot " + (data.path() / "shot.png").string());
    ask("sheet " + (data.path() / "sheet.png").string() + " walk1 walk2:3");
    for (const char* file : {"shot.png", "sheet.png"}) EXPECT_THAT(data.read(file), testing::StartsWith("\x89PNG"));

    for (const char* line :
         {"", "dance", "tick", "tick -1", "press 1", "shot /nowhere/x.png", "sheet x.png walk1:999"}) {
        EXPECT_EQ(ask(line)["ok"], false) << line;
    }
}

TEST(DriverOptions, BitmapsAreKeptOnlyInACacheFolderThatIsNamed) {
    const auto cache = [](std::vector<const char*> arguments) {
        // The program's name takes the first place, as in a real argument list.
        arguments.insert(arguments.begin(), "mewcrest-drive");
        return drive::read_options(static_cast<int>(arguments.size()), arguments.data()).value().host.cache;
    };
    EXPECT_EQ(cache({"--cache", "/tmp/kept"}), std::filesystem::path("/tmp/kept"));
    EXPECT_TRUE(cache({}).empty());
}

TEST(DriverOptions, AScaleIsANumberInItsRange) {
    const auto scale = [](const char* value) {
        const std::vector<const char*> arguments{"mewcrest-drive", "--scale", value};
        return drive::read_options(static_cast<int>(arguments.size()), arguments.data()).value().scale;
    };
    EXPECT_EQ(scale("0.05"), 0.05);
    EXPECT_EQ(scale("8"), 8);
    // A nan is false in every ordered comparison, so a check that only rejects values below or
    // above the limits would let it through.
    for (const char* bad : {"nan", "-nan", "inf", "0", "8.5", "two"}) {
        EXPECT_THAT([&] { scale(bad); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("--scale"))) << bad;
    }
}

}  // namespace
