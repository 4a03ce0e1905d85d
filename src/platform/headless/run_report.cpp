/*
 * Builds the run report as JSON text by plain concatenation, with the strings passing through
 * JsonString. That function walks the text byte by byte, copies whole UTF-8 sequences and escapes
 * what JSON does not allow.
 */
#include "platform/headless/run_report.h"

namespace plat {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendU00(std::string& out, uint8_t b) {
  out += "\\u00";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
  const uint8_t b = static_cast<uint8_t>(s[i]);
  size_t n = 0;
  uint32_t cp = 0;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, so the range begins at 0xC2 and the
  // overlong test below needs no case for n == 2.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid, which also keeps the loop below
  // inside the view.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const uint8_t c = static_cast<uint8_t>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not valid.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return n;
}

}  // namespace

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  size_t i = 0;
  while (i < s.size()) {
    const uint8_t b = static_cast<uint8_t>(s[i]);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
      ++i;
    } else if (b < 0x20) {
      AppendU00(out, b);
      ++i;
    } else if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if (const size_t n = Utf8Length(s, i); n > 0) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      AppendU00(out, b);
      ++i;
    }
  }
  out += '"';
  return out;
}

std::string RunReportJson(const RunReport& r) {
  std::string j = "{";
  j += "\"reason\":" + JsonString(ExitReasonName(r.reason));
  j += ",\"frames\":" + std::to_string(r.frames);
  j += ",\"passes\":" + std::to_string(r.passes);
  j += ",\"loaderPasses\":" + std::to_string(r.loaderPasses);
  j += ",\"clock\":" + std::to_string(r.clock);
  j += ",\"scene\":" + std::to_string(r.scene);
  j += ",\"title\":" + JsonString(r.title);
  j += ",\"messages\":" + std::to_string(r.messages);
  // An absent restart is a bare null, while an empty command line is still a quoted string.
  j += ",\"restart\":" + (r.restart ? JsonString(*r.restart) : std::string("null"));
  j += "}";
  return j;
}

}  // namespace plat
