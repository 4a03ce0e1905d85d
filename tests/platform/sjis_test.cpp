/*
 * Checks the lead-byte test and the conversion of Shift-JIS to UTF-8, in which a byte that cannot
 * be converted comes out as a four-character \xNN escape. Short cases fix the exact output, long
 * repeated texts check growth, and a sweep over byte pairs uses IsWellFormedUtf8 as an independent
 * judge.
 */
#include "platform/sjis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(SjisLeadByte, RangesAndTheirNeighbours) {
  struct Case {
    uint8_t byte;
    bool lead;
  } cases[] = {
      {0x00, false}, {0x5C, false}, {0x7F, false}, {0x80, false}, {0x81, true},
      {0x9F, true},  {0xA0, false}, {0xB1, false}, {0xDF, false}, {0xE0, true},
      {0xFC, true},  {0xFD, false}, {0xFF, false},
  };
  for (const Case& c : cases) {
    // The cast to int makes the stream print a number; a uint8_t would print as a character.
    EXPECT_EQ(plat::IsSjisLeadByte(c.byte), c.lead) << "byte 0x" << std::hex << int(c.byte);
  }
}

TEST(SjisToUtf8, ConvertsAndEscapes) {
  struct Case {
    const char* what;
    // A std::string built from a plain literal stops at the first NUL, so the NUL case needs the s
    // suffix to keep its full length.
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {"empty", "", ""},
      {"ascii", "Map01.bin", "Map01.bin"},
      {"0x5C is a backslash",
       "a\x5C"
       "b",
       "a\\b"},
      {"0x7E is a tilde", "\x7E", "~"},
      {"wave dash row", "\x81\x60", "\xEF\xBD\x9E"},    // U+FF5E
      {"circled one", "\x87\x40", "\xE2\x91\xA0"},      // U+2460
      {"0x5C trail byte", "\x83\x5C", "\xE3\x82\xBD"},  // U+30BD
      {"half-width katakana", "\xB1", "\xEF\xBD\xB1"},  // U+FF71
      {"hiragana", "\x82\xA0\x82\xA2", "\xE3\x81\x82\xE3\x81\x84"},
      {"invalid single bytes", "\x80\xA0\xFD\xFE\xFF", "\\x80\\xA0\\xFD\\xFE\\xFF"},
      {"lead byte cut off at the end", "ab\x83", "ab\\x83"},
      {"lead byte alone", "\x83", "\\x83"},
      {"invalid trail goes on with it",
       "\x81\x20"
       "x",
       "\\x81 x"},
      {"unassigned pair goes on with the trail", "\x85\x40", "\\x85@"},
      {"NUL bytes kept", "a\0b\0"s, "a\0b\0"s},
      {"mixed",
       "\x80\x83\x5C\xFF"
       "!",
       "\\x80\xE3\x82\xBD\\xFF!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::SjisToUtf8(c.sjis), c.utf8) << c.what;
  }
}

TEST(SjisToUtf8, LongTextsKeepEveryCharacter) {
  struct Case {
    const char* what;
    std::string unit;
    std::string expected;
  } cases[] = {
      {"double-byte", "\x83\x5C", "\xE3\x82\xBD"},
      {"escapes grow the text fourfold", "\xFF", "\\xFF"},
      {"alternating",
       "\x80"
       "a\x81\x60",
       "\\x80a\xEF\xBD\x9E"},
  };
  for (const Case& c : cases) {
    std::string in;
    std::string want;
    // 5000 units of 0xFF grow from 5000 bytes to 20000, so an output sized from the input length
    // alone would be too small.
    for (int i = 0; i < 5000; ++i) {
      in += c.unit;
      want += c.expected;
    }
    EXPECT_EQ(plat::SjisToUtf8(in), want) << c.what;
  }
}

// Naive check that a string is well-formed UTF-8 (no overlongs, no surrogates).
bool IsWellFormedUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    // The top bits of the first byte give the sequence length; 0 marks a stray continuation byte
    // or an impossible first byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    // The shift leaves the payload bits of the first byte: 0x1F for length 2, 0x0F for 3, 0x07 for
    // 4.
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      unsigned char t = s[i + k];
      if ((t & 0xC0) != 0x80) return false;
      cp = cp << 6 | (t & 0x3F);
    }
    // Indexed by length. C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is
    // refused as overlong.
    const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// Every byte pair, each closed by a line break (never a trail byte), in one text: the output is
// well-formed and no pair swallows its line break.
TEST(SjisToUtf8, EveryBytePairGivesWellFormedText) {
  std::string in;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      in += static_cast<char>(a);
      in += static_cast<char>(b);
      in += '\n';
    }
  }
  std::string out = plat::SjisToUtf8(in);
  EXPECT_TRUE(IsWellFormedUtf8(out));
  size_t lines = 0;
  // 65536 closing breaks plus 256 pairs with 0x0A first and 256 with it second make 66048; the
  // pair 0A 0A rightly counts twice.
  for (char c : out) lines += c == '\n';
  // Pairs holding 0x0A add their own.
  EXPECT_EQ(lines, 256u * 256u + 2u * 256u);
}

}  // namespace
