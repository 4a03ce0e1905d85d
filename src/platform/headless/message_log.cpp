#include "platform/headless/message_log.h"

#include "platform/sjis.h"

namespace plat {
namespace {

// Appends the escape of a control or backslash byte at text[i]; returns the bytes it used, or 0
// when the byte needs none.
size_t AppendEscape(std::string& out, std::string_view text, size_t i) {
  switch (text[i]) {
    case '\r':
      out += "\\n";
      return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    case '\n':
      out += "\\n";
      return 1;
    case '\t':
      out += "\\t";
      return 1;
    case '\\':
      out += "\\\\";
      return 1;
    default:
      return 0;
  }
}

}  // namespace

std::string EscapeSjisField(std::string_view sjis) {
  std::string out;
  size_t i = 0;
  while (i < sjis.size()) {
    const uint8_t b = static_cast<uint8_t>(sjis[i]);
    if (IsSjisLeadByte(b) && i + 1 < sjis.size()) {
      // A pair converts to one character; when it is not one, the converter escapes the lead
      // byte alone and the second byte is looked at again on its own (it may be a backslash).
      const std::string pair = SjisToUtf8(sjis.substr(i, 2));
      if (pair.empty() || pair.front() != '\\') {
        out += pair;
        i += 2;
        continue;
      }
      out += SjisToUtf8(sjis.substr(i, 1));
      i += 1;
      continue;
    }
    if (const size_t used = AppendEscape(out, sjis, i); used > 0) {
      i += used;
      continue;
    }
    out += SjisToUtf8(sjis.substr(i, 1));
    ++i;
  }
  return out;
}

std::string EscapeUtf8Field(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    if (const size_t used = AppendEscape(out, utf8, i); used > 0) {
      i += used;
    } else {
      out += utf8[i++];
    }
  }
  return out;
}

std::string MessageLogLine(MsgBoxStyle style, std::string_view captionUtf8,
                           std::string_view textSjis) {
  std::string line;
  switch (style) {
    case MsgBoxStyle::Warning:
      line = "warning";
      break;
    case MsgBoxStyle::QuestionYesNo:
      line = "question";
      break;
    case MsgBoxStyle::Info:
      line = "info";
      break;
  }
  line += '\t';
  line += EscapeUtf8Field(captionUtf8);
  line += '\t';
  line += EscapeSjisField(textSjis);
  return line;
}

}  // namespace plat
