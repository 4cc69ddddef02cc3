/*
 * Checks the 487-byte save format and the traffic between Data and the static registry. sampleData
 * and the hex fixture describe the same save by hand, so encode and decode are each compared with
 * something other than their own counterpart. The registry tests go through fromRegistry and
 * applyToRegistry, which leave pending rewards out. The damage table edits a copy of the good file
 * at fixed byte offsets and expects decode to yield nothing and to name the exact byte. A change
 * of field order, name or type moves those offsets, so the hex file, the sample values and the
 * table have to change together.
 */
#include "progression/Data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "progression/Registry.h"
#include "support/HexFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using progression::decode;
using progression::encode;

// The values the fixture file holds.
Data sampleData() {
    // The ints all differ from one another, so a value written to a neighbour's slot changes the
    // bytes. The -2 covers a negative int, and 2.35f and 10.05f have no exact binary form, so the
    // comparison depends on their rounded float bits too.
    Data d;
    d.currentGold = 1234;
    d.awardGold = 55;
    d.minutes = 2;
    d.seconds = 35;
    d.revival = 3;
    d.stamina = 100;
    d.awardValue = 77;
    d.Xp = 987654;
    d.levelNum = 7;
    d.inBetweenValue = 250;
    d.maxValue = 1000;
    d.fillAmount = 0.25f;
    d.ArenaRecord = 812;
    d.ads = true;
    d.firstPlay = false;
    d.timesToShowAds = -2;
    d.levelComplete1 = true;
    d.levelComplete2 = false;
    d.levelComplete3 = true;
    d.levelComplete4 = false;
    d.recrods1 = 2.35f;
    d.recrods2 = 1.5f;
    d.recrods3 = 0.0f;
    d.recrods4 = 10.05f;
    return d;
}

// Read on the first call and then shared by reference for the rest of the run, so a test that
// edits bytes has to take a copy first.
const Bytes& sampleFile() {
    static const Bytes bytes = readHexFixture("save/sample-Data.d.hex");
    return bytes;
}

class DataTest : public testing::Test {
  protected:
    // The registry is static state shared by the whole test process. It is reset before a test
    // against values left by an earlier one, and afterwards so that this test's values do not
    // reach the next.
    void SetUp() override { resetRegistryToInitial(); }
    void TearDown() override { resetRegistryToInitial(); }
};

TEST_F(DataTest, WriterProducesTheHandWrittenFile) {
    ASSERT_EQ(sampleFile().size(), progression::saveFileSize);
    EXPECT_EQ(encode(sampleData()), sampleFile());
}

TEST_F(DataTest, ReaderLoadsTheHandWrittenFile) {
    std::string error;
    std::optional<Data> data = decode(sampleFile(), &error);
    // Stops the test before the dereference below would touch an empty optional, and prints the
    // decoder's own reason.
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(*data, sampleData());
}

TEST_F(DataTest, FirstStartFileHoldsOnlyFirstPlayTrue) {
    Data fresh = Data::fromRegistry();
    EXPECT_EQ(fresh, Data{});

    Bytes file = encode(fresh);
    ASSERT_EQ(file.size(), progression::saveFileSize);
    // The bytes before valuesOffset hold the header, the names and the types, which do not depend
    // on the values, so a fresh save must share them with the sample.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + progression::valuesOffset, sampleFile().begin()));
    // Byte 461 is firstPlay: the values start at 408, eleven ints take 44 bytes up to 452,
    // fillAmount and ArenaRecord take 8 up to 460, ads is 460 and firstPlay follows. The last byte
    // is left out of the loop because it is the end marker checked below.
    for (std::size_t i = progression::valuesOffset; i < file.size() - 1; ++i)
        EXPECT_EQ(file[i], i == 461 ? 1 : 0) << "byte " << i;
    EXPECT_EQ(file.back(), 0x0B);
}

TEST_F(DataTest, SnapshotTakesTheRegistryButNeverThePendingRewards) {
    Gold_manager::currentGold = 40;
    Gold_manager::awardGold = 15;
    Gold_manager::revival = 2;
    Xp_manager::awardValue = 90;
    Xp_manager::levelNum = 4;
    Xp_manager::firstTime = false;
    Xp_manager::records = {1.1f, 0.0f, 3.3f, 4.4f};
    // Nine flags exist but a save has room for the first four: levelComplete1 comes from index 0
    // and levelComplete4 from index 3.
    LevelComplete::boole = {true, false, false, true, true, true, true, true, true};

    Data data = Data::fromRegistry();
    EXPECT_EQ(data.currentGold, 40);
    EXPECT_EQ(data.awardGold, 0);
    EXPECT_EQ(data.revival, 2);
    EXPECT_EQ(data.awardValue, 0);
    EXPECT_EQ(data.levelNum, 4);
    EXPECT_FALSE(data.firstPlay);
    EXPECT_EQ(data.recrods1, 1.1f);
    EXPECT_EQ(data.recrods4, 4.4f);
    EXPECT_TRUE(data.levelComplete1);
    EXPECT_FALSE(data.levelComplete3);
    EXPECT_TRUE(data.levelComplete4);
}

// The values set first have no counterpart that a load may overwrite: pending rewards, a level
// flag past the fourth and firstMinute. sampleData carries 55 and 77 as awards, so finding 15 and
// 90 afterwards proves that the save's awards were not applied.
TEST_F(DataTest, ApplyingKeepsPendingRewardsAndTheUnsavedLevelFlags) {
    Gold_manager::awardGold = 15;
    Xp_manager::awardValue = 90;
    LevelComplete::boole[6] = true;
    Xp_manager::firstMinute = false;

    sampleData().applyToRegistry();

    EXPECT_EQ(Gold_manager::currentGold, 1234);
    EXPECT_EQ(Gold_manager::minutes, 2);
    EXPECT_EQ(Gold_manager::seconds, 35);
    EXPECT_EQ(Gold_manager::revival, 3);
    EXPECT_EQ(Gold_manager::stamina, 100);
    EXPECT_EQ(Xp_manager::Xp, 987654);
    EXPECT_EQ(Xp_manager::levelNum, 7);
    EXPECT_EQ(Xp_manager::inBetweenValue, 250);
    EXPECT_EQ(Xp_manager::maxValue, 1000);
    EXPECT_EQ(Xp_manager::fillAmount, 0.25f);
    EXPECT_EQ(Xp_manager::ArenaRecord, 812);
    EXPECT_TRUE(Xp_manager::ads);
    EXPECT_FALSE(Xp_manager::firstTime);
    EXPECT_EQ(Xp_manager::timesToShowAds, -2);
    EXPECT_EQ(Xp_manager::records, (std::array<float, 4>{2.35f, 1.5f, 0.0f, 10.05f}));
    // Indexes 0 to 3 come from the save's four flags, index 6 is the one set above and kept, and
    // the elements left out of the initializer are false.
    EXPECT_EQ(LevelComplete::boole, (std::array<bool, 9>{true, false, true, false, false, false, true}));
    EXPECT_EQ(Gold_manager::awardGold, 15);
    EXPECT_EQ(Xp_manager::awardValue, 90);
    EXPECT_FALSE(Xp_manager::firstMinute);
}

// Each field of the record has a registry place of its own: values that differ from field to field come back
// from the registry each to its own field, so no two fields share a place and none is left out.
TEST_F(DataTest, EveryFieldReachesItsOwnRegistryPlaceAndComesBack) {
    Data distinct;
    int n = 0;
    Data::forEachField(distinct, [&](std::string_view, auto& field) {
        ++n;
        // Numbers get 100 plus their position, so the first field visited becomes 101 and no two
        // numbers agree. A bool has only two values, so it is flipped away from its default
        // instead, which shows up if the field is not carried over.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>)
            field = !field;
        else
            field = static_cast<std::remove_cvref_t<decltype(field)>>(100 + n);
    });
    ASSERT_EQ(n, static_cast<int>(Data::fieldCount));
    distinct.applyToRegistry();
    Data back = Data::fromRegistry();
    EXPECT_EQ(back.awardGold, 0) << "pending awards are not read into the registry nor saved";
    EXPECT_EQ(back.awardValue, 0);
    // The two awards come back as 0 by design, so they are copied over before the whole records
    // are compared; the final comparison then covers every other field.
    back.awardGold = distinct.awardGold;
    back.awardValue = distinct.awardValue;
    EXPECT_EQ(back, distinct);
}

TEST_F(DataTest, ExtremeValuesSurviveBitForBit) {
    Data extremes = sampleData();
    extremes.currentGold = std::numeric_limits<int>::min();
    extremes.Xp = std::numeric_limits<int>::max();
    extremes.fillAmount = std::numeric_limits<float>::quiet_NaN();
    extremes.recrods1 = -0.0f;
    extremes.recrods2 = std::numeric_limits<float>::infinity();
    extremes.recrods3 = std::numeric_limits<float>::denorm_min();
    extremes.recrods4 = std::numeric_limits<float>::max();

    Bytes file = encode(extremes);
    std::optional<Data> back = decode(file);
    ASSERT_TRUE(back);
    // The comparison is made on encoded bytes because NaN is unequal to itself, which would make
    // two identical Data records differ.
    EXPECT_EQ(encode(*back), file);
    EXPECT_TRUE(std::isnan(back->fillAmount));
    // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(back->recrods1));
    EXPECT_EQ(back->currentGold, std::numeric_limits<int>::min());
}

TEST_F(DataTest, EveryTruncationIsRefused) {
    // Covers every length from 0 to 486, so a cut inside a length prefix, a name or a value is
    // refused just like one between two fields. Each refusal must also give a reason.
    for (std::size_t length = 0; length < sampleFile().size(); ++length) {
        std::string error;
        Bytes cut(sampleFile().begin(), sampleFile().begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(decode(cut, &error)) << "cut at " << length;
        EXPECT_FALSE(error.empty()) << "cut at " << length;
    }
}

// Overwrites in place and never grows the buffer, so later offsets stay valid; at plus the text's
// length must lie within b.
void put(Bytes& b, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), b.begin() + at);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The damage function receives a copy of the good file, and error is the complete expected
// message, offset included.
struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* error;
};

class DataDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DataDamageTest, DamagedFileYieldsNothingAndSaysWhere) {
    Bytes file = sampleFile();
    GetParam().damage(file);
    std::string error;
    EXPECT_FALSE(decode(file, &error));
    EXPECT_EQ(error, GetParam().error);
}

// Byte 22 is the length prefix; the name's 70 characters fill bytes 23 to 92. Both a wrong letter
// and a prefix of 0x45, which reads 69 characters, are reported at the prefix.
const char* const libraryExpected =
    "expected the library \"Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\" at byte "
    "22";

// The good file runs: header from 0, library record from 17, class record from 93, member names
// from 107, binary types from 356, primitive types from 380, library id at 404, values from 408,
// end marker at 486. An error points to the start of the failing item, not to the edited byte:
// changing byte 8, the high byte of the little-endian header id, is reported at 5.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, DataDamageTest,
    testing::Values(
        DamageCase{"Empty", [](Bytes& b) { b.clear(); }, "file ends early at byte 0"},
        DamageCase{"ExtraZeroByte", [](Bytes& b) { b.push_back(0x00); },
                   "extra bytes after the end of the stream at byte 487"},
        DamageCase{"SecondMessageEnd", [](Bytes& b) { b.push_back(0x0B); },
                   "extra bytes after the end of the stream at byte 487"},
        DamageCase{"NotAHeader", [](Bytes& b) { b[0] = 0x01; }, "expected a serialization header at byte 0"},
        DamageCase{"RootId", [](Bytes& b) { b[1] = 0x02; }, "expected root id 1 at byte 1"},
        DamageCase{"HeaderId", [](Bytes& b) { b[8] = 0x7F; }, "expected header id -1 at byte 5"},
        DamageCase{"MajorVersion", [](Bytes& b) { b[9] = 0x02; }, "expected major version 1 at byte 9"},
        DamageCase{"MinorVersion", [](Bytes& b) { b[13] = 0x01; }, "expected minor version 0 at byte 13"},
        DamageCase{"NotALibrary", [](Bytes& b) { b[17] = 0x0D; }, "expected a library record at byte 17"},
        DamageCase{"LibraryId", [](Bytes& b) { b[18] = 0x03; }, "expected library id 2 at byte 18"},
        DamageCase{"LibraryName", [](Bytes& b) { b[37] = 'q'; }, libraryExpected},
        DamageCase{"LibraryNameShorter", [](Bytes& b) { b[22] = 0x45; }, libraryExpected},
        DamageCase{"LibraryLengthPastTheEnd", [](Bytes& b) { b[22] = 0xFF; },
                   "length prefix running past the end of the file at byte 22"},
        DamageCase{"LengthOfFiveFullGroups",
                   [](Bytes& b) { std::fill(b.begin() + 22, b.begin() + 27, 0xFF); },
                   "malformed length prefix at byte 22"},
        DamageCase{"ClassWithoutTypes", [](Bytes& b) { b[93] = 0x03; },
                   "expected a class record with members and types at byte 93"},
        DamageCase{"ObjectId", [](Bytes& b) { b[94] = 0x02; }, "expected object id 1 at byte 94"},
        DamageCase{"ClassDate", [](Bytes& b) { b[102] = 'e'; }, "expected the class \"Data\" at byte 98"},
        DamageCase{"ClassData2",
                   [](Bytes& b) {
                       // The prefix grows with the inserted letter, so the length is consistent
                       // and the name itself, "Data2", is what gets refused.
                       b[98] = 0x05;
                       b.insert(b.begin() + 103, '2');
                   },
                   "expected the class \"Data\" at byte 98"},
        DamageCase{"ClassLengthNotShortest",
                   [](Bytes& b) {
                       // 0x84 0x00 also decodes to 4, but in two bytes where one is enough; the
                       // reader accepts just the shortest form.
                       b[98] = 0x84;
                       b.insert(b.begin() + 99, 0x00);
                   },
                   "malformed length prefix at byte 98"},
        DamageCase{"ClassLengthPastTheEnd", [](Bytes& b) { b[98] = 0xFF; },
                   "length prefix running past the end of the file at byte 98"},
        DamageCase{"TwentyThreeMembers", [](Bytes& b) { b[103] = 0x17; }, "expected 24 members at byte 103"},
        DamageCase{"TwentyFiveMembers", [](Bytes& b) { b[103] = 0x19; }, "expected 24 members at byte 103"},
        DamageCase{"RecordsSpelledRight", [](Bytes& b) { put(b, 324, "or"); },
                   "expected the member \"recrods1\" at byte 320"},
        DamageCase{"FirstTimeForFirstPlay", [](Bytes& b) { put(b, 236, "firstTime"); },
                   "expected the member \"firstPlay\" at byte 235"},
        DamageCase{"MinutesAndSecondsSwapped",
                   [](Bytes& b) { std::swap_ranges(b.begin() + 129, b.begin() + 137, b.begin() + 137); },
                   "expected the member \"minutes\" at byte 129"},
        DamageCase{"LastNamePastTheEnd",
                   [](Bytes& b) {
                       // 0xC8 0x01 decodes to 72 + 128 = 200, and 200 characters from byte 349
                       // would end at 549, beyond the 487 bytes there are.
                       b[347] = 0xC8;
                       b[348] = 0x01;
                   },
                   "length prefix running past the end of the file at byte 347"},
        DamageCase{"StringMember", [](Bytes& b) { b[356] = 0x01; },
                   "expected a primitive binary type for \"currentGold\" at byte 356"},
        DamageCase{"GoldAsSingle", [](Bytes& b) { b[380] = 0x0B; },
                   "expected the primitive type of \"currentGold\" at byte 380"},
        DamageCase{"FillAmountAsInt", [](Bytes& b) { b[391] = 0x08; },
                   "expected the primitive type of \"fillAmount\" at byte 391"},
        DamageCase{"AdsAsByte", [](Bytes& b) { b[393] = 0x02; },
                   "expected the primitive type of \"ads\" at byte 393"},
        DamageCase{"TrailingLibraryId", [](Bytes& b) { b[404] = 0x03; }, "expected library id 2 at byte 404"},
        DamageCase{"BoolOfTwo", [](Bytes& b) { b[460] = 0x02; },
                   "expected 0 or 1 for the bool \"ads\" at byte 460"},
        DamageCase{"NoMessageEnd", [](Bytes& b) { b[486] = 0x0A; }, "expected the message end at byte 486"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
