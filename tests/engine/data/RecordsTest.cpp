/*
 * Tests how C++ structs are turned into JSON text and read back over existing values. The record
 * types at the top list their fields with ENG_RECORD; one type instead brings its own JsonCodec.
 * ToJson returns compact text, or nothing plus an error that gives the path of the bad field.
 * FromJsonOver changes only the fields the text names, and a failure leaves the target record as
 * it was. The tests follow that path: writing, round trips, reading with good and bad input,
 * custom codecs, then the limits on depth and size.
 */
#include "engine/data/Records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using eng::Color;
using eng::FromJsonOver;
using eng::ToJson;
using eng::Vec2;
using eng::Vec3;

// Written as its number, so the order matters to stored text: Heart is 2 and Spade is 3.
enum class Suit { Club, Diamond, Heart, Spade };

struct CardRecord {
  Suit CardNaipe = Suit::Club;
  int CardNumber = 1;
  bool Flipped = false;
  Vec3 Position;
  std::string Obstacle;
  bool operator==(const CardRecord&) const = default;
  // The list given here decides which fields are stored and in which order their keys are written.
  ENG_RECORD(CardRecord, CardNaipe, CardNumber, Flipped, Position, Obstacle);
};

struct ProfileRecord {
  int Gold = 0;
  float MapOffSet = 4950;
  std::int64_t LastDatePlayed = 0;
  std::string Name;
  std::vector<CardRecord> PowerUps;
  std::vector<std::string> LevelItemsFound;
  CardRecord Current;
  Color Tint;
  Vec2 Offset;
  double Precise = 0;
  std::int8_t Small = 0;
  std::uint16_t Unsigned = 0;
  // Left out of the list below, so it is neither written nor read. The defaulted comparison still
  // includes it, which lets the tests notice if reading touches it.
  int NotSaved = 7;
  bool operator==(const ProfileRecord&) const = default;
  ENG_RECORD(ProfileRecord, Gold, MapOffSet, LastDatePlayed, Name, PowerUps, LevelItemsFound, Current, Tint, Offset,
             Precise, Small, Unsigned);
};

struct BaseRecord {
  bool CustomCursor = true;
  int CardDeck = 1;
  ENG_RECORD(BaseRecord, CustomCursor, CardDeck);
};

struct DerivedRecord : BaseRecord {
  std::vector<ProfileRecord> playerList;
  std::string GameLanguage;
  // Keys follow this list and not the declarations: GameLanguage is written before playerList
  // although it is declared after it. The base record's fields come before both.
  ENG_RECORD_DERIVED(DerivedRecord, BaseRecord, GameLanguage, playerList);
};

// Inherits its fields without adding any, as a root record may.
struct PlainDerivedRecord : BaseRecord {};

// Has no field list; its JSON form comes from the JsonCodec specialization further down.
struct Flag {
  std::string name;
  bool operator==(const Flag&) const = default;
};

struct FlaggedRecord {
  int Id = 0;
  std::vector<Flag> Flags;
  ENG_RECORD(FlaggedRecord, Id, Flags);
};

// Each default equals the number in the field's name, so a field out of place or dropped shows up
// as a wrong value.
struct WideRecord {
  int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
  int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
  int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
  int f31 = 31, f32 = 32, f33 = 33, f34 = 34, f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40;
  int f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45;
  ENG_RECORD(WideRecord, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
             f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40,
             f41, f42, f43, f44, f45);
};

struct FloatRecord {
  float Value = 0;
  ENG_RECORD(FloatRecord, Value);
};

// Filled with values that are easy to damage: quotes, a backslash, a line break and non-ASCII text
// in the name, the limits of the small integer types, and fractions with no exact binary form.
// Tests also call it again to get an untouched copy to compare with.
ProfileRecord FilledProfile() {
  ProfileRecord p;
  p.Gold = -250;
  p.MapOffSet = 1234.5f;
  p.LastDatePlayed = 638400000000000000;
  p.Name = "Zoë \"the\" \\ player\n";
  p.PowerUps = {{Suit::Heart, 12, true, {1.5f, -2, 0.1f}, "lock"}, {Suit::Spade, -1, false, {}, ""}};
  p.LevelItemsFound = {"Level17_object_05", ""};
  p.Current = {Suit::Diamond, 13, true, {0, 0, -3.25f}, "rock_2"};
  p.Tint = {0.25f, 0.5f, 0.75f, 0.1f};
  p.Offset = {-0.3f, 7};
  p.Precise = 0.1;
  p.Small = -128;
  p.Unsigned = 65535;
  return p;
}

}  // namespace

// A specialization of a template from eng cannot be declared inside the unnamed namespace, so that
// namespace is closed before this point and opened again after it. It has to come before the tests
// that use the codec.
template <>
struct eng::JsonCodec<Flag> {
  // Returning the result of Fail refuses the value; the record code around it adds the field path
  // to the message.
  static bool Write(const Flag& flag, Json& out, JsonError& error) {
    if (flag.name.empty()) return error.Fail("empty flag");
    out = "#" + flag.name;
    return true;
  }
  static bool Read(const Json& in, Flag& flag, JsonError& error) {
    // rfind with position 0 can only match at the very start, so this asks whether the text begins
    // with '#'. An empty string does not and is refused too.
    if (!in.is_string() || in.get<std::string>().rfind('#', 0) != 0) return error.Fail("expected a #flag");
    flag.name = in.get<std::string>().substr(1);
    return true;
  }
};

namespace {

TEST(RecordsWrite, CompactWithKeysInDeclarationOrder) {
  // Whole floats keep a decimal part, so -2 becomes -2.0, while the enum and the integer are
  // written without one.
  const CardRecord card{Suit::Heart, 12, true, {1.5f, -2, 0.1f}, "lock"};
  EXPECT_EQ(
      ToJson(card).value(),
      R"({"CardNaipe":2,"CardNumber":12,"Flipped":true,"Position":{"x":1.5,"y":-2.0,"z":0.1},"Obstacle":"lock"})");
}

TEST(RecordsWrite, BaseFieldsComeFirstAndUnlistedFieldsAreLeftOut) {
  DerivedRecord root;
  root.GameLanguage = "English";
  root.playerList.resize(1);
  const std::string text = ToJson(root).value();
  // rfind from position 0 compares only the start of the text; the rest of the player entry is not
  // pinned here.
  EXPECT_EQ(text.rfind(R"({"CustomCursor":true,"CardDeck":1,"GameLanguage":"English","playerList":[{"Gold":0,)", 0), 0u)
      << text;
  EXPECT_EQ(text.find("NotSaved"), std::string::npos);
  EXPECT_EQ(ToJson(PlainDerivedRecord{}).value(), R"({"CustomCursor":true,"CardDeck":1})");
}

// A default record must write empty text as "" and an empty list as [], so that a reader expecting
// a string or an array does not meet null.
TEST(RecordsWrite, EmptyStringsAndListsAreNeverNull) {
  const std::string text = ToJson(ProfileRecord{}).value();
  EXPECT_NE(text.find(R"("Name":"")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("PowerUps":[])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0})"), std::string::npos) << text;
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
}

TEST(RecordsWrite, BrokenUtf8IsReplacedRatherThanFatal) {
  CardRecord card;
  // The literal is split because a hex escape takes in all hex digits that follow: the c of ck
  // would otherwise become part of \xff.
  card.Obstacle =
      "ro\xff"
      "ck";
  const std::string text = ToJson(card).value();
  // The three bytes ef bf bd are U+FFFD, the replacement character, standing in for the one
  // invalid byte. The text around it is kept.
  EXPECT_NE(text.find("\"Obstacle\":\"ro\xef\xbf\xbd"
                      "ck\""),
            std::string::npos)
      << text;
}

TEST(RecordsWrite, ManyFieldsKeepTheirOrder) {
  const std::string text = ToJson(WideRecord{}).value();
  eng::Json json;
  ASSERT_TRUE(eng::ParseJson(text, json, nullptr));
  ASSERT_EQ(json.size(), 45u);
  int expected = 1;
  for (const auto& [key, value] : json.items()) {
    EXPECT_EQ(value.get<int>(), expected);
    // One-digit numbers are padded to match the field names: 7 gives f07 and 12 gives f12.
    EXPECT_EQ(key, (expected < 10 ? "f0" : "f") + std::to_string(expected));
    ++expected;
  }
}

TEST(RecordsWrite, NonFiniteNumbersAreRefusedWithTheirPath) {
  struct Case {
    const char* name;
    ProfileRecord record;
    const char* path;
  };
  // Each case holds its own filled record, in which one number is then spoiled through back().
  // JSON has no form for NaN or infinity, so the whole write must fail.
  std::vector<Case> cases;
  cases.push_back({"nan float", FilledProfile(), "field 'MapOffSet'"});
  cases.back().record.MapOffSet = std::numeric_limits<float>::quiet_NaN();
  cases.push_back({"infinite nested", FilledProfile(), "field 'PowerUps[1].Position.y'"});
  cases.back().record.PowerUps[1].Position.y = -std::numeric_limits<float>::infinity();
  cases.push_back({"infinite double", FilledProfile(), "field 'Precise'"});
  cases.back().record.Precise = std::numeric_limits<double>::infinity();
  cases.push_back({"nan colour", FilledProfile(), "field 'Tint.a'"});
  cases.back().record.Tint.a = std::numeric_limits<float>::quiet_NaN();
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ToJson(c.record, &error).has_value()) << c.name;
    // The message has to begin with the full path, list index included, as in
    // PowerUps[1].Position.y.
    EXPECT_EQ(error.rfind(c.path, 0), 0u) << c.name << ": " << error;
  }
}

TEST(RecordsWrite, FloatsUseTheShortestForm) {
  // The digits are the fewest that identify the float. Widened to a double first, 0.1f would come
  // out as 0.10000000149011612.
  const std::pair<float, const char*> cases[] = {
      {0.1f, R"({"Value":0.1})"},         {0.7f, R"({"Value":0.7})"},
      {-1234.5f, R"({"Value":-1234.5})"}, {3.4028235e38f, R"({"Value":3.4028235e+38})"},
      {4950.0f, R"({"Value":4950.0})"},   {1e-7f, R"({"Value":1e-07})"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(ToJson(FloatRecord{value}).value(), expected) << value;
}

float ReadBackFloat(float value) {
  // Starts from -1, so that a read which did nothing is not mistaken for a value of zero.
  FloatRecord back{-1};
  std::string error;
  const std::string text = ToJson(FloatRecord{value}).value();
  EXPECT_TRUE(FromJsonOver(text, back, &error)) << text << ": " << error;
  return back.Value;
}

TEST(RecordsRoundTrip, FloatsReadBackBitForBit) {
  const float cases[] = {0.1f, 1e-7f, -0.0f, std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::max(), 16777216.0f, 0.3f,
                         // Its shortest decimal rounds to a neighbour when read through a double.
                         7.038531e-26f};
  for (float value : cases) {
    // Bits are compared because -0.0f equals 0.0f with ==, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadBackFloat(value)), std::bit_cast<std::uint32_t>(value)) << value;
  }
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 bits(12345);
  for (int i = 0; i < 20000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // Writing refuses these values, so they cannot make the trip. One bit pattern in 256 has the
    // exponent that means infinity or NaN, so about 78 of the 20000 are skipped.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBackFloat(value)), std::bit_cast<std::uint32_t>(value)) << value;
  }
}

TEST(RecordsRoundTrip, WholeTreeComesBackEqual) {
  DerivedRecord root;
  root.CustomCursor = false;
  root.CardDeck = 3;
  root.GameLanguage = "Portuguese";
  root.playerList = {FilledProfile(), ProfileRecord{}};
  // Must equal the default: the field is not stored, and list elements read back start from
  // defaults, so another value would make the lists differ.
  root.playerList[0].NotSaved = 7;

  DerivedRecord back;
  // Five elements are there beforehand and two are read, so equality at the end also shows that
  // the surplus was removed.
  back.playerList.resize(5);
  std::string error;
  ASSERT_TRUE(FromJsonOver(ToJson(root).value(), back, &error)) << error;
  EXPECT_FALSE(back.CustomCursor);
  EXPECT_EQ(back.CardDeck, 3);
  EXPECT_EQ(back.GameLanguage, "Portuguese");
  EXPECT_EQ(back.playerList, root.playerList);
}

TEST(RecordsRead, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
  ProfileRecord p = FilledProfile();
  std::string error;
  ASSERT_TRUE(FromJsonOver(R"({"Gold":99,"Extra":{"deep":[1,2]},"Current":{"CardNumber":4,"Position":{"z":2}},)"
                           R"("Offset":{"w":5},"NotSaved":1})",
                           p, &error))
      << error;
  // Objects are merged at every level: Current keeps its suit and obstacle, and Position keeps x
  // and y while z changes. Unknown keys are skipped, and so is NotSaved although the struct has a
  // field of that name.
  ProfileRecord expected = FilledProfile();
  expected.Gold = 99;
  expected.Current.CardNumber = 4;
  expected.Current.Position.z = 2;
  EXPECT_EQ(p, expected);
}

TEST(RecordsRead, ListsAreReplacedAndElementsStartFromDefaults) {
  ProfileRecord p = FilledProfile();
  std::string error;
  ASSERT_TRUE(FromJsonOver(R"({"PowerUps":[{"CardNumber":5}],"LevelItemsFound":[]})", p, &error)) << error;
  ASSERT_EQ(p.PowerUps.size(), 1u);
  // The old first card was the 12 of hearts. The new one has number 5 and otherwise plain
  // defaults, so nothing was carried over from the element it replaced.
  EXPECT_EQ(p.PowerUps[0], (CardRecord{Suit::Club, 5, false, {}, ""}));
  EXPECT_TRUE(p.LevelItemsFound.empty());
}

TEST(RecordsRead, NumbersConvertOnlyWhereNothingIsLost) {
  ProfileRecord p;
  std::string error;
  // Whole numbers may fill float and double fields, and the integers here sit exactly on the
  // limits of their types, which are still accepted. The enum is read from its number, 3 being
  // Spade.
  ASSERT_TRUE(FromJsonOver(R"({"MapOffSet":12,"Precise":-3,"Small":-128,"Unsigned":65535,)"
                           R"("LastDatePlayed":-9223372036854775808,"Current":{"CardNaipe":3}})",
                           p, &error))
      << error;
  EXPECT_EQ(p.MapOffSet, 12.0f);
  EXPECT_EQ(p.Precise, -3.0);
  EXPECT_EQ(p.Small, -128);
  EXPECT_EQ(p.Unsigned, 65535);
  EXPECT_EQ(p.LastDatePlayed, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(p.Current.CardNaipe, Suit::Spade);
}

TEST(RecordsRead, BadValuesFailTheWholeDocumentAndKeepTheRecord) {
  // Most texts change Name or Gold to a valid new value besides the bad one, so a partly applied
  // read would show. Some numbers sit just past an edge: 128 for an 8-bit field,
  // 9223372036854775808 for a 64-bit one, and 3.4028235677973366e38, which lies halfway between
  // the largest float and 2^128 and so rounds to infinity. 4294967296 is 2^32; cut to 32 bits it
  // would pass as 0, a valid suit.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Name":"new","Gold":"12"})", "field 'Gold': expected integer, got string"},
      {R"({"Name":"new","Gold":1.5})", "field 'Gold': expected integer, got 1.5"},
      {R"({"Name":"new","Gold":3000000000})", "field 'Gold': integer 3000000000 out of range"},
      {R"({"Name":"new","Gold":-2147483649})", "field 'Gold': integer -2147483649 out of range"},
      {R"({"Gold":5,"Name":"new","Small":128})", "field 'Small': integer 128 out of range"},
      {R"({"Gold":5,"Name":"new","Unsigned":-1})", "field 'Unsigned': integer -1 out of range"},
      {R"({"Gold":5,"Name":"new","LastDatePlayed":9223372036854775808})", "field 'LastDatePlayed': integer"},
      {R"({"Gold":5,"Name":null})", "field 'Name': expected string, got null"},
      {R"({"Gold":5,"Name":"new","MapOffSet":"1"})", "field 'MapOffSet': expected number, got string"},
      {R"({"Gold":5,"Name":"new","MapOffSet":1e39})", "field 'MapOffSet': number out of range"},
      {R"({"Gold":5,"Name":"new","MapOffSet":3.4028235677973366e38})", "field 'MapOffSet': number out of range"},
      {R"({"Gold":5,"Name":"new","Precise":1e400})", "number overflow"},
      {R"({"Gold":5,"Name":"new","PowerUps":{}})", "field 'PowerUps': expected array, got object"},
      {R"({"Gold":5,"Name":"new","PowerUps":[{},{"Flipped":0}]})",
       "field 'PowerUps[1].Flipped': expected boolean, got 0"},
      {R"({"Gold":5,"Name":"new","PowerUps":[{"CardNaipe":4294967296}]})", "field 'PowerUps[0].CardNaipe': integer"},
      {R"({"Gold":5,"Name":"new","Current":{"Position":{"x":"0"}}})", "field 'Current.Position.x': expected number"},
      {R"({"Gold":5,"Name":"new","Current":[]})", "field 'Current': expected object, got array"},
      {R"({"Gold":5,"Name":"new","LevelItemsFound":["a",3]})", "field 'LevelItemsFound[1]': expected string, got 3"},
      {R"({"Gold":5,"Name":"new","Tint":{"r":true}})", "field 'Tint.r': expected number, got true"},
      {R"([{"Name":"new"}])", "expected object, got array"},
      {R"({"Gold":5,"Name":"new",})", "parse error"},
      {R"({"Gold":5,"Name":"new"} x)", "parse error"},
      {"", "parse error"},
  };
  for (const auto& [text, message] : cases) {
    ProfileRecord p = FilledProfile();
    std::string error;
    EXPECT_FALSE(FromJsonOver(text, p, &error)) << text;
    // Only part of the message is compared, since some entries give just its beginning.
    EXPECT_NE(error.find(message), std::string::npos) << text << " gave: " << error;
    EXPECT_EQ(p, FilledProfile()) << text;
  }
}

TEST(RecordsRead, NestedValueReadsOverWithFromJsonValue) {
  eng::Json json;
  // CardNumber is valid and comes before the bad CardNaipe, so the check for 2 below shows that a
  // good field is not applied when a later one fails.
  ASSERT_TRUE(eng::ParseJson(R"({"CardNumber":9,"CardNaipe":"x"})", json, nullptr));
  CardRecord card{Suit::Heart, 2, true, {}, "ice"};
  std::string error;
  EXPECT_FALSE(eng::FromJsonValue(json, card, &error));
  EXPECT_EQ(card.CardNumber, 2);
  // The same parsed value is repaired and read again. Flipped and Obstacle are not in it and keep
  // what the card had.
  json["CardNaipe"] = 1;
  ASSERT_TRUE(eng::FromJsonValue(json, card, &error)) << error;
  EXPECT_EQ(card, (CardRecord{Suit::Diamond, 9, true, {}, "ice"}));
}

TEST(RecordsCodec, HandWrittenTypesPlugIn) {
  // Fails at compile time if the specialization is not picked up, ahead of any run.
  static_assert(eng::JsonConvertible<Flag>);
  FlaggedRecord record{3, {{"red"}, {"blue"}}};
  EXPECT_EQ(ToJson(record).value(), R"({"Id":3,"Flags":["#red","#blue"]})");

  FlaggedRecord back;
  std::string error;
  ASSERT_TRUE(FromJsonOver(R"({"Flags":["#green"]})", back, &error)) << error;
  EXPECT_EQ(back.Flags, std::vector<Flag>{{"green"}});
  EXPECT_FALSE(FromJsonOver(R"({"Flags":["#a","b"]})", back, &error));
  EXPECT_EQ(error, "field 'Flags[1]': expected a #flag");

  // Adds a flag with an empty name, which the codec refuses to write; the index 2 in the message
  // is that of this third element.
  record.Flags.push_back({});
  EXPECT_FALSE(ToJson(record, &error).has_value());
  EXPECT_EQ(error, "field 'Flags[2]': empty flag");
}

TEST(RecordsLimits, DeepNestingIsRefusedBeforeParsing) {
  ProfileRecord p = FilledProfile();
  std::string error;
  // 100000 levels could exhaust the stack of a parser that calls itself for each one, so the depth
  // has to be refused first.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(FromJsonOver(deep, p, &error));
  EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;

  // This text is not valid JSON either, since nothing is closed. Getting the depth message and not
  // a parse error shows which check comes first.
  const std::string unclosed = R"({"PowerUps":)" + std::string(100000, '[');
  EXPECT_FALSE(FromJsonOver(unclosed, p, &error));
  EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
  EXPECT_EQ(p, FilledProfile());
}

TEST(RecordsLimits, DepthLimitIsExactAndIgnoresBracketsInStrings) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string error;
  EXPECT_TRUE(eng::CheckJsonLimits(nested(64), &error)) << error;
  EXPECT_FALSE(eng::CheckJsonLimits(nested(65), &error));

  ProfileRecord p;
  // In JSON the middle part reads as an escaped quote followed by a brace. A scan that took that
  // quote for the end of the string would count the 1000 braces after it as nesting.
  const std::string brackets = std::string(1000, '[') + "\\\"{" + std::string(1000, '{');
  ASSERT_TRUE(FromJsonOver(R"({"Name":")" + brackets + R"("})", p, &error)) << error;
  // 1000 brackets, the quote, one brace and 1000 more braces make 2002; the backslash disappears
  // in decoding.
  EXPECT_EQ(p.Name.size(), 2002u);
}

TEST(RecordsLimits, LargeDocumentsAreRefused) {
  ProfileRecord p = FilledProfile();
  std::string error;
  const std::string big = R"({"Name":")" + std::string(5 * 1024 * 1024, 'a') + R"("})";
  EXPECT_FALSE(FromJsonOver(big, p, &error));
  EXPECT_NE(error.find("more than the limit"), std::string::npos) << error;
  EXPECT_EQ(p, FilledProfile());

  // The text around the value takes 11 bytes, nine before it and two after, so the document is
  // exactly as long as the limit, which is still allowed.
  const std::string fits = R"({"Name":")" + std::string(eng::kMaxJsonBytes - 11, 'a') + R"("})";
  ASSERT_EQ(fits.size(), eng::kMaxJsonBytes);
  EXPECT_TRUE(FromJsonOver(fits, p, &error)) << error;
}

}  // namespace
