/*
 * Checks the drawings, texts and sounds of the game against what the code asks of them. The
 * fixture starts a Player and reaches into its host for the symbol library, the painter and the
 * audio. Picture tests walk numbered symbols frame by frame, counting from 1, and compare figures
 * by id. Sound tests start a tune or effect through the game's own soundMaster, then decode the
 * same file and measure it at the offset and volume that the game chose, all in decibels relative
 * to full scale.
 */
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "host/sound/decoder.h"
#include "play/player.h"
#include "stage/clip.h"

namespace {

using namespace mewcrest;

constexpr std::array tunes{"main1", "main2", "main3", "main4", "main5", "main6", "main7", "map1", "title", "hiroba"};
constexpr std::array effects{"click", "popOn",  "popOff",        "page",       "camera",  "swing",
                             "smoke", "modoru", "nekonige",      "kokoro",     "keikoku", "hakken",
                             "oku",   "review", "koukan",        "taberu",     "suteru",  "omiyage",
                             "nyuka", "tabeta", "syashinsuteru", "nekonatuita"};

// An amplitude of one thousandth of full scale.
constexpr double decibels_silent = -60;
/// Below full scale, with room for the decoder's overshoot.
constexpr double decibels_clipping = -0.5;

// Full scale is 0, and half of it about -6. The floor of 1e-9 turns a level of zero into -180
// instead of minus infinity, so sums and comparisons stay finite.
double decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

/// A sound as the game plays it: its samples, and the offset and volume that it is given.
struct Heard {
    std::string symbol;
    double offset = 0;
    double volume = 0;
    int rate = 0;
    std::vector<float> samples;  ///< Left and right.

    // Samples alternate left and right, so two of them make one moment.
    double seconds() const { return static_cast<double>(samples.size()) / 2 / rate; }
    /// The samples from `from` to `to` ms.
    std::span<const float> between(double from, double to) const {
        // Rounds down to a whole left and right pair before doubling, so a span starts with a left
        // sample: 50 ms at 44100 Hz is pair 2205, index 4410. Clamping lets the default end of 1e9
        // ms mean the end of the sound. Times must not be negative, and `from` must not exceed
        // `to`, as the subtraction below is unsigned.
        const auto index = [&](double ms) {
            return std::clamp<std::size_t>(2 * static_cast<std::size_t>(ms * rate / 1000), 0, samples.size());
        };
        return std::span(samples).subspan(index(from), index(to) - index(from));
    }
    // An empty range gives -180, which passes as silence.
    double peak(double from = 0, double to = 1e9) const {
        float most = 0;
        for (const float sample : between(from, to)) most = std::max(most, std::abs(sample));
        return decibels(most);
    }
    // The average covers both channels over the whole file, including any silence before the
    // offset, and needs at least one sample.
    double rms() const {
        double sum = 0;
        for (const float sample : samples) sum += sample * sample;
        return decibels(std::sqrt(sum / static_cast<double>(samples.size())));
    }
};

class Assets : public testing::Test {
protected:
    /// The sound `symbol` that is playing now.
    Heard hear(std::string_view symbol) {
        // Takes the first match. The position at this moment becomes the offset, so callers ask
        // right after starting the sound.
        for (const host::HeadlessAudio::Playing& playing : player->host.audio.playing()) {
            if (playing.symbol != symbol) continue;
            const std::string path = "sounds/" + playing.symbol + ".ogg";
            const std::string file = player->host.assets.read(path);
            host::Decoder decoder(file, path);
            Heard heard{playing.symbol, playing.position, playing.volume, decoder.sample_rate()};
            heard.samples = decoder.read_stereo(decoder.length());
            return heard;
        }
        throw std::runtime_error("nothing plays " + std::string(symbol));
    }

    const platform::Figure& pose(const std::string& name, int frame) {
        return *library.symbol(name)->pose(painter, frame);
    }

    // Frames whose figures share an id count once, so a symbol that stands still gives 1 however
    // long it is.
    std::size_t distinct_poses(const std::string& name) {
        std::set<std::uint64_t> poses;
        for (int frame = 1; frame <= library.symbol(name)->frames; ++frame) poses.insert(pose(name, frame).id);
        return poses.size();
    }

    // Looks at the first frame alone; layers that hold something other than a drawing, such as
    // text, are passed over.
    bool shows(const std::string& name, const std::string& drawing) {
        return std::ranges::any_of(pose(name, 1).layers, [&](const platform::Layer& layer) {
            const auto* art = std::get_if<platform::Drawing>(&layer.shape->content);
            return art != nullptr && art->path.find(drawing) != std::string::npos;
        });
    }

    Player player;
    // These references point into `player`, which must stay declared before them because members
    // are initialised in order of declaration.
    stage::Library& library = player->host.stage.library();
    platform::Painter& painter = player->host.painter;
};

TEST_F(Assets, EverySymbolCanBeDrawnOnEveryFrameAndItsTextsFit) {
    std::set<std::uint64_t> checked;
    for (const std::string& name : library.names()) {
        for (int frame = 1; frame <= library.symbol(name)->frames; ++frame) {
            for (const platform::Layer& layer : pose(name, frame).layers) {
                // A shape reappears on many frames and in many symbols; its id lets it be rendered
                // and measured once.
                if (!checked.insert(layer.shape->id).second) continue;
                // Asking what a finger would find there has the drawing rendered.
                painter.covers(*layer.shape, painter.bounds(*layer.shape).center());
                const auto* text = std::get_if<platform::Text>(&layer.shape->content);
                if (text == nullptr || text->runs.empty()) continue;
                EXPECT_TRUE(painter.fits(*text)) << name << ": " << text->runs.front().text;
                EXPECT_GE(text->runs.front().size, 20) << name << ": " << text->runs.front().text;
            }
        }
    }
}

TEST_F(Assets, EveryNameThatTheCodeBuildsExists) {
    // Every prefix is joined to each number from 1 to the count, so "nioi_1_" with 4 stands for
    // nioi_1_1 to nioi_1_4. The check rests on symbol() throwing for a name that it does not have.
    const std::vector<std::pair<std::vector<std::string>, int>> families{
        {{"neko_", "neko_big_", "nekoKao", "nekoMitakoto", "nekoNatuiteiru"}, cat_count},
        {{"gohan"}, food_count},
        {{"stageMC"}, area_count},
        {{"nioi_1_", "nioi_2_"}, 4},
        {{"heart_1_", "heart_2_"}, 1},
        {{"tut_page"}, 13}};
    for (const auto& [prefixes, count] : families) {
        for (const std::string& prefix : prefixes) {
            for (int no = 1; no <= count; ++no) EXPECT_NO_THROW(library.symbol(prefix + std::to_string(no)));
        }
    }
    for (const char* tune : tunes) EXPECT_NO_THROW(player.main().soundMaster.playBGM(tune));
}

TEST_F(Assets, TheLayoutHelpersNeverShow) {
    player.until_scene(scenes::title);
    stage::Container& sheet = player.main().emplace<stage::Container>(player->host.stage);
    for (const char* helper : {"StringsContainerDummy_847", "しゃしん_632", "背景合わせ完成_1", "背景合わせ完成_789"}) {
        sheet.add_symbol(helper);
    }
    // Rendered before any tick, so the helpers must be invisible from the moment they are added.
    // The tick afterwards leaves two of the four as children.
    EXPECT_THAT(player->host.stage.render(sheet, {0, 0, 64, 64}).pixels, testing::Each(0U));
    player->tick();
    EXPECT_EQ(sheet.child_count(), 2);
}

TEST_F(Assets, EveryEffectHasItsSound) {
    for (const char* effect : effects) {
        // Discards what was heard before, so that the count below belongs to this effect alone.
        player.sounds();
        player.main().soundMaster.playSE(effect);
        EXPECT_EQ(player.sounds().size(), 1U) << effect;
    }
}

TEST_F(Assets, TheTunesRepeatInTimeAndAreEquallyLoudBeneathTheEffects) {
    std::map<std::string, double> loudness;
    double loudest_tune = -120;
    for (const char* tune : tunes) {
        player.sounds();
        player.main().soundMaster.playBGM(tune);
        // The first sound since the list was emptied is the tune just started.
        const Heard heard = hear(player.sounds().at(0));
        SCOPED_TRACE(heard.symbol);
        EXPECT_THAT(heard.seconds(), testing::AllOf(testing::Ge(30), testing::Le(60)));
        // A pass starts at the offset, so the silence before it is skipped and what follows is not.
        EXPECT_LT(heard.peak(0, heard.offset), decibels_silent);
        // Something must be audible within 50 ms of the offset, or the tune would enter late on
        // each pass.
        EXPECT_GT(heard.peak(heard.offset, heard.offset + 50), decibels_silent);
        // The last moment fades out, or the repeat clicks.
        EXPECT_LT(heard.peak(heard.seconds() * 1000 - 20, heard.seconds() * 1000), decibels_silent + 10);
        EXPECT_LT(heard.peak(), decibels_clipping);
        EXPECT_GT(heard.rms(), decibels_silent + 20);
        // Volume is a factor, so in decibels it is added: a volume of 0.5 lowers the tune by about
        // 6.
        loudness[heard.symbol] = heard.rms() + decibels(heard.volume);
        loudest_tune = std::max(loudest_tune, loudness[heard.symbol]);
    }
    // Waits until all tunes are measured, since a later one may be the loudest. Each must lie
    // within 2 decibels of it.
    for (const auto& [tune, level] : loudness) EXPECT_GT(level, loudest_tune - 2) << tune;

    for (const char* effect : effects) {
        player.sounds();
        player.main().soundMaster.playSE(effect);
        const Heard heard = hear(player.sounds().at(0));
        SCOPED_TRACE(heard.symbol);
        EXPECT_LT(heard.seconds(), 3);
        EXPECT_LT(heard.peak(), decibels_clipping);
        // Compares the effect's peak with the tunes' average level, both after volume. It needs
        // the final loudest_tune, so the effects have to come after the tunes.
        EXPECT_GT(heard.peak() + decibels(heard.volume), loudest_tune + 6);
    }
}

TEST_F(Assets, ASpecialActionStopsWhereItsCatWaitsForIt) {
    // Each row lists the stops of one action, and its last number is also the frame count: sp2
    // stops at 21, 37, 63 and 79 and has 79 frames, while sp1 stops just at its end, 67.
    const std::vector<std::vector<int>> holds_and_ends{{67}, {21, 37, 63, 79}, {20, 32}, {9, 17, 51, 71}, {71}};
    for (std::size_t no = 1; no <= holds_and_ends.size(); ++no) {
        const auto action = library.symbol("sp" + std::to_string(no));
        EXPECT_TRUE(std::ranges::equal(action->stops, holds_and_ends[no - 1])) << no;
        EXPECT_EQ(action->frames, holds_and_ends[no - 1].back()) << no;
    }
}

TEST_F(Assets, EveryActionIsActed) {
    const std::vector<std::pair<std::vector<std::string>, int>> families{
        {{"stop", "walk", "run", "nige", "niou", "okoru", "ziwaziwa", "eat", "suwaru", "neru", "zyareru1", "zyareru2"},
         cat_count},
        {{"sp"}, 5},
        {{"nekozyare"}, 11},
        {{"omotya_"}, toy_count}};
    for (const auto& [words, count] : families) {
        for (const std::string& word : words) {
            // Three different poses are the least that counts as movement; a still picture or a
            // mere flip between two fails.
            for (int no = 1; no <= count; ++no) EXPECT_GE(distinct_poses(word + std::to_string(no)), 3U) << word << no;
        }
    }
}

TEST_F(Assets, ACatAtPlayShowsTheFixedToyThatTheCatTableGivesIt) {
    for (const CatMaster& cat : player.pro().tables.nekoMaster) {
        for (int slot = 1; slot <= favourite_toys; ++slot) {
            const int toy = cat.omotya[slot];
            // The slot comes before the cat's number, so slot 2 of cat 5 is zyareru25.
            const std::string action = "zyareru" + std::to_string(slot) + std::to_string(cat.traits.no);
            // Toys up to 3 and toy 12 do not count as fixed, and for them the drawing must be
            // absent; toy 4 must show "#toy4_back". The marks on both sides of the number keep toy
            // 1 from being found in toy 11.
            const bool fixed = toy > 3 && toy != 12;
            EXPECT_EQ(shows(action, "#toy" + std::to_string(toy) + "_back"), fixed) << action;
        }
    }
}

}  // namespace
