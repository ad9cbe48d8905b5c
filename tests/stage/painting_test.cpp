/*
 * Paints small stages described in JSON and checks the pixels, the areas repainted and how many
 * bitmaps were painted. The tests take draw lists from the stage and hand them to the painter
 * itself, to a `FigureCache` or to a `Screen`. Where work is to be saved, a `CountingPainter`
 * stands in front of the real painter and counts, and a fresh screen or a second run without the
 * shortcut supplies the pixels that must come out. The last group keeps bitmaps in a scratch
 * folder and looks at what a new start still has to paint.
 */
#include <atomic>
#include <sstream>
#include <thread>

#include "host/paint/figure_cache.h"
#include "host/paint/screen.h"
#include "stage/stage_fixture.h"

namespace {

class Painting : public StageTest {
protected:
    // In stage units. A screen resized to it at scale 2 has 200 × 200 pixels, and the stage's
    // point (50, 20) is its pixel (100, 40).
    static constexpr stage::Rect area{0, 0, 100, 100};

    // The colour comes as 0xAARRGGBB. `at` throws beyond the end of the picture, but an `x` past
    // the width lands in a later row, so coordinates must be in pixels of this image.
    static std::uint32_t pixel(const platform::Image& image, int x, int y) {
        return image.pixels.at(y * image.size.width + x);
    }
};

TEST_F(Painting, APartKeepsItsEdgesAtAnyScale) {
    assets.write("art/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <rect id="tile" x="-20" y="-20" width="40" height="40" rx="1"/></svg>)");
    stage::Clip& clip = show(R"({"it": {"children": [{"name": "tile", "art": "sheet#tile", "x": 50, "y": 50}]}})");
    for (const double scale : {0.33, 0.47, 0.61, 0.8, 1.17}) {
        clip.child("tile").scale_x = clip.child("tile").scale_y = scale;
        // Adds up how much of each pixel is covered, which gives the tile's area, and its root is
        // the side. At scale 0.33 the side is 40 × 0.33 = 13.2 and the ink about 174. Losing a
        // single row of pixels there would take some 0.5 off the root, more than the tolerance.
        double ink = 0;
        for (const std::uint32_t colour : host->stage.render(clip, area).pixels) ink += (colour >> 24U) / 255.0;
        EXPECT_NEAR(std::sqrt(ink), 40 * scale, 0.3) << scale;
    }
}

TEST_F(Painting, APartIsStyledAndFreedOfItsSheet) {
    assets.write("art/dots.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="dot" r="10"/></svg>)");
    assets.write("art/sheet.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900">
        <g id="pair" transform="translate(500 500)">
          <use href="dots.svg#dot" class="fur" fill="red"/>
          <g transform="scale(2)"><rect x="-20" y="-5" width="10" height="10" opacity=".5"/></g>
        </g>
        <rect id="other" width="900" height="900"/></svg>)svg");
    stage::Clip& clip = show(R"({"it": {"children": [
        {"art": "sheet#pair", "x": 50, "y": 50, "style": {".fur": {"fill": "#00FF00"}}}]}})");
    const platform::Image image = host->stage.render(clip, area);
    // The centre of the dot: the style given for the class wins over the red that the drawing
    // itself sets.
    EXPECT_EQ(pixel(image, 50, 50), 0xFF00FF00U);
    // The rectangle's doubled corners are at -40 and -20 across, which the part's place at 50
    // turns into 10 and 30. The group's own shift by 500 must not count, or nothing would be here.
    // Half opacity gives an alpha of about 128.
    EXPECT_NEAR(pixel(image, 12, 50) >> 24U, 128, 1);
    EXPECT_EQ(pixel(image, 90, 90), 0U);
    // From the rectangle's left edge at -40 to the dot's right edge at 10.
    EXPECT_NEAR(clip.width(), 50, 3);
}

TEST_F(Painting, APictureSurvivesPngAndDamageGivesNothing) {
    stage::Clip& clip = show(R"({"it": {"children": [{"box": [50, 50], "fill": "#C86400", "brightness": -0.5}]}})");
    const platform::Image image = host->stage.render(clip, area);
    // The fill's red is 0xC8, which is 200, and a brightness of -0.5 halves it.
    EXPECT_NEAR((pixel(image, 10, 10) >> 16U) & 0xFFU, 100, 1);

    const platform::Bytes png = host->painter.encode_png(image);
    std::optional<platform::Image> decoded;
    // The result is handed over by a later tick and not within this call, hence the check that
    // there is none yet.
    const stage::Handle decoding = host->stage.decode(png, [&](auto result) { decoded = std::move(result); });
    EXPECT_FALSE(decoded);
    tick();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, image.pixels);
    // A picture cut off 40 bytes before its end and three bytes that are no picture both give an
    // empty result rather than an exception.
    EXPECT_FALSE(host->painter.decode_png({png.begin(), png.end() - 40}));
    EXPECT_FALSE(host->painter.decode_png({1, 2, 3}));
}

TEST_F(Painting, DrawingsReadOnOtherThreadsAsTheirSymbolIsReadMeasureAsAnyOtherAndABrokenOneIsToldWhenAskedFor) {
    // Many parts of one sheet, each measured by recording it, and a sheet that can't be read.
    std::ostringstream sheet;
    std::ostringstream children;
    sheet << R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    // Place and radius vary with the part, so a measurement given to the wrong part would show.
    // Part 8, for instance, has its centre at (8, 1) and a radius of 6.
    for (int part = 0; part < 40; ++part) {
        sheet << R"(<circle id="p)" << part << R"(" cx=")" << part << R"(" cy=")" << part % 7 << R"(" r=")"
              << 3 + part % 5 << R"("/>)";
        children << (part > 0 ? "," : "") << R"({"art": "sheet#p)" << part << R"("})";
    }
    sheet << "</svg>";
    assets.write("art/sheet.svg", sheet.str());
    assets.write("art/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle id=\"p\" r=\"1\"");
    load(R"({"it": {"flat": true, "children": [)" + children.str() +
         R"(]}, "broken": {"children": [{"art": "broken#p"}]}})");

    // A painter of its own, which measures each part on the asking thread alone.
    host::CairoPainter alone(host->assets);
    stage::Clip& clip = host->stage.root().add_symbol("it");
    const platform::DrawList items = host->stage.draw_list();
    // A flat symbol becomes one figure, with its forty children as layers, so the draw list has a
    // single item.
    ASSERT_EQ(items.size(), 1U);
    ASSERT_EQ(items[0].figure->layers.size(), 40U);
    for (const platform::Layer& layer : items[0].figure->layers) {
        EXPECT_EQ(host->painter.bounds(*layer.shape), alone.bounds(*layer.shape));
    }
    EXPECT_EQ(host->stage.render(clip, area).pixels, alone.render(items, area, 1).pixels);

    try {
        // The broken sheet was already there when the symbols were loaded above, and that must not
        // throw. The error belongs here, where the drawing is needed, and has to name it.
        host->stage.root().add_symbol("broken").width();
        FAIL() << "a broken drawing was measured";
    } catch (const platform::AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("broken"));
    }
}

TEST_F(Painting, TheScreenRepaintsOnlyWhatChangedAndEndsUpAsAFreshPaintWould) {
    stage::Clip& clip = show(R"({"it": {"frames": 12, "stops": [12], "children": [
        {"box": [100, 100], "fill": "#336699"},
        {"name": "red", "box": [20, 20], "radius": 5, "fill": "#FF0000", "keys": {"1": {"x": 0}, "12": {"x": 44}}},
        {"box": [20, 20], "radius": 5, "x": 50, "fill": "#00FF00", "keys": {"3": {"scale": 1}, "9": {"scale": 1.5}}},
        {"box": [20, 20], "y": 60, "fill": "#0000FF80", "show": [1, 6]}]}})");
    const auto fresh_screen = [&] {
        auto screen = std::make_unique<host::Screen>(host->painter);
        screen->resize(area, 2);
        // The second paint sharpens what the first one stretched.
        for (int pass = 0; pass < 2; ++pass) screen->update(host->stage.draw_list());
        return screen;
    };
    const auto screen = fresh_screen();
    tick();
    // From frame 1 to frame 2 the red box moves by 44 / 11 = 4 units, which is 8 pixels. Its old
    // place ends at pixel 40 and its new one at 48, so the two together make this area. The green
    // box keeps still until frame 3, and the blue one does not move.
    EXPECT_THAT(screen->update(host->stage.draw_list()), testing::ElementsAre(stage::Rect{0, 0, 48, 40}));
    // Fourteen ticks lead beyond the stop at frame 12, so the last updates see a still picture and
    // have had time to sharpen what was stretched.
    for (int frame = 0; frame < 14; ++frame) {
        tick();
        screen->update(host->stage.draw_list());
    }
    EXPECT_THAT(screen->update(host->stage.draw_list()), testing::IsEmpty());
    // Raising changes the order and neither place nor shape, so the screen must also notice a
    // change of order. The pixel checked below is (55, 10) on the stage, where the red box at 44
    // to 64 and the green one from 50 on overlap.
    clip.child("red").raise();
    screen->update(host->stage.draw_list());
    EXPECT_EQ(screen->image().pixels, fresh_screen()->image().pixels);
    EXPECT_EQ(pixel(screen->image(), 110, 20), 0xFFFF0000U);
}

TEST_F(Painting, AFigureThatStoodStillIsShownFromItsOwnBitmapEvenAfterTheCacheForgotIt) {
    stage::Clip& clip = show(R"({"it": {"children": [
        {"name": "turned", "box": [20, 20], "radius": 5, "fill": "#336699", "x": 50, "y": 50, "rotation": 30},
        {"name": "big", "box": [90, 90], "radius": 5, "fill": "#FF0000"}]}})");
    stage::Node& turned = clip.child("turned");
    stage::Node& big = clip.child("big");
    // Whether each figure is copied from a bitmap of its own, pixel for pixel, rather than stretched.
    const auto own_bitmaps = [&](host::FigureCache& cache) {
        cache.next_frame();
        std::vector<bool> own;
        for (platform::DrawItem item : host->stage.draw_list()) {
            item.matrix = platform::Matrix::scaling(2) * item.matrix;
            const platform::Matrix& m = cache.sprite(item).matrix;
            // A bitmap made for exactly this pose needs no more than a shift. Any scale or
            // rotation left in the matrix means that another bitmap is being stretched.
            own.push_back(m == platform::Matrix::translation(m.tx, m.ty));
        }
        return own;
    };
    // The small cache has room for the big box's bitmap of 180×180 pixels alone: showing it forgets the turned one's.
    host::FigureCache small(host->painter, 2, std::size_t{132} << 10U);
    // The limits are in bytes, at four to a pixel. The big box takes 180 × 180 × 4 = 129 600 of
    // the small cache's 132 × 1024 = 135 168, and the turned one would need some 12 000 more.
    host::FigureCache roomy(host->painter, 2, std::size_t{64} << 20U);
    for (host::FigureCache* cache : {&roomy, &small}) {
        SCOPED_TRACE(cache == &small ? "small cache" : "roomy cache");
        turned.visible = true;
        big.visible = false;
        EXPECT_THAT(own_bitmaps(*cache), testing::ElementsAre(false)) << "a turned figure is stretched at first";
        EXPECT_THAT(own_bitmaps(*cache), testing::ElementsAre(true)) << "and gets its own bitmap when it stands still";
        turned.visible = false;
        big.visible = true;
        // Two frames, as the turned box needed above, so that the big box too has stood still and
        // has its own bitmap.
        own_bitmaps(*cache);
        own_bitmaps(*cache);
        turned.visible = true;
        big.visible = false;
        // One frame is enough now in both caches: a figure known to have stood still is not
        // stretched first again, even where its bitmap has to be painted anew.
        EXPECT_THAT(own_bitmaps(*cache), testing::ElementsAre(true));
    }
}

TEST_F(Painting, AStretchShownAgainFromWhatWasKeptLeavesTheSamePixels) {
    stage::Clip& clip = show(R"({"it": {"frames": 6, "children": [
        {"box": [100, 100], "fill": "#336699"},
        {"name": "under", "box": [30, 30], "fill": "#FFCC00"},
        {"box": [40, 30], "radius": 6, "x": 30.3, "y": 40.7, "fill": "#CC3300",
         "keys": {"1": {"scale": 0.6, "rotation": 5, "alpha": 0.9}, "6": {"scale": 0.9, "rotation": 40, "alpha": 0.6}}}]}})");
    host::Screen screen(host->painter);
    screen.resize(area, 2);
    // The figure beneath moves on a clip of its own, so the stretch is shown again over other pixels.
    stage::Node& under = clip.child("under");
    for (int round = 0; round < 3; ++round) {
        clip.play_from(1);
        for (int frame = 1; frame <= 6; ++frame, tick()) {
            // The place beneath runs through 10, 17 and so on to 45, and starts one step further
            // in each round: frame 1 has it at 17, then 24, then 31. Pixels kept from an earlier
            // round would therefore be wrong if they included what lay beneath.
            under.x = 10 + 7.0 * ((frame + round) % 6);
            screen.update(host->stage.draw_list());
            // A screen made for this one frame has nothing kept from before, so it shows what the
            // long-lived one must match.
            host::Screen fresh(host->painter);
            fresh.resize(area, 2);
            fresh.update(host->stage.draw_list());
            EXPECT_TRUE(screen.image().pixels == fresh.image().pixels) << "round " << round << ", frame " << frame;
        }
    }
}

/// Counts the bitmaps that the cache has painted. With `apart`, it lets them be painted on other threads, and counts
/// those apart.
class CountingPainter : public platform::Painter {
public:
    // Keeps a reference, so `painter` must outlive it. The thread that constructs it is the one
    // whose work goes into `renders`.
    explicit CountingPainter(platform::Painter& painter, bool apart = false) : painter_(painter), apart_(apart) {}

    /// On the thread that made it.
    int renders = 0;
    // Atomic, since several workers may count at once. `renders` is changed on the maker's thread
    // alone and can be a plain number.
    std::atomic<int> renders_apart = 0;

    platform::Rect bounds(const platform::Shape& shape) override { return painter_.bounds(shape); }
    bool covers(const platform::Shape& shape, platform::Point point) override { return painter_.covers(shape, point); }
    bool fits(const platform::Text& text) override { return painter_.fits(text); }
    platform::Image render(const platform::DrawList& items, const platform::Rect& area, double scale) override {
        if (std::this_thread::get_id() == maker_) {
            ++renders;
        } else {
            ++renders_apart;
        }
        return painter_.render(items, area, scale);
    }
    // Without `apart` the answer is no whatever the real painter would say, which keeps a test's
    // count in `renders` complete.
    bool paints_apart(const platform::Figure& figure) override { return apart_ && painter_.paints_apart(figure); }
    platform::Bytes encode_png(const platform::Image& image) override { return painter_.encode_png(image); }
    std::optional<platform::Image> decode_png(const platform::Bytes& png) override { return painter_.decode_png(png); }
    std::uint64_t fingerprint(const platform::Figure& figure) override { return painter_.fingerprint(figure); }
    std::string libraries() override { return painter_.libraries(); }

private:
    platform::Painter& painter_;
    bool apart_;
    std::thread::id maker_ = std::this_thread::get_id();
};

TEST_F(Painting, WhatIsPaintedAheadIsWhatAGrowingFigureIsFirstShownFromAndChangesNoPixel) {
    stage::Clip& clip = show(R"({"it": {"frames": 8, "stops": [8], "children": [
        {"box": [100, 100], "fill": "#336699"},
        {"name": "grows", "box": [40, 30], "radius": 6, "x": 30, "y": 30, "fill": "#FFCC00",
         "keys": {"1": {"scale": 0.6}, "8": {"scale": 0.8}}},
        {"name": "mirrored", "box": [20, 20], "radius": 4, "x": 90, "y": 10, "fill": "#CC3300", "scaleX": -1}]}})");
    CountingPainter counting(host->painter);
    host::FigureCache cache(counting, 2, std::size_t{8} << 20U);
    // The final pose is the one to paint ahead: the box grows from 0.6 to 0.8, so the bitmap for
    // its last frame is the largest that it will need.
    clip.stop_at(8);
    for (const platform::DrawItem& item : host->stage.draw_list()) {
        cache.paint_ahead({item.figure, platform::Matrix::scaling(2) * item.matrix, item.tint, item.clip});
    }
    const int painted_ahead = counting.renders;
    clip.play_from(1);
    cache.next_frame();
    for (const platform::DrawItem& item : host->stage.draw_list()) {
        cache.sprite({item.figure, platform::Matrix::scaling(2) * item.matrix, item.tint, item.clip});
    }
    // At scale 0.6 the growing box can be shown by shrinking the bitmap made for 0.8, and the
    // other two boxes have not changed.
    EXPECT_EQ(counting.renders, painted_ahead) << "the first frame paints nothing new";

    // The window's pixels, frame by frame, are those of a screen that painted nothing ahead.
    const auto frames = [&](bool ahead) {
        host::Screen screen(host->painter);
        screen.resize(area, 2);
        platform::PaintHints hints;
        if (ahead) {
            clip.stop_at(8);
            hints.ahead = host->stage.draw_list();
        }
        clip.play_from(1);
        std::vector<std::vector<std::uint32_t>> pixels;
        for (int frame = 1; frame <= 8; ++frame, tick()) {
            // The hints go with the first frame alone: `exchange` hands them over and leaves empty
            // ones for the other seven.
            screen.update(host->stage.draw_list(), std::exchange(hints, {}));
            pixels.push_back(screen.image().pixels);
        }
        return pixels;
    };
    const auto ahead = frames(true);
    const auto plain = frames(false);
    for (std::size_t frame = 0; frame < plain.size(); ++frame) EXPECT_TRUE(ahead[frame] == plain[frame]) << frame + 1;
}

TEST_F(Painting, WhatIsAskedAheadLastsUntilTheWindowTakesItOrTheNextSceneIsMade) {
    stage::Clip& clip = show(R"({"it": {"children": [
        {"name": "one", "box": [40, 30], "radius": 6, "x": 10, "y": 10, "fill": "#FFCC00"},
        {"name": "two", "box": [30, 30], "radius": 6, "x": 50, "y": 50, "fill": "#336699"}]}})");
    // A game that ticks without drawing changes scene after scene, and each new scene asks for its popup ahead.
    for (int scene = 0; scene < 3; ++scene) {
        // Forgetting drops what the scene before had asked for. Of the three requests for "one"
        // the last therefore remains, and with "two" that makes 2 where a list that only grew
        // would hold 4.
        host->stage.forget_paint();
        host->stage.paint_ahead(clip.child("one"));
    }
    host->stage.paint_ahead(clip.child("two"));
    const platform::PaintHints hints = host->stage.take_frame().hints;
    EXPECT_TRUE(hints.forget_the_rest);
    EXPECT_EQ(hints.ahead.size(), 2U) << "only what the last scene asked for";
    // Taking a frame also takes its hints away, so that the same figures are not asked for twice.
    EXPECT_TRUE(host->stage.take_frame().hints.ahead.empty());
}

TEST_F(Painting, AScreenThatForgetsKeepsWhatItShowsAgainAndWhatIsPaintedAheadAndPaintsTheFrameWhole) {
    stage::Clip& clip = show(R"({"it": {"children": [
        {"name": "stays", "box": [40, 30], "radius": 6, "x": 10, "y": 10, "fill": "#FFCC00"},
        {"name": "goes", "box": [30, 30], "radius": 6, "x": 50, "y": 50, "fill": "#336699"},
        {"name": "comes", "box": [20, 40], "radius": 6, "x": 60, "y": 10, "fill": "#CC3300"}]}})");
    stage::Node& goes = clip.child("goes");
    stage::Node& comes = clip.child("comes");
    CountingPainter counting(host->painter);
    host::Screen screen(counting);
    screen.resize(area, 2);
    comes.visible = false;
    screen.update(host->stage.draw_list());
    EXPECT_EQ(counting.renders, 2);

    goes.visible = false;
    comes.visible = true;
    // The list is made while "comes" is visible, and then it is hidden again. The next update thus
    // shows "stays" alone and knows of "comes" through the hint, while nothing mentions "goes".
    platform::PaintHints hints{.ahead = host->stage.draw_list(), .forget_the_rest = true};
    comes.visible = false;
    // The area is the whole window of 200 × 200 pixels, although just one small figure has
    // disappeared from it.
    EXPECT_THAT(screen.update(host->stage.draw_list(), hints), testing::ElementsAre(stage::Rect{0, 0, 200, 200}));
    EXPECT_EQ(counting.renders, 3) << "what stays is kept, and what comes is painted ahead";

    comes.visible = true;
    screen.update(host->stage.draw_list());
    EXPECT_EQ(counting.renders, 3) << "what was painted ahead is kept";
    goes.visible = true;
    screen.update(host->stage.draw_list());
    EXPECT_EQ(counting.renders, 4) << "what went was let go";

    host::Screen fresh(host->painter);
    fresh.resize(area, 2);
    fresh.update(host->stage.draw_list());
    EXPECT_EQ(screen.image().pixels, fresh.image().pixels);
}

/// A walker changes pose every other frame, and rests on its last frame.
constexpr std::string_view walkers = R"({
    "walker": {"flat": true, "frames": 8, "step": 2, "children": [
        {"box": [20, 10], "radius": 3, "fill": "#CC3300", "keys": {"1": {"rotation": 0}, "8": {"rotation": 70}}}]},
    "rester": {"like": "walker", "stops": [5]},)";

TEST_F(Painting, PlayingClipsTellTheWindowThePosesTheyComeToSoonestFirst) {
    stage::Clip& clip = show(std::string(walkers) + R"(
        "it": {"children": [
            {"name": "ahead", "symbol": "walker", "x": 20, "y": 20},
            {"name": "behind", "symbol": "walker", "x": 60, "y": 20},
            {"name": "resting", "symbol": "rester", "x": 20, "y": 60},
            {"name": "still", "symbol": "walker", "x": 60, "y": 60},
            {"name": "hidden", "symbol": "walker", "x": 60, "y": 80}]}})");
    const auto walker = [&](const char* name) -> stage::Clip& { return static_cast<stage::Clip&>(clip.child(name)); };
    walker("ahead").play_from(3);
    walker("behind").play_from(2);
    walker("resting").play_from(2);
    walker("still").stop_at(3);
    walker("hidden").play_from(1);
    walker("hidden").visible = false;
    const auto pose = [&](const char* name, int frame) { return walker(name).symbol().pose(host->painter, frame)->id; };

    // With a step of 2, new poses begin at frames 1, 3, 5 and 7. The clip at frame 3 reaches 5 in
    // two frames, 7 in four and, starting over, 1 in six. The one at frame 2 reaches 3, 5 and 7 in
    // one, three and five frames, and the resting one 3 and 5 before its stop. Sorted by that
    // distance, with ties in the order of the children, this gives the list below. The stopped and
    // the hidden clip add nothing.
    const platform::PaintHints hints = host->stage.take_frame().hints;
    std::vector<std::uint64_t> coming;
    for (const platform::DrawItem& item : hints.coming) coming.push_back(item.figure->id);
    // Each pose once, in the order the frames come to them, none that a clip shows now, and none past a clip's rest.
    EXPECT_THAT(coming,
                testing::ElementsAre(pose("behind", 3), pose("resting", 3), pose("ahead", 5), pose("behind", 5),
                                     pose("resting", 5), pose("ahead", 7), pose("behind", 7), pose("ahead", 1)));
    EXPECT_EQ(hints.coming.front().matrix, walker("behind").stage_matrix()) << "at the clip's place now";
}

TEST_F(Painting, PosesPaintedForComingFramesAreThoseShownAndChangeNoPixel) {
    stage::Clip& clip = show(std::string(walkers) + R"(
        "it": {"children": [
            {"box": [100, 100], "fill": "#336699"},
            {"name": "walker", "symbol": "walker", "x": 40.4, "y": 40.6, "scale": 0.8}]}})");
    auto& walker = static_cast<stage::Clip&>(clip.child("walker"));
    struct Frame {
        std::vector<std::uint32_t> pixels;
        int renders = 0;
    };
    const auto play = [&](bool told) {
        CountingPainter counting(host->painter);
        host::Screen screen(counting);
        screen.resize(area, 2);
        walker.play_from(1);
        std::vector<Frame> frames;
        for (int frame = 1; frame <= 8; ++frame, tick()) {
            // It keeps its size but for frame 5, and its pose for frame 5 was painted ahead at that size.
            walker.scale_x = walker.scale_y = frame == 5 ? 0.9 : 0.8;
            const int before = counting.renders;
            const stage::Stage::Frame shown = host->stage.take_frame();
            // Both runs show the same items, and the hints are the one difference between them.
            screen.update(shown.items, told ? shown.hints : platform::PaintHints{});
            // This stands for the pause after a frame, so the pose for frame 3 can be painted
            // after frame 1 or 2 has been shown.
            if (told) screen.paint_in_spare_time(shown.hints.coming);
            // The difference includes what the spare time painted, so 0 for a frame means that
            // neither showing it nor preparing for later ones took a new bitmap.
            frames.push_back({screen.image().pixels, counting.renders - before});
        }
        return frames;
    };
    const auto told = play(true);
    const auto plain = play(false);
    EXPECT_GT(plain[2].renders, 0) << "frame 3 brings a new pose";
    EXPECT_EQ(told[2].renders, 0) << "which the frame before painted";
    // Back to its size on frame 6, the pose is stretched once more, as it is when nothing is painted ahead.
    for (std::size_t frame = 0; frame < plain.size(); ++frame) {
        EXPECT_TRUE(told[frame].pixels == plain[frame].pixels) << "frame " << frame + 1;
    }
}

TEST_F(Painting, BehindACurtainBitmapsWaitToBePaintedApartAndTheWindowThenShowsWhatItWouldHave) {
    // A curtain of two overlapping halves hides everything for four frames, while one figure turns and moves beneath
    // it and another stands still.
    struct Way {
        const char* name;
        // Whether the screen may paint between frames.
        bool spare_time;
        // Whether the screen gets two workers and the painter lets bitmaps be made on them.
        bool workers;
    };
    struct Frame {
        std::vector<std::uint32_t> pixels;
        /// On this thread, while the frame was made.
        int renders = 0;
        // Whether the update reported any area of the window as changed.
        bool repainted = false;
    };
    struct Run {
        std::vector<Frame> frames;
        int renders_apart = 0;
    };
    const auto play = [&](const std::string& curtain, const Way& way) {
        // The halves reach from 0 to 60 and from 40 to 100. Neither covers the window alone, so
        // the screen must put the two together to see that everything beneath is hidden.
        show(R"({"it": {"frames": 8, "stops": [8], "children": [
            {"box": [100, 100], "fill": "#336699"},
            {"box": [30, 20], "radius": 6, "fill": "#FFCC00",
             "keys": {"1": {"x": 10, "y": 20, "rotation": 0}, "8": {"x": 50, "y": 30, "rotation": 60}}},
            {"box": [20, 30], "radius": 4, "x": 60, "y": 60, "fill": "#00CC66"},
            {"box": [60, 100], "fill": ")" +
             curtain + R"(", "show": [1, 4]},
            {"box": [60, 100], "x": 40, "fill": ")" +
             curtain + R"(", "show": [1, 4]}]}})");
        CountingPainter counting(host->painter, way.workers);
        Run run;
        {
            // The painter is declared before the screen and outlives it, and the workers' count is
            // read once the screen is gone.
            host::Screen screen(counting, nullptr, way.workers ? 2 : 0);
            screen.resize(area, 2);
            for (int frame = 1; frame <= 8; ++frame, tick()) {
                const int before = counting.renders;
                const bool repainted = !screen.update(host->stage.draw_list()).empty();
                // The count is taken before the spare time below, and `before` is read after it.
                // Bitmaps painted between frames are therefore left out, and `renders` tells what
                // the frame itself had to wait for.
                run.frames.push_back({screen.image().pixels, counting.renders - before, repainted});
                if (way.spare_time) screen.paint_in_spare_time({});
            }
        }
        run.renders_apart = counting.renders_apart;
        return run;
    };
    const Way plain{"on this thread, in spare time", true, false};
    // An alpha of 0xFE is one step short of opaque. It is enough to have everything beneath
    // painted, which makes this run the model for the frames after the curtain.
    const Run faint = play("#CC3300FE", plain);
    EXPECT_GT(faint.frames[0].renders, 0) << "a faint curtain hides nothing, so the first frame paints what it shows";
    EXPECT_TRUE(faint.frames[1].repainted);
    for (const Way& way : {plain, Way{"never given spare time", false, false}, Way{"by workers", true, true},
                           Way{"by workers, never given spare time", false, true}}) {
        SCOPED_TRACE(way.name);
        const Run opaque = play("#CC3300", way);
        for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(opaque.frames[frame].renders, 0) << "frame " << frame + 1;
        // Starts at the second frame, because a new window has to be painted whole on its first.
        for (int frame = 1; frame < 4; ++frame) {
            EXPECT_FALSE(opaque.frames[frame].repainted) << "what moves behind the curtain, frame " << frame + 1;
        }
        // The curtain is gone from frame 5 on. Bitmaps that had waited may still be missing then,
        // but the pixels must be those of the run that painted everything from the start.
        for (int frame = 4; frame < 8; ++frame) {
            EXPECT_TRUE(opaque.frames[frame].pixels == faint.frames[frame].pixels) << "frame " << frame + 1;
        }
        EXPECT_EQ(opaque.frames[3].pixels.at(100 * 200 + 100), 0xFFCC3300U) << "the curtain shows while it hides";
        // Tests both directions: with workers some bitmaps are painted on them, and without
        // workers none is painted on another thread.
        EXPECT_EQ(opaque.renders_apart > 0, way.workers);
    }
}

TEST_F(Painting, WhatAnOpaqueFigureHidesIsLeftUnpaintedAndAllElseShowsAsBeneathAFaintOne) {
    // A curtain slides over a moving figure, and another figure, faint, moves above it. A curtain all but opaque hides
    // nothing and has everything painted: the pixels must be those of the opaque one, but for a shade of the curtain.
    // One too large for a bitmap of its own is moved from its upright one off whole pixels, and its edges blend.
    assets.write("art/grounds.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <rect id="ground" width="100" height="100" fill="#336699"/>
        <rect id="opaque" width="50" height="100" fill="#CC3300"/>
        <rect id="faint" width="50" height="100" fill="#CC3300" fill-opacity=".998"/>
        <rect id="vast" width="1100" height="1100" fill="#CC3300"/>
        <rect id="vast_faint" width="1100" height="1100" fill="#CC3300" fill-opacity=".998"/></svg>)");
    // The curtain starts at `from` and travels 50.2 units in nine steps, about 5.58 a frame. Its
    // edge thus falls between pixels, where hidden and visible parts meet.
    const auto play = [&](const std::string& curtain, double from) {
        show(R"({"it": {"frames": 10, "stops": [10], "children": [
            {"art": "grounds#ground"},
            {"box": [30, 30], "radius": 5, "fill": "#FFCC00", "keys": {"1": {"x": 5, "y": 10}, "10": {"x": 48, "y": 13}}},
            {"art": "grounds#)" +
             curtain + R"(", "keys": {"1": {"x": )" + std::to_string(from) + R"(}, "10": {"x": )" +
             std::to_string(from + 50.2) + R"(}}},
            {"box": [20, 20], "y": 60, "fill": "#0000FF80", "keys": {"1": {"x": 60}, "10": {"x": 10}}}]}})");
        host::Screen screen(host->painter);
        screen.resize(area, 2);
        std::vector<platform::Image> frames;
        for (int frame = 1; frame <= 10; ++frame, tick()) {
            screen.update(host->stage.draw_list());
            frames.push_back(screen.image());
        }
        return frames;
    };
    // The largest difference among the four channels: 0xFFCC3300 and 0xFFCC3201 are 1 apart.
    const auto apart = [](std::uint32_t one, std::uint32_t other) {
        int most = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            most = std::max(
                most, std::abs(static_cast<int>((one >> shift) & 0xFFU) - static_cast<int>((other >> shift) & 0xFFU)));
        }
        return most;
    };
    // Each starts with its right edge 3.7 units into the window.
    for (const auto& [curtain, from] :
         {std::pair{std::string("opaque"), -46.3}, std::pair{std::string("vast"), -1096.3}}) {
        SCOPED_TRACE(curtain);
        const auto faint = play(curtain == "vast" ? "vast_faint" : "faint", from);
        const auto opaque = play(curtain, from);
        for (std::size_t frame = 0; frame < opaque.size(); ++frame) {
            int most = 0;
            for (std::size_t at = 0; at < opaque[frame].pixels.size(); ++at) {
                most = std::max(most, apart(opaque[frame].pixels[at], faint[frame].pixels[at]));
            }
            EXPECT_LE(most, 1) << "frame " << frame + 1;
        }
        // On frame 5 the curtain's right edge is at 3.7 + 4 × 5.58, about 26 units, and this pixel
        // is at 25, just inside it.
        EXPECT_EQ(pixel(opaque[4], 50, 100), 0xFFCC3300U) << "the curtain";
        // At the end the edge is at 53.9 units. This pixel is at (60, 20), beyond the curtain and
        // within the yellow box, which now reaches from 48 to 78.
        EXPECT_EQ(pixel(opaque.back(), 120, 40), 0xFFFFCC00U) << "the figure beyond the curtain";
    }
}

TEST_F(Painting, TheWindowIsOpaqueWhetherItsBackdropHidesThePaperOrLetsItThrough) {
    // The opaque backdrop is copied where a figure moves over it; the faint one is blended over the paper.
    assets.write("art/grounds.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <rect id="opaque" width="100" height="100" fill="#336699"/>
        <rect id="faint" width="100" height="100" fill="#336699" fill-opacity=".5"/></svg>)");
    for (const std::string ground : {"opaque", "faint"}) {
        SCOPED_TRACE(ground);
        stage::Clip& clip = show(R"({"it": {"frames": 6, "children": [
            {"art": "grounds#)" + ground +
                                 R"("},
            {"box": [20, 20], "radius": 5, "fill": "#FF0000", "keys": {"1": {"x": 0}, "6": {"x": 50}}}]}})");
        host::Screen screen(host->painter);
        screen.resize(area, 2);
        // The red box travels from 0 to 50, so by frame 6 it has left the pixel (10, 10), which is
        // the stage's point (5, 5), and the ground there has been painted again.
        for (int frame = 1; frame <= 6; ++frame, tick()) screen.update(host->stage.draw_list());
        const platform::Image& window = screen.image();
        EXPECT_TRUE(std::ranges::all_of(window.pixels, [](std::uint32_t pixel) { return pixel >> 24U == 0xFFU; }));
        // Where the box was and has gone, the ground alone.
        EXPECT_EQ(pixel(window, 10, 10), ground == "opaque" ? 0xFF336699U : 0xFF94ACC0U);
        // Otherwise this clip would still be on the stage and be drawn along with the next ground.
        clip.remove();
    }
}

}  // namespace

namespace {

/// Large bitmaps kept in files: a figure of a million pixels and more at scale 10, and a small one.
class KeptBitmaps : public Painting {
protected:
    // Makes the ground 1000 × 1000 pixels and the red box 200 × 200.
    static constexpr double scale = 10;

    void SetUp() override {
        assets.write("art/ground.svg", ground("#336699"));
        show(R"({"it": {"children": [{"art": "ground"}, {"box": [20, 20], "radius": 5, "fill": "#FF0000"}]}})");
    }

    static std::string ground(const std::string& fill) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill=")" +
               fill + R"("/><circle cx="50" cy="50" r="30" fill="#FFCC00"/></svg>)";
    }

    /// A new window's first frame, keeping its bitmaps in `files`: its pixels, and how many bitmaps it painted.
    std::pair<std::vector<std::uint32_t>, int> first_frame(host::BitmapFiles& files) {
        CountingPainter counting(host->painter);
        host::Screen screen(counting, &files);
        screen.resize(area, scale);
        screen.update(host->stage.draw_list());
        return {screen.image().pixels, counting.renders};
    }
    /// The same at a new start, with the files in `folder`, once they are written.
    std::pair<std::vector<std::uint32_t>, int> first_frame(const std::filesystem::path& folder) {
        host::BitmapFiles files(folder, host->painter.libraries());
        return first_frame(files);
    }

    ScratchFolder cache;
};

TEST_F(KeptBitmaps, ALargeBitmapIsReadBackAtTheNextStartAndADamagedFileIsPaintedAfreshAndReplaced) {
    host::Screen plain(host->painter);
    plain.resize(area, scale);
    plain.update(host->stage.draw_list());

    const auto [painted, painted_renders] = first_frame(cache.path());
    // The ground and the box, since the folder is still empty.
    EXPECT_EQ(painted_renders, 2);
    const auto [read, read_renders] = first_frame(cache.path());
    EXPECT_EQ(read_renders, 1) << "the ground is read back";
    EXPECT_TRUE(read == plain.image().pixels);

    // Takes the first entry as the ground's file, which relies on the box leaving none of its own.
    // One byte less is enough to make it count as damaged.
    const auto file = *std::filesystem::directory_iterator(cache.path());
    std::filesystem::resize_file(file, file.file_size() - 1);
    const auto [damaged, damaged_renders] = first_frame(cache.path());
    EXPECT_EQ(damaged_renders, 2) << "a damaged file is not read";
    EXPECT_TRUE(damaged == plain.image().pixels);
    // The start before this one found the damaged file, painted the ground and wrote it again, so
    // just the box is left to paint.
    EXPECT_EQ(first_frame(cache.path()).second, 1) << "and it was replaced";
}

TEST_F(KeptBitmaps, AStillFigureIsKeptAtOnceAPoseOnceItIsPaintedAgainAndABoxNever) {
    assets.write("art/dots.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="dot" r="15"/></svg>)");
    // At 10 pixels to the unit, each is some 50 000 to 180 000 pixels: far less than a backdrop.
    load(R"({"it": {"children": [
        {"art": "dots#dot", "x": 20, "y": 20},
        {"symbol": "pair", "x": 50, "y": 20},
        {"symbol": "blink", "x": 80, "y": 20},
        {"box": [20, 20], "radius": 5, "fill": "#FF0000", "y": 60}]},
      "pair": {"flat": true, "children": [{"art": "dots#dot", "scale": 0.5}, {"art": "dots#dot", "scale": 0.4, "y": 8}]},
      "blink": {"flat": true, "frames": 2, "children": [{"art": "dots#dot", "scale": 0.8}]}})")
        .root()
        .add_symbol("it");
    host::Screen plain(host->painter);
    plain.resize(area, scale);
    plain.update(host->stage.draw_list());

    EXPECT_EQ(first_frame(cache.path()).second, 4);
    const auto [pixels, renders] = first_frame(cache.path());
    EXPECT_EQ(renders, 2) << "the dot and the pair are read back, the blink's pose and the box painted";
    EXPECT_TRUE(pixels == plain.image().pixels);

    {
        // The block ends these files before the next start opens the same folder.
        host::BitmapFiles files(cache.path(), host->painter.libraries());
        CountingPainter counting(host->painter);
        host::Screen screen(counting, &files);
        screen.resize(area, scale);
        screen.update(host->stage.draw_list());
        // A visit elsewhere, behind the curtain, and back.
        screen.update({}, {.forget_the_rest = true});
        screen.update(host->stage.draw_list());
        // The first update reads the dot and the pair and paints the other two. Forgetting empties
        // the screen's memory, so the second does the same: 2 + 2 = 4. Painting the blink's pose
        // again is what earns it a file.
        EXPECT_EQ(counting.renders, 4) << "the blink's pose and the box, twice";
        EXPECT_TRUE(screen.image().pixels == plain.image().pixels);
    }
    const auto [next_start, renders_then] = first_frame(cache.path());
    EXPECT_EQ(renders_then, 1) << "the blink's pose, painted again, was kept: only the box is painted";
    EXPECT_TRUE(next_start == plain.image().pixels);
}

TEST_F(KeptBitmaps, AChangedDrawingIsNotShownFromTheFileOfTheOldOne) {
    first_frame(cache.path());
    // The same path with other bytes, as after an update of the game.
    assets.write("art/ground.svg", ground("#669933"));
    // The symbols are loaded anew so that they refer to the changed drawing. The path and the size
    // are as before, so what tells the two grounds apart must come from the content.
    load(R"({"it": {"children": [{"art": "ground"}, {"box": [20, 20], "radius": 5, "fill": "#FF0000"}]}})")
        .root()
        .add_symbol("it");
    const auto [pixels, renders] = first_frame(cache.path());
    EXPECT_EQ(renders, 2);
    // Row 5, column 995 of a window 1000 pixels wide: the upper right corner, clear of the circle
    // in the middle and of the red box on the left.
    EXPECT_EQ(pixels.at(5 * 1000 + 995), 0xFF669933U);
}

TEST_F(KeptBitmaps, AFolderThatCantBeWrittenKeepsNothingSaysSoOnceAndStillPaints) {
    // A plain file takes the place of a parent folder, so the folder below it can't be made.
    cache.write("in-the-way", "");
    testing::internal::CaptureStderr();
    // Held in an optional so that `reset` can end it while the output is still captured, along
    // with whatever it says by then.
    std::optional<host::BitmapFiles> files;
    files.emplace(cache.path() / "in-the-way" / "bitmaps", host->painter.libraries());
    const auto [pixels, renders] = first_frame(*files);
    // A second window with the same files, which must not complain again.
    first_frame(*files);
    files.reset();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(pixels.at(5 * 1000 + 995), 0xFF336699U);
    // One line break means one message for both windows together.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

}  // namespace
