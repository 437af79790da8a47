/*
 * Pins down how Json is written and read: the exact text of both dumps, the accepted grammar, the
 * place and wording of each fault, and the kinds of numbers. Most tests are tables of a text and
 * its expected result, with the text repeated in the failure message to show which row broke. The
 * last test turns from text to values, and checks copying and assigning them.
 */
#include "engine/Json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Int64 = std::numeric_limits<std::int64_t>;

// Players' saves hold these forms, so they must never change; each � is U+FFFD.
TEST(JsonTest, WritesTheFormsThatSavesHold) {
  // The damaged bytes are not all replaced alike. A sequence cut short, such as E4 B8 or F0 9F 98,
  // becomes one U+FFFD as a whole, and so does the single FF. ED A0 80 becomes three, because A0
  // cannot follow ED and each byte then counts alone.
  const Json fixture = Json::object({
      {"text", "say \"hi\" \\ back/slash\n\t\x01\x1f\x7f"},
      {"中文", "钥匙"},
      // Cut short, a byte that starts nothing, a surrogate, and cut short at the end.
      {"mended",
       "a\xE4\xB8"
       "b\xFF"
       "c\xED\xA0\x80"
       "d\xF0\x9F\x98"},
      {"integers", Json::array({0, -1, 2147483647, Int64::min(), Int64::max()})},
      {"doubles", Json::array({0.5, 1.0, 1e-7, 1e21, 3.14159})},
      {"others", Json::array({true, false, Json()})},
      {"empty", Json::object({{"array", Json::array()}, {"object", Json::object()}})},
      {"nested",
       Json::array({Json::array({1, Json::array({2, Json::object({{"deep", Json::array()}})})}),
                    Json::object()})},
  });
  // Control characters below 0x20 are escaped, while 0x7F, the slash and Chinese text are written
  // as they are. Names keep the order in which they were given. The 0x7F stands in an ordinary
  // literal because a raw one would not read the escape.
  EXPECT_EQ(fixture.dump(),
            R"({"text":"say \"hi\" \\ back/slash\n\t\u0001\u001f)"
            "\x7f"
            R"(","中文":"钥匙","mended":"a�b�c���d�",)"
            R"("integers":[0,-1,2147483647,-9223372036854775808,9223372036854775807],)"
            R"("doubles":[0.5,1.0,1e-07,1e+21,3.14159],"others":[true,false,null],)"
            R"("empty":{"array":[],"object":{}},"nested":[[1,[2,{"deep":[]}]],{}]})");
  // Each level is indented by one space, and empty arrays and objects stay closed on their line.
  EXPECT_EQ(fixture.dumpIndented(), R"({
 "text": "say \"hi\" \\ back/slash\n\t\u0001\u001f)"
                                    "\x7f"
                                    R"(",
 "中文": "钥匙",
 "mended": "a�b�c���d�",
 "integers": [
  0,
  -1,
  2147483647,
  -9223372036854775808,
  9223372036854775807
 ],
 "doubles": [
  0.5,
  1.0,
  1e-07,
  1e+21,
  3.14159
 ],
 "others": [
  true,
  false,
  null
 ],
 "empty": {
  "array": [],
  "object": {}
 },
 "nested": [
  [
   1,
   [
    2,
    {
     "deep": []
    }
   ]
  ],
  {}
 ]
})");
}

// A double always shows a fraction or an exponent, so 100.0 is not read back as an integer. The
// change to an exponent lies between 123456789012345.0 and 1e+15 for large numbers, and between
// 0.0001 and 1e-05 for small ones. Infinity and NaN have no form in JSON and become null.
TEST(JsonTest, WritesTheShortestDigitsThatReadBack) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {100.0, "100.0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {123456789012345.0, "123456789012345.0"},
      {1e15, "1e+15"},
      {1234567890123456.0, "1.234567890123456e+15"},
      {0.0001, "0.0001"},
      {1e-5, "1e-05"},
      {-2.5e-300, "-2.5e-300"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Json(number).dump(), text) << text;
}

// Each text is read and dumped again, so the second column shows what was kept of it. The integer
// -0 loses its sign while the double -0.0 keeps it, 1E2 becomes a double because of its exponent,
// and 1e-400 shrinks to 0.0 instead of being a fault. A byte order mark at the start is skipped.
TEST(JsonTest, ReadsTheWholeGrammar) {
  const std::pair<const char*, const char*> cases[] = {
      {" [ 1 , -0 , 0.25 , 1E2 , 12e-1 , -0.0 , 1e-400 , 4e-320 ]\r\n",
       "[1,0,0.25,100.0,1.2,-0.0,0.0,4e-320]"},
      {R"("\u0041\u00e9\u4e2d\uD83D\uDE00\/\b\f\n\r\t\"\\ 中")", R"("Aé中😀/\b\f\n\r\t\"\\ 中")"},
      {"[9223372036854775807,-9223372036854775808,18446744073709551615]",
       "[9223372036854775807,-9223372036854775808,18446744073709551615]"},
      // Beyond 64 bits an integer becomes a double.
      {"[18446744073709551616,-9223372036854775809]",
       "[1.8446744073709552e+19,-9.223372036854776e+18]"},
      {"123456789012345678901234567890", "1.2345678901234568e+29"},
      {"0.1000000000000000055511151231257827", "0.1"},
      // A name given twice keeps its first place and its last value.
      {R"({"a":1,"b":{},"a":[true,false,null]})", R"({"a":[true,false,null],"b":{}})"},
      {"\xEF\xBB\xBF{}", "{}"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(parseJson(text, "f").dump(), written) << text;
}

TEST(JsonTest, AFaultIsPlacedWhereTheTextStopsBeingJson) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1, column 1: expected a value"},
      {"{\n[", "line 2, column 1: expected a name in quotes"},
      {"\r\n[\r\nx]", "line 3, column 1: expected a value"},
      {R"({"a": {"size": 9,}})", "line 1, column 18: expected a name in quotes"},
      {"[1,2,]", "line 1, column 6: expected a value"},
      {"[1 2]", "line 1, column 4: expected ',' or ']'"},
      {R"({"a":1 "b":2})", "line 1, column 8: expected ',' or '}'"},
      {R"({"a" 1})", "line 1, column 6: expected ':'"},
      {"{}x", "line 1, column 3: expected the end of the text"},
      {"01", "line 1, column 2: expected the end of the text"},
      {"tru", "line 1, column 4: expected a value"},
      {"+1", "line 1, column 1: expected a value"},
      {"-", "line 1, column 2: expected a digit"},
      {"1.e5", "line 1, column 3: expected a digit"},
      {"1e+", "line 1, column 4: expected a digit"},
      {"[1e400]", "line 1, column 2: the number is too large"},
      {R"("abc)", "line 1, column 5: a text is not closed"},
      {"\"a\nb\"", "line 1, column 3: a control character in a text must be escaped"},
      {R"("\x")", "line 1, column 2: unknown escape"},
      {R"("\u12g4")", "line 1, column 6: expected four hexadecimal digits after \\u"},
      {R"("\ud83d")", "line 1, column 2: a lone surrogate"},
      {R"("\ud83d\u0041")", "line 1, column 2: a lone surrogate"},
      {R"("\ude00")", "line 1, column 2: a lone surrogate"},
      {"\"\xE4\xB8\"", "line 1, column 2: not UTF-8"},
      {"\"\xC0\xAF\"", "line 1, column 2: not UTF-8"},
      {"\"\xED\xA0\x80\"", "line 1, column 2: not UTF-8"},
      // Deeper than any file of the game: refused before the stack runs out.
      {std::string(513, '[') + std::string(513, ']'), "line 1, column 513: nested too deeply"},
  };
  for (const auto& [text, fault] : cases) {
    // The second argument of parseJson comes back as the start of the message, here "f".
    EXPECT_THAT([&] { parseJson(text, "f"); },
                testing::ThrowsMessage<DataError>(std::string("f: parse error at ") + fault))
        << text;
    // The same texts must be refused here by an empty result, without an exception.
    EXPECT_FALSE(tryParseJson(text)) << text;
  }
  // Exactly 512 levels are still read; the table above has the first depth that is refused.
  EXPECT_TRUE(tryParseJson(std::string(512, '[') + std::string(512, ']')));
}

TEST(JsonTest, NumbersAreReadAsTheirKind) {
  const Json numbers =
      parseJson("[2147483647, -2147483648, 2147483648, 3.0, 4611686293305294849]", "f");
  const std::vector<JsonReader> read = JsonReader(numbers, "f").elements();
  EXPECT_EQ(read[0].integer(), 2147483647);
  EXPECT_EQ(read[1].integer(), -2147483648);
  // 2147483648 is one more than 32 bits can hold with a sign. 3.0 is refused for being written as
  // a double, although its value is whole, and number() below accepts it.
  for (const JsonReader& notInt32 : {read[2], read[3]}) {
    EXPECT_THAT([&] { notInt32.integer(); },
                testing::ThrowsMessage<DataError>(testing::EndsWith("expected a whole number")));
  }
  EXPECT_EQ(read[3].number(), 3.0f);
  // 2^62 + 2^38 + 1 rounds up as a float, but through a double it would fall on the halfway
  // point and round down to even.
  EXPECT_EQ(read[4].number(), 0x1.000002p62f);
}

TEST(JsonTest, ACopyIsDeepAndAValueCanTakeItsOwnPart) {
  Json json = parseJson(R"({"list":[1,{"a":"b"}]})", "f");
  // Taken before the changes, this copy must still show the original text at the end, although the
  // push reaches a list nested inside json.
  const Json copy = json;
  json.find("list")->push("more");
  // The source lies inside the value that it replaces, so the assignment must secure the part
  // before letting go of the old content. From here json shrinks step by step: the list, then its
  // element 1, then the text "b".
  json = *json.find("list");
  EXPECT_EQ(json.dump(), R"([1,{"a":"b"},"more"])");
  json = json.elements()[1];
  // The same holds for a move, whose source is also owned by its target.
  json = std::move(*json.find("a"));
  EXPECT_EQ(json.dump(), R"("b")");
  EXPECT_EQ(copy.dump(), R"({"list":[1,{"a":"b"}]})");
}

}  // namespace
}  // namespace engine
