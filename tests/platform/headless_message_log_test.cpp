/*
 * Checks how text and message boxes end up in the headless log. The first test calls the escaping
 * directly: Shift-JIS bytes become UTF-8, and characters that would break a one-line,
 * tab-separated record become escapes. The second sends message boxes through a host that logs to
 * a temporary file, then reads the record back once the host is gone.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "host_fixture.h"
#include "platform/headless/message_log.h"

namespace plat {
namespace {

TEST(HeadlessMessageLog, TextEscapes) {
  struct Case {
    const char* sjis;
    const char* logged;
  };
  // CR LF gives one \n escape, not two. A byte that belongs to no character comes out as \x and
  // two upper-case hex digits.
  const Case cases[] = {
      {"plain", "plain"},
      {"two\nlines", "two\\nlines"},
      {"crlf\r\nbreak", "crlf\\nbreak"},
      {"a\tb", "a\\tb"},
      {"C:\\save\\", "C:\\\\save\\\\"},
      {"\x82\xA0", "\xE3\x81\x82"},        // hiragana a
      {"\x83\x5C", "\xE3\x82\xBD"},        // katakana so: its second byte is no backslash
      {"\x81\x5C\\", "\xE2\x80\x95\\\\"},  // a dash, then a real backslash
      {"\xA6", "\xEF\xBD\xA6"},            // half-width katakana wo
      {"bad \xFF byte", "bad \\xFF byte"},
      {"\x80\xA0", "\\x80\\xA0"},
      {"\x85\x5C", "\\x85\\\\"},  // no character: the lead byte alone, then a backslash
      {"cut \x82", "cut \\x82"},  // a lead byte at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeSjisField(c.sjis), c.logged) << c.sjis;
  }
}

TEST(HeadlessMessageLog, BoxesAreLoggedAndAnswered) {
  struct Case {
    MsgBoxStyle style;
    bool answerYes;
    MsgBoxResult result;
    const char* kind;
  };
  const Case cases[] = {
      {MsgBoxStyle::Warning, true, MsgBoxResult::Ok, "warning"},
      {MsgBoxStyle::Info, true, MsgBoxResult::Ok, "info"},
      {MsgBoxStyle::QuestionYesNo, false, MsgBoxResult::No, "question"},
      {MsgBoxStyle::QuestionYesNo, true, MsgBoxResult::Yes, "question"},
  };
  for (const Case& c : cases) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    HeadlessOptions o;
    // Set for the first two rows as well, which still answer Ok: the option decides questions
    // only.
    o.answerYes = c.answerYes;
    {
      testing::HostFixture f(o, {}, true, log);
      EXPECT_EQ(f.host.MessageBox(kNoWindow, "\x8C\xB4\x82\xB5\n2", "Cap\ttion", c.style), c.result)
          << c.kind;
      EXPECT_EQ(f.host.MessageBoxCount(), 1);
    }
    // The stream was just written, so it must be repositioned before it can be read.
    std::rewind(log);
    char buf[256] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, log);
    std::fclose(log);
    EXPECT_EQ(std::string(buf, n),
              std::string(c.kind) + "\tCap\\ttion\t\xE5\x8E\x9F\xE3\x81\x97\\n2\n");
  }
}

}  // namespace
}  // namespace plat
