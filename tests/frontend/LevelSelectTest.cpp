// The menu's level carousel: its snap after a swipe or an arrow key, the cards' texts, pictures and locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frontend/LvlCanvasController.h"
#include "frontend/RequireLocalSystem.h"
#include "frontend/ScrollSnap.h"
#include "levels/DataLvlCnvas.h"
#include "platform/anim/Animator.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Keyboard.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/DrawListBuilder.h"
#include "progression/DataRecord.h"
#include "progression/LevelComplete.h"
#include "progression/ProgressionFixture.h"
#include "progression/Xp_manager.h"

namespace {

const std::string kContent = "Canvas/Choice/Viewport/Content";
// With this spacing, card i is on show when the content's x is 900 x (1 - i): 900 for card 0, 0
// for card 1 and -900 for card 2.
constexpr float kSpacing = 900.0f;

// The number is the level's, with 0 for the training: card(3) is
// "Canvas/Choice/Viewport/Content/Lvl3 Canvas".
std::string card(int i) {
    return kContent + "/Lvl" + std::to_string(i) + " Canvas";
}

class LevelSelectTest : public test::ProgressionTest {
  protected:
    // Loads a new menu for a player of the given level. Nothing may run a frame between the load
    // and the setting of levelNum, because the components take the level on the first frame. Tests
    // that need other data in place change it before showCards().
    void openCarousel(int playerLevel = 1) {
        Xp_manager::firstTime = false;
        scene.loadScene("BrindlexDemo");
        // after the old menu's bar has handed its level back, before the new one takes it
        Xp_manager::levelNum = playerLevel;
        scene.frame();
    }
    // Goes the player's way to the carousel, as the cards are hidden until Story is chosen; the
    // frame lets them fill in their texts and locks and puts the content at its starting place.
    void showCards() {
        scene.events.click(scene.object("Canvas/MainPage/Play"));
        scene.events.click(scene.object("Canvas/PlayPanel/Story"));
        scene.frame();
    }
    ScrollSnap& snap() { return scene.component<ScrollSnap>(kContent); }
    // The plate over card i while it is locked; null on a card that nothing can lock.
    platform::GameObject* plate(int i) { return scene.world.find(card(i) + "/Plashka"); }
    // The content's place tells which card is on show, since the cards move with it and not by
    // themselves.
    float contentX() { return scene.component<platform::RectTransform>(kContent).anchoredPosition.x; }
    // A drag on the carousel from x0 to x1 (screen pixels) over `frames` frames, then `still` frames held.
    void drag(float x0, float x1, int frames, int still = 0) {
        // The press gets a frame of its own before the moves. Each move then covers an equal share
        // of the way: from 900 to 600 in 8 frames is 37.5 pixels a frame, and the last lands
        // exactly on x1.
        scene.events.pointerDown(0, {x0, 300.0f});
        scene.frame();
        for (int i = 1; i <= frames; ++i) {
            scene.events.pointerMove(0, {x0 + (x1 - x0) * static_cast<float>(i) / frames, 300.0f});
            scene.frame();
        }
        // Frames without movement let the drag's speed die away, so the release counts as one at
        // rest and not as a swipe.
        for (int i = 0; i < still; ++i) scene.frame();
        scene.events.pointerUp(0, {x1, 300.0f});
        scene.frame();
    }
    void press(platform::Key key) {
        // Held for one frame and released for another, so pressing the same key again is seen as a
        // new press.
        platform::Keyboard::set(key, true);
        scene.frame();
        platform::Keyboard::set(key, false);
        scene.frame();
    }
    Xp_manager* unused = nullptr;
};

TEST_F(LevelSelectTest, TheCarouselStartsAtTheFirstCardWithItsSpacingFromTheScene) {
    openCarousel();
    showCards();
    EXPECT_EQ(snap().bttnDistance, kSpacing);
    EXPECT_EQ(snap()._levels.size(), ScrollSnap::cards);
    EXPECT_EQ(contentX(), 900.0f) << "placed at 900 on the first frame";
    // A second with no input must leave the content exactly where it was: no snap may start by
    // itself.
    scene.run(1.0f);
    EXPECT_EQ(contentX(), 900.0f);
}

TEST_F(LevelSelectTest, ASwipeEasesToTheNextCardInItsDirection) {
    openCarousel();
    showCards();
    // The content's x goes 900, 0, -900 over the two swipes to the left and 0, 900 over the next
    // two to the right; the fifth has no card to go to and stays at 900.
    drag(900.0f, 600.0f, 8);  // to the left: the next card (over a locked card's plate too)
    scene.run(1.5f);
    EXPECT_NEAR(contentX(), 0.0f, 10.0f) << "card 1: -spacing x (blockIDRight - 1)";
    // The flag is down once the snap has arrived. The positions are compared within 10 pixels
    // because the easing comes to rest near its target, not on it.
    EXPECT_FALSE(snap().rightBool);
    // A shorter swipe, 200 pixels against 300, still moves one card: the direction decides and not
    // the length.
    drag(900.0f, 700.0f, 8);
    scene.run(1.5f);
    EXPECT_NEAR(contentX(), -kSpacing, 10.0f) << "card 2";
    drag(500.0f, 800.0f, 8);  // to the right: back one card
    scene.run(1.5f);
    EXPECT_NEAR(contentX(), 0.0f, 10.0f);
    drag(500.0f, 800.0f, 8);
    scene.run(1.5f);
    drag(500.0f, 800.0f, 8);  // past the first card there is none
    scene.run(1.5f);
    EXPECT_NEAR(contentX(), kSpacing, 10.0f);
}

TEST_F(LevelSelectTest, ADragReleasedAtRestDoesNotSnap) {
    openCarousel();
    showCards();
    // Sixty still frames follow the same 300 pixels that make a swipe in the test above; only the
    // pause before the release differs.
    drag(900.0f, 600.0f, 8, 60);
    scene.run(1.5f);
    EXPECT_EQ(contentX(), 900.0f) << "back where the last snap left it";
    EXPECT_FALSE(snap().leftBool);
    EXPECT_FALSE(snap().rightBool);
}

TEST_F(LevelSelectTest, DraggingDuringASnapStopsTheEasing) {
    openCarousel();
    showCards();
    // The key starts a snap towards card 1, which the drag then interrupts before it has arrived.
    press(platform::Key::Right);
    ASSERT_TRUE(snap().rightBool);
    scene.events.pointerDown(0, {640.0f, 300.0f});
    scene.frame();
    // The finger moves 20 pixels to the right, against the snap. That must hold the content but
    // not turn the snap around: after the release it still ends at card 1, x = 0.
    scene.events.pointerMove(0, {660.0f, 300.0f});
    scene.frame();
    ASSERT_TRUE(snap().isScrolling);
    // Compared exactly below, as even a small step of the easing during the hold would change it.
    const float held = contentX();
    scene.run(0.5f);
    EXPECT_EQ(contentX(), held) << "the finger holds the content";
    scene.events.pointerUp(0, {660.0f, 300.0f});
    scene.run(1.5f);
    EXPECT_NEAR(contentX(), 0.0f, 10.0f) << "the snap goes on after the drag";
}

TEST_F(LevelSelectTest, ArrowKeysAndTheControllersPadMoveOneCard) {
    for (auto [next, back] : {std::pair{platform::Key::Right, platform::Key::Left},
                              std::pair{platform::Key::D, platform::Key::A}}) {
        // A new menu for each pair of keys, so both begin at card 0 and pass through 0, -900 and
        // back to 0.
        openCarousel();
        showCards();
        press(next);
        scene.run(1.5f);
        EXPECT_NEAR(contentX(), 0.0f, 10.0f);
        press(next);
        scene.run(1.5f);
        EXPECT_NEAR(contentX(), -kSpacing, 10.0f);
        press(back);
        scene.run(1.5f);
        EXPECT_NEAR(contentX(), 0.0f, 10.0f);
    }
}

TEST_F(LevelSelectTest, CardsShowTheirAwardsAndRequirements) {
    // Does the steps of openCarousel() by hand, because the chest's name has to be set after the
    // load has created the level's data and before the first frame lets the card read it.
    Xp_manager::firstTime = false;
    scene.loadScene("BrindlexDemo");
    // no card names a chest today; one that does shows it
    scene.component<DataLvlCnvas>("LevelData/Level3").chestNameAward = "Silver chest";
    Xp_manager::levelNum = 1;
    scene.frame();
    showCards();
    auto text = [&](int i, const std::string& path) {
        return scene.component<platform::Text>(card(i) + "/" + path).text;
    };
    EXPECT_EQ(text(3, "AwardObjects/exp_text"), "17000");
    EXPECT_EQ(text(3, "AwardObjects/gold_text"), "8000");
    EXPECT_EQ(text(3, "AwardObjects/chest_text"), "Silver chest");
    EXPECT_EQ(text(3, "RequireObjects/lvl_num"), "4");
    EXPECT_EQ(text(0, "AwardObjects/exp_text"), "1000");
    EXPECT_EQ(text(0, "AwardObjects/chest_text"), "") << "no chest: the text stays as it was";
    EXPECT_EQ(text(2, "AwardObjects/chest_text"), "");
}

TEST_F(LevelSelectTest, ACardIsLockedByPlayerLevelAndByFirstPlaceOnThePreviousBoard) {
    // A card opens when the player's level is high enough and YOU leads the previous board.
    // Assisted finishes are passed over when the leader is looked for: with one in row 0 and YOU
    // in row 1 the card is open, but with a designer's name in row 0, an assisted finish in row 1
    // and YOU in row 2 it stays locked.
    struct Case {
        const char* name;
        int card;
        int playerLevel;
        int youRow;  // on the previous level's board, -1 for none
        bool locked;
        int assistedRow = -1;  // the player's row of a finish with an assist on, -1 for none
    } cases[] = {
        {"level 5 card, player level 7", 5, 7, 0, true},
        {"level 5 card, player level 8, first", 5, 8, 0, false},
        {"level 3 card, first place", 3, 4, 0, false},
        {"level 3 card, second place", 3, 4, 1, true},
        {"level 3 card, not on the board", 3, 4, -1, true},
        {"level 3 card, level too low", 3, 3, 0, true},
        {"level 2 card, first place on level 1's board", 2, 2, 0, false},
        {"level 2 card, not on level 1's board", 2, 2, -1, true},
        {"level 1 card: no board before it", 1, 1, -1, false},
        {"the first card", 0, 1, -1, false},
        {"level 3 card, an assisted finish first and no YOU", 3, 4, -1, true, 0},
        {"level 3 card, YOU second behind an assisted finish", 3, 4, 1, false, 0},
        {"level 3 card, an assisted finish second, YOU third", 3, 4, 2, true, 1},
        {"level 2 card, an assisted finish first on level 1's board", 2, 2, -1, true, 0},
    };
    // Indexed by card: card 3 looks at Level2's board. The first two entries are null because the
    // training and level 1 have no board before them.
    const char* previous[] = {nullptr,         nullptr,         "Boards/Level1",
                              "Boards/Level2", "Boards/Level3", "Boards/Level4"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCarousel(c.playerLevel);
        // The names go in after the load, which creates the boards, and before the cards are shown
        // and read them. A row of -1 is skipped here and never used as an index.
        if (previous[c.card] && c.youRow >= 0)
            scene.component<DataRecord>(previous[c.card]).names[static_cast<std::size_t>(c.youRow)] = "YOU";
        if (previous[c.card] && c.assistedRow >= 0)
            scene.component<DataRecord>(previous[c.card]).names[static_cast<std::size_t>(c.assistedRow)] =
                DataRecord::assistedPlayerName;
        showCards();
        EXPECT_EQ(scene.component<platform::Button>(card(c.card) + "/Play").interactable, !c.locked);
        // A card without a plate gives false here, so it passes only in the cases that expect it
        // to be open.
        EXPECT_EQ(plate(c.card) && plate(c.card)->activeSelf(), c.locked);
        // Puts the designed names back, so that a YOU or an assisted finish from this case cannot
        // decide the next one.
        if (previous[c.card]) scene.component<DataRecord>(previous[c.card]).restoreDesigned();
    }
}

// Each card's lock reads the data of its own level: the player level that the level's data asks for, and
// the board of the level before it (none for the training and level 1), which a new player does not lead.
TEST_F(LevelSelectTest, EveryCardsLockReadsTheLevelBeforeIt) {
    openCarousel();
    showCards();
    for (int i = 0; i < static_cast<int>(ScrollSnap::cards); ++i) {
        SCOPED_TRACE(card(i));
        const auto& lock = scene.component<RequireLocalSystem>(card(i));
        const DataLvlCnvas* data = scene.component<LvlCanvasController>(card(i)).lvlCanvas;
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(lock.requireLevel, data->lvlNumberRequire);
        const std::string name = data->gameObject().name;
        // "Training" counts as 0 and "Level3" gives 3, the digits after the word. The number is
        // then compared with the card's place, so cards and levels cannot be swapped unnoticed.
        const int level = name == "Training" ? 0 : std::stoi(name.substr(std::string("Level").size()));
        EXPECT_EQ(level, i) << "the cards follow the levels";
        if (level < 2) {
            EXPECT_EQ(lock._lastLvlDataRecords, nullptr);
            continue;
        }
        ASSERT_NE(lock._lastLvlDataRecords, nullptr);
        // Checks the board's own level number and not just that there is one: card 4 must look at
        // level 3's board, not at its own.
        EXPECT_EQ(lock._lastLvlDataRecords->levelNumber, level - 1);
        EXPECT_EQ(lock._lastLvlDataRecords->youRow(), -1) << "a new player is on no board";
        EXPECT_FALSE(scene.component<platform::Button>(card(i) + "/Play").interactable);
    }
    // Goes over the boards by name, because the last level's board decides no card's lock and the
    // loop above does not reach it.
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(scene.component<DataRecord>("Boards/Level" + std::to_string(level)).youRow(), -1)
            << "level " << level << ": the designer's rows never carry the player's name";
}

// A card says what it asks for, the same number its lock checks; a card that nothing can lock (a level every
// runner has, no board before it) says it is open and has no lock plate.
TEST_F(LevelSelectTest, EveryCardSaysWhatItsLockAsksFor) {
    openCarousel();
    showCards();
    for (int i = 0; i < static_cast<int>(ScrollSnap::cards); ++i) {
        SCOPED_TRACE(card(i));
        const auto& lock = scene.component<RequireLocalSystem>(card(i));
        auto text = [&](const std::string& path) {
            return scene.component<platform::Text>(card(i) + "/" + path).text;
        };
        const std::string level = std::to_string(lock.requireLevel);
        // Level 1 is where every player starts, so a requirement of 1 asks for nothing and the
        // card must not mention it.
        const bool asksLevel = lock.requireLevel > 1;
        const bool asksFirstPlace = lock._lastLvlDataRecords != nullptr;
        EXPECT_GE(lock.requireLevel, 1) << "no runner is below player level 1";
        if (!asksLevel && !asksFirstPlace) {
            // Both are checked: the scene has no plate for such a card, and its lock holds no
            // pointer to one.
            EXPECT_EQ(plate(i), nullptr);
            EXPECT_EQ(lock._plashka, nullptr);
            EXPECT_EQ(text("RequireObjects/lvl_label"), "Open to every runner");
            EXPECT_EQ(text("RequireObjects/lvl_num"), "");
            continue;
        }
        ASSERT_NE(plate(i), nullptr);
        EXPECT_EQ(lock._plashka, plate(i));
        // The two lines are joined, so it does not matter which of them carries which requirement.
        const std::string why = text("Plashka/NeedLevel") + " " + text("Plashka/NeedRecord");
        // Comparing two truth values checks both ways: a requirement that exists must be named,
        // and one that does not must be left out. For card 3 the board's text is "1st place in
        // level 2".
        EXPECT_EQ(why.find("player level " + level) != std::string::npos, asksLevel) << why;
        EXPECT_EQ(why.find("1st place in level " + std::to_string(i - 1)) != std::string::npos,
                  asksFirstPlace)
            << why;
        EXPECT_EQ(text("RequireObjects/lvl_num"), asksLevel ? level : "");
        EXPECT_EQ(text("RequireObjects/record_label").empty(), !asksFirstPlace);
    }
}

// The width and height of a PNG file, or 0 x 0 when the file is not one.
std::pair<unsigned, unsigned> pngSize(const std::filesystem::path& file) {
    // The first 24 bytes are enough: an 8-byte signature, the first chunk's length and type in 4
    // bytes each, then width and height at offsets 16 and 20.
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A missing file or one shorter than 24 bytes leaves the stream failed, so it gives 0 x 0 just
    // as a wrong signature does.
    if (!in || !std::equal(signature, signature + 8, head)) return {0, 0};
    // PNG stores its numbers with the highest byte first, so bytes 0, 0, 5, 0 make 5 x 256 = 1280.
    // The casts keep a high first byte from being shifted into an int's sign.
    auto word = [&](int at) {
        return unsigned(head[at]) << 24 | unsigned(head[at + 1]) << 16 | unsigned(head[at + 2]) << 8 |
               head[at + 3];
    };
    return {word(16), word(20)};
}

// Each card shows its own level's picture, named by the card's data, in the shape of the card's art.
TEST_F(LevelSelectTest, EveryCardShowsThePictureItsDataNames) {
    openCarousel();
    showCards();
    std::set<std::string> pictures;
    for (int i = 0; i < static_cast<int>(ScrollSnap::cards); ++i) {
        SCOPED_TRACE(card(i));
        const DataLvlCnvas* data = scene.component<LvlCanvasController>(card(i)).lvlCanvas;
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(scene.component<platform::Image>(card(i) + "/Art").sprite, data->artImage);
        const auto [width, height] =
            pngSize(platform::ContentDirectory::path() / "textures" / data->artImage);
        const glm::vec2 cardSize = scene.component<platform::RectTransform>(card(i)).sizeDelta;
        // The art's rectangle is worked out inside a parent of the card's size at scale 1; z and w
        // of the result are its width and height, and only their ratio is compared with the
        // picture's.
        const glm::vec4 art = scene.component<platform::RectTransform>(card(i) + "/Art")
                                  .resolve({0.0f, 0.0f, cardSize.x, cardSize.y}, 1.0f);
        // Stops here for an unreadable picture, whose height of 0 would otherwise be divided by
        // below.
        ASSERT_GT(height, 0u) << data->artImage << " is not a PNG picture";
        EXPECT_NEAR(float(width) / float(height), art.z / art.w, 0.01f) << "drawn in the shape it is shown";
        pictures.insert(data->artImage);
    }
    // A set keeps equal names once, so two cards sharing a picture would make it smaller than the
    // number of cards.
    EXPECT_EQ(pictures.size(), ScrollSnap::cards) << "a picture for every level";
}

// A finished level's card says so, and what playing it again pays: a third of its awards.
TEST_F(LevelSelectTest, AFinishedLevelsCardSaysSoAndWhatARepeatPays) {
    struct Case {
        const char* name;
        int card;
        bool finished;
    } cases[] = {
        {"level 1 finished", 1, true},
        {"level 1 not yet", 1, false},
        {"level 2 finished", 2, true},
        {"the training finished", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records of a finish are cleared for each case and set before the menu opens, since
        // the cards read them as they are shown. Level 1 is entry 0 of the flags, hence card - 1;
        // the training has no flag there and uses a preference.
        LevelComplete::boole = {};
        platform::Prefs::deleteKey("training_finished");
        if (c.finished && c.card > 0) LevelComplete::boole[static_cast<std::size_t>(c.card - 1)] = true;
        if (c.finished && c.card == 0) platform::Prefs::setInt("training_finished", 1);
        openCarousel();
        showCards();
        const auto* data = scene.component<LvlCanvasController>(card(c.card)).lvlCanvas;
        ASSERT_NE(data, nullptr);
        const auto text = [&](const char* path) {
            return scene.component<platform::Text>(card(c.card) + "/" + path).text;
        };
        EXPECT_EQ(scene.object(card(c.card) + "/Finished").activeInHierarchy(), c.finished);
        // Holds for finished levels as well: the full award stays on the card and the repeat's pay
        // gets its own line.
        EXPECT_EQ(text("AwardObjects/exp_text"), std::to_string(data->experienceAward))
            << "the card's awards";
        const std::string repeat = text("AwardObjects/repeat_text");
        if (!c.finished) {
            EXPECT_EQ(repeat, "");
            EXPECT_EQ(text("Play/Label"), "PLAY");
            continue;
        }
        EXPECT_NE(text("AwardsHeading").find("A THIRD"), std::string::npos);
        // Whole-number division drops the remainder: the training's 1000 XP gives "+333 XP".
        EXPECT_NE(repeat.find("+" + std::to_string(data->experienceAward / 3) + " XP"), std::string::npos)
            << repeat;
        EXPECT_NE(repeat.find("+" + std::to_string(data->goldAward / 3) + " gold"), std::string::npos)
            << repeat;
        EXPECT_EQ(text("Play/Label"), "PLAY AGAIN");
    }
    // The flags are static and outlast the scene, so they are cleared for the tests that follow.
    LevelComplete::boole = {};
}

// A tap on a locked card's plate plays the requirement's animation, which the player sees: the missing
// requirement's line on the plate turns red and grows while the other keeps its looks.
TEST_F(LevelSelectTest, ATapOnTheLockPlateShowsWhatIsMissing) {
    // Card 3 asks for player level 4 and first place on level 2's board. A level 1 player lacks
    // both, so both are logged but only the level's line flashes; a level 4 player lacks first
    // place alone.
    struct Case {
        const char* name;
        int playerLevel;
        std::vector<std::string> log;
        const char* flashes;  // the plate's line that flashes
        const char* stays;    // and the one that does not
    } cases[] = {
        {"level and first place missing", 1, {"use_plashka", "recordReq"}, "NeedLevel", "NeedRecord"},
        {"first place missing", 4, {"recordReq"}, "NeedRecord", "NeedLevel"},
    };
    // The checks read the list of what is drawn, so they see the colour and size that reach the
    // screen and not just the animator's state.
    platform::DrawListBuilder builder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCarousel(c.playerLevel);
        showCards();
        for (int i = 0; i < 3; ++i) {  // to the card
            press(platform::Key::Right);
            scene.run(1.0f);
        }
        auto& animator = scene.component<platform::Animator>(card(3));
        // Cleared after the walk to the card, so that the log holds only what the tap itself
        // causes.
        platform::Log::clear();
        ASSERT_TRUE(scene.events.click(scene.object(card(3) + "/Plashka")));
        EXPECT_EQ(platform::Log::lines(), c.log);
        // Long enough for the flash to show and short enough to be still inside the animation,
        // whose end is checked after another second.
        scene.run(0.15f);
        const auto drawn = [&](const char* line) {
            // A drawn item points at its component's own string, so comparing addresses finds
            // exactly this line even if another shows the same words.
            const std::string* text = &scene.component<platform::Text>(card(3) + "/Plashka/" + line).text;
            for (const platform::UiItem& item : builder.build(scene.world, {1280, 720}).ui)
                if (item.text == text) return std::optional<platform::UiItem>(item);
            return std::optional<platform::UiItem>();
        };
        const auto flashing = drawn(c.flashes);
        ASSERT_TRUE(flashing.has_value()) << "the missing requirement is on show";
        EXPECT_GT(flashing->color.r, 0.9f);
        EXPECT_LT(flashing->color.g, 0.6f) << "in red";
        EXPECT_GT(flashing->textScale, 1.1f) << "and larger";
        // The other line need not be drawn; when it is, it must keep its normal colour and size.
        if (const auto other = drawn(c.stays)) {
            EXPECT_GT(other->color.g, 0.8f);
            EXPECT_EQ(other->textScale, 1.0f);
        }
        scene.run(1.0f);
        EXPECT_FALSE(animator.getBool("bool1")) << "the animation's end calls time()";
        EXPECT_FALSE(animator.getBool("bool2"));
        // Built again, because the item taken during the flash is a copy and still holds the red
        // colour.
        const auto after = drawn(c.flashes);
        ASSERT_TRUE(after.has_value());
        EXPECT_GT(after->color.g, 0.8f) << "itself again";
        EXPECT_EQ(after->textScale, 1.0f);
    }
}

}  // namespace

// The keyboard's focus sits on a button of the card on show after every key, and goes with the carousel:
// Play to Play, and on a locked card to its plate, whose Enter shows what is missing.
TEST_F(LevelSelectTest, TheFocusStaysOnTheCardOnShow) {
    using platform::Key;
    struct Step {
        Key key;
        const char* focus;  // under the carousel's content, or "Back"
    };
    // The player is at level 1 and on no board, so cards 2 to 5 are locked and take the focus on
    // their plates. A sixth Right at the last card changes nothing. Tab stops at Records on card 1
    // but goes straight from Play to Back on card 0, and Left from card 2 returns to card 1's Play
    // even though the focus left it from Records.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"arrows to the last card and back",
         {{Key::Right, "Lvl1 Canvas/Play"},
          {Key::Right, "Lvl2 Canvas/Plashka"},
          {Key::Right, "Lvl3 Canvas/Plashka"},
          {Key::Right, "Lvl4 Canvas/Plashka"},
          {Key::Right, "Lvl5 Canvas/Plashka"},
          {Key::Right, "Lvl5 Canvas/Plashka"},
          {Key::Left, "Lvl4 Canvas/Plashka"},
          {Key::Left, "Lvl3 Canvas/Plashka"},
          {Key::Left, "Lvl2 Canvas/Plashka"},
          {Key::Left, "Lvl1 Canvas/Play"},
          {Key::Left, "Lvl0 Canvas/Play"}}},
        {"Tab keeps to the card on show and Back",
         {{Key::Tab, "Lvl0 Canvas/Play"},
          {Key::Tab, "Back"},
          {Key::Tab, "Lvl0 Canvas/Play"},
          {Key::Right, "Lvl1 Canvas/Play"},
          {Key::Tab, "Lvl1 Canvas/Records"},
          {Key::Tab, "Back"}}},
        {"a card's leaderboard button goes on to the next card's",
         {{Key::Right, "Lvl1 Canvas/Play"},
          {Key::Tab, "Lvl1 Canvas/Records"},
          {Key::Right, "Lvl2 Canvas/Plashka"},
          {Key::Left, "Lvl1 Canvas/Play"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openCarousel();
        showCards();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.focus);
            press(step.key);
            // Gives the snap time to finish, so each key starts from a carousel at rest and the
            // focus is read on the card that is really on show.
            scene.run(1.0f);
            const platform::Button* focused = scene.events.focus().focused();
            ASSERT_NE(focused, nullptr);
            // The comparison goes through std::string, as comparing two char pointers would
            // compare addresses and not the words.
            const std::string want =
                step.focus == std::string("Back") ? "Canvas/Choice/Back" : kContent + "/" + step.focus;
            EXPECT_EQ(focused->gameObject().path(), want);
        }
    }
}

TEST_F(LevelSelectTest, EnterOnALockedCardShowsWhyAndOpensNothingBehindIt) {
    openCarousel();
    showCards();
    // Five steps from card 0 reach card 5, the last, which a level 1 player lacks both
    // requirements for.
    for (int i = 0; i < 5; ++i) {
        press(platform::Key::Right);
        scene.run(1.0f);
    }
    platform::Log::clear();
    press(platform::Key::Enter);
    EXPECT_FALSE(scene.object("Canvas/Records").activeInHierarchy()) << "no other card's leaderboard";
    EXPECT_FALSE(scene.object("Canvas/Loading").activeInHierarchy()) << "no level starts";
    // Enter on the focused plate logs the same two lines, in the same order, as a tap on a plate
    // with both requirements missing.
    EXPECT_EQ(platform::Log::lines(), (std::vector<std::string>{"use_plashka", "recordReq"}));
}
