/*
 * Checks that the JSON reader accepts one flat object and refuses anything else. Typed getters
 * return an empty optional when a value is absent or of another type, so the tests look at both
 * the value and its absence.
 */
#include <gtest/gtest.h>

#include "kit/json_reader.h"

namespace {

TEST(KitJsonReader, ReadsAFlatReportObject) {
  auto o = kit::JsonObject::Parse(
      " {\"reason\": \"frames\", \"frames\": 30, \"clock\": 4294967295, \"scene\": -1,\n"
      "  \"ratio\": 0.5e1, \"restart\": null, \"ok\": true, \"off\": false,\n"
      "  \"title\": \"caf\\u00e9 \\ud83d\\ude00 \\\"q\\\" a\\\\b\\n\\t\\/\"} \n");
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->string("reason"), "frames");
  EXPECT_EQ(o->integer("frames"), 30);
  // Too large for a signed 32-bit integer, so the getter must be wider.
  EXPECT_EQ(o->integer("clock"), 4294967295);
  EXPECT_EQ(o->integer("scene"), -1);
  EXPECT_EQ(o->number("ratio"), 5.0);
  EXPECT_FALSE(o->integer("reason").has_value()) << "a string is no number";
  EXPECT_TRUE(o->isNull("restart"));
  EXPECT_FALSE(o->string("restart").has_value());
  EXPECT_EQ(o->boolean("ok"), true);
  EXPECT_EQ(o->boolean("off"), false);
  EXPECT_EQ(o->string("title"), "caf\xC3\xA9 \xF0\x9F\x98\x80 \"q\" a\\b\n\t/");
  EXPECT_FALSE(o->has("missing"));
  // A missing key is not the same as a key holding null.
  EXPECT_FALSE(o->isNull("missing"));

  EXPECT_FALSE(kit::JsonObject::Parse("{\"half\": 2.5}")->integer("half").has_value());
  EXPECT_TRUE(kit::JsonObject::Parse("{}").has_value());
}

TEST(KitJsonReader, RefusesWhatIsNotOneFlatObject) {
  // Among these are lone halves of a surrogate pair and a real tab inside a string, which JSON
  // allows only in escaped form.
  const char* bad[] = {
      "",
      "[]",
      "{\"a\": {}}",
      "{\"a\": [1]}",
      "{\"a\": 1} x",
      "{\"a\": 1,}",
      "{\"a\" 1}",
      "{a: 1}",
      "{\"a\": \"open}",
      "{\"a\": \"\\q\"}",
      "{\"a\": \"\\ud800\"}",
      "{\"a\": \"\\udc00\"}",
      "{\"a\": \"\\u12\"}",
      "{\"a\": nul}",
      "{\"a\": inf}",
      "{\"a\": \"tab\there\"}",
      "{\"a\": 1",
  };
  for (const char* text : bad) EXPECT_FALSE(kit::JsonObject::Parse(text).has_value()) << text;
}

}  // namespace
