/*
 * Checks how a cat gets its name, first through the kana functions alone and then through the
 * popup and keyboard that a player uses. The fixture stops where cat 2 has just been found and its
 * popup has come up. From there the tests press keys and compare the text field, the sounds and
 * the record. The field shows a space after each letter, while the stored name has none.
 */
#include "game/naming/kana.h"
#include "game/panels/popup.h"
#include "play/island_play.h"

using namespace mewcrest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

TEST(Kana, MarksGoOnAndOffTheLettersThatTakeThem) {
    struct Case {
        std::string_view letter, voiced, semi_voiced;
    };
    // A mark pressed twice comes off again, and one mark replaces the other: ぱ becomes ば with the
    // voiced mark. A letter that cannot take a mark stays as it is.
    for (const auto& [letter, voiced, semi_voiced] : {Case{"は", "ば", "ぱ"},
                                                      {"ば", "は", "ぱ"},
                                                      {"ぱ", "ば", "は"},
                                                      {"ホ", "ボ", "ポ"},
                                                      {"ポ", "ボ", "ホ"},
                                                      {"つ", "づ", "つ"},
                                                      {"ガ", "カ", "ガ"},
                                                      {"ウ", "ウ", "ウ"},
                                                      {"！", "！", "！"}}) {
        const kana::Letter typed = kana::letters_of(letter).at(0);
        EXPECT_EQ(kana::character(kana::toggled(typed, kana::Mark::voiced)), voiced) << letter;
        EXPECT_EQ(kana::character(kana::toggled(typed, kana::Mark::semi_voiced)), semi_voiced) << letter;
    }
}

TEST(Kana, ANameComesBackAsItWasTypedWithoutWhatIsOnNoKey) {
    for (const std::string_view name : {"ぱんだ", "ヴィーヌ♀", "（∀ωд）", "ぢゅげむじゅげむ"}) {
        EXPECT_EQ(kana::spell(kana::letters_of(name)), name);
    }
    // The kanji and the digit are on no key. The last two bytes are the start of a three-byte
    // UTF-8 character, so a name cut off in the middle must be read without failing.
    EXPECT_EQ(kana::spell(kana::letters_of("黒ねこ2ゴウ\xE3\x81")), "ねこゴウ");
}

/// Cat 2, だいふく, has just been found in area 2.
class NewCat : public testing::Test {
protected:
    NewCat() {
        arrive(player, 2, 2);
        player.until_seen("touroku_pop");
    }

    void open_keyboard() {
        player.tap("coll_name");
        // Keys pressed while the keyboard is still moving in could be lost, so this waits until it
        // stands and then drops the sounds of its opening.
        player.until([&] { return player.get<Popup>("input_pop").standing(); }, "the keyboard");
        player.sounds();
    }
    void press(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) player.tap(key);
    }
    // Four presses match the four letters of だいふく, so this empties the field only while the
    // default name is in it.
    void erase_name() { press({"delete_btn", "delete_btn", "delete_btn", "delete_btn"}); }
    std::string typed() { return player.text("input_pop.name_txt"); }

    Player player;
};

TEST_F(NewCat, IsStoredWithItsFirstFondnessBeforeItIsNamed) {
    EXPECT_EQ(player.text("neko_name"), "名前：だいふく");
    EXPECT_EQ(player.text("neko_seikaku"), "性格：くいしんぼう");
    // The game ends with the popup still open, so what is found afterwards was stored when the cat
    // was found and not when it was named.
    player.kill_and_restart();
    EXPECT_TRUE(player.stored().neko[2].deai);
    EXPECT_EQ(player.stored().neko[2].name, "だいふく");
    EXPECT_EQ(player.stored().neko[2].natsuki, 10);

    player.pass_title();
    enter_area(player, 2);
    hear_greeting(player);
    EXPECT_FALSE(player.sees("neko_hakken"));
    set_out_food(player, 1);
}

TEST_F(NewCat, IsSharedByItsDefaultNameWhateverThePlayerCallsIt) {
    const auto share = [&](const std::string& popup) {
        player.tap(popup + ".twitter_btn");
        return player.events("share").at(0).text("text");
    };
    EXPECT_THAT(share("touroku_pop"), HasSubstr("こばん商店街でだいふくを手帳に登録したよ！"));

    // The player's name appears in the popup, while the shared text keeps the default one.
    name_the_cat(player, "もち");
    set_out_food(player, 13);
    fan_until_it_eats(player);
    close_result(player);
    EXPECT_THAT(share("natuita_pop"), HasSubstr("こばん商店街でだいふくが懐いてくれたよ！"));
    EXPECT_EQ(player.text("natuita_pop.neko_name"), "もち");
}

TEST_F(NewCat, TheKeyboardTakesFiveLettersOfEitherScript) {
    open_keyboard();
    EXPECT_EQ(typed(), "だ い ふ く ");
    // Traced: the mark turns く into ぐ, the script is switched, the key types フ and the second mark
    // makes it プ. That is the fifth letter.
    press({"fullup_btn", "kana_btn", "line5.btn3", "halfup_btn"});
    EXPECT_EQ(typed(), "だ い ふ ぐ プ ");
    EXPECT_THAT(player.overflowing_texts(), IsEmpty());

    player.sounds();
    // The sixth letter is refused with keikokuSound. After one is deleted and the script switched
    // back, the same key types あ.
    press({"line0.btn1", "delete_btn", "kana_btn", "line0.btn1"});
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound", "popOffSound", "popOnSound", "popOnSound"));

    press({"decide_btn", "ok_btn"});
    EXPECT_EQ(player.text("tuketa_name"), "だいふぐあ");
    player.tap("kakunin_pop.back_btn");
    player.close_and_restart();
    EXPECT_EQ(player.stored().neko[2].name, "だいふぐあ");
}

TEST_F(NewCat, DraggingTheKeysTypesNothingAndBringsUpTheLastRows) {
    open_keyboard();
    erase_name();
    player.drag({240, 700}, {240, 280});
    player->tick(48);
    EXPECT_EQ(typed(), "");
    press({"line12.btn3", "line11.btn1"});
    EXPECT_EQ(typed(), "☆ ！ ");
}

TEST_F(NewCat, ANameCanNeverBeEmpty) {
    open_keyboard();
    erase_name();
    player.sounds();
    // Four presses give three sounds, and no question appears, because there is no name to
    // confirm.
    press({"decide_btn", "fullup_btn", "halfup_btn", "delete_btn"});
    EXPECT_THAT(player.sounds(), ElementsAre("popOnSound", "popOnSound", "popOffSound"));
    EXPECT_FALSE(player.sees("_checkDialog"));

    press({"line4.btn4", "decide_btn"});
    EXPECT_EQ(player->buttons().size(), 2U) << "the question keeps touches from the keys";
    player.tap("_checkDialog.no_btn");
    EXPECT_EQ(typed(), "ね ");

    press({"decide_btn", "ok_btn"});
    // Steps frame by frame while the keyboard is leaving, so that the next popup's button cannot
    // be pressed too early, even for one frame.
    for (; player.sees("input_pop"); player->tick()) ASSERT_FALSE(player->at("kakunin_pop.back_btn"));
    EXPECT_EQ(player.pro().neko[2].name, "ね");
}

}  // namespace
