/*
 * Parses the text of an input script into a list of events, each with a trigger and an action.
 * ParseInputScript splits the text into lines and skips blanks and comments, ParseLine reads the
 * trigger, and ParseAction matches the remaining words. The first bad line ends the parse with its
 * line number. Events keep the order of the text and are not sorted by trigger.
 */
#include "platform/headless/input_script.h"

#include <charconv>
#include <span>

namespace plat {
namespace {

// Splits at runs of blanks and tabs. The words are views into line, so they are valid only as long
// as the script text is.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) w.push_back(line.substr(start, i - start));
  }
  return w;
}

// A decimal or 0x-hex integer within [lo, hi].
bool Number(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
  bool negative = false;
  // The sign comes off before the base prefix, so "-0x10" gives -16. A second sign is refused
  // below.
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty() || s.front() == '-' || s.front() == '+') return false;
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The bound of 2^40 keeps the cast and the negation within int64_t before the caller's range is
  // applied.
  if (ec != std::errc() || end != s.data() + s.size() || v > (uint64_t{1} << 40)) return false;
  const int64_t signedValue = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  if (signedValue < lo || signedValue > hi) return false;
  out = signedValue;
  return true;
}

// Each form tests the word count before it reads a word by index. On false, e may already hold
// some fields, so the caller must drop it.
bool ParseAction(std::span<const std::string_view> w, ScriptedEvent& e) {
  using K = ScriptedEvent::Kind;
  int64_t n = 0;
  if (w.size() == 3 && w[0] == "key" && (w[1] == "down" || w[1] == "up")) {
    if (!Number(w[2], 0, 255, n)) return false;
    e.kind = K::Key;
    e.down = w[1] == "down";
    e.key = static_cast<uint8_t>(n);
    return true;
  }
  if (w.size() == 4 && w[0] == "mouse" && w[1] == "move") {
    int64_t y = 0;
    if (!Number(w[2], -32768, 32767, n) || !Number(w[3], -32768, 32767, y)) return false;
    e.kind = K::MouseMove;
    e.x = static_cast<int>(n);
    e.y = static_cast<int>(y);
    return true;
  }
  if (w.size() == 3 && w[0] == "mouse" && (w[1] == "left" || w[1] == "right")) {
    e.kind = K::MouseButton;
    e.button = w[1] == "left" ? Host::MouseButton::Left : Host::MouseButton::Right;
    if (w[2] == "down") {
      e.action = Host::ButtonAction::Down;
    } else if (w[2] == "up") {
      e.action = Host::ButtonAction::Up;
    } else if (w[2] == "dblclk") {
      e.action = Host::ButtonAction::DoubleClick;
    } else {
      return false;
    }
    return true;
  }
  if (w.size() == 5 && w[0] == "pad") {
    if (!Number(w[1], 0, kMaxJoysticks - 1, n)) return false;
    e.pad = static_cast<int>(n);
    if (w[2] == "axis" && (w[3] == "x" || w[3] == "y")) {
      if (!Number(w[4], kJoyAxisMin, kJoyAxisMax, n)) return false;
      e.kind = K::PadAxis;
      e.axis = w[3] == "x" ? kJoyAxisX : kJoyAxisY;
      e.value = static_cast<int32_t>(n);
      return true;
    }
    if (w[2] == "button" && (w[4] == "down" || w[4] == "up")) {
      if (!Number(w[3], 0, kJoyButtons - 1, n)) return false;
      e.kind = K::PadButton;
      e.padButton = static_cast<int>(n);
      e.down = w[4] == "down";
      return true;
    }
    return false;
  }
  if (w.size() == 2 && w[0] == "activate" && (w[1] == "0" || w[1] == "1")) {
    e.kind = K::Activate;
    // The down flag carries the activation state for this kind; HeadlessHost passes it to
    // InputActivate.
    e.down = w[1] == "1";
    return true;
  }
  if (w.size() == 1 && w[0] == "close") {
    e.kind = K::Close;
    return true;
  }
  return false;
}

bool ParseLine(std::string_view line, ScriptedEvent& e, std::string& what) {
  const std::vector<std::string_view> w = Words(line);
  size_t first = 1;
  int64_t n = 0;
  // "5 close" and "F 5 close" give the same event. The letter form uses two words for the trigger,
  // so the action starts at word 2 instead of word 1. Reading w[0] is valid because
  // ParseInputScript passes no line without words.
  if (w[0] == "P" || w[0] == "T" || w[0] == "F") {
    if (w.size() < 2 || !Number(w[1], w[0] == "T" ? 0 : 1, UINT32_MAX, n)) {
      what = w[0] == "P" ? "bad pass number" : (w[0] == "T" ? "bad time" : "bad frame number");
      return false;
    }
    e.when = w[0] == "P"   ? ScriptedEvent::When::Pass
             : w[0] == "T" ? ScriptedEvent::When::Time
                           : ScriptedEvent::When::Frame;
    first = 2;
  } else if (Number(w[0], 1, UINT32_MAX, n)) {
    e.when = ScriptedEvent::When::Frame;
  } else {
    what = "expected a frame number, P n or T ms";
    return false;
  }
  e.at = static_cast<uint32_t>(n);
  if (!ParseAction(std::span(w).subspan(first), e)) {
    what = "unknown or malformed event";
    return false;
  }
  return true;
}

}  // namespace

bool ParseInputScript(std::string_view text, std::vector<ScriptedEvent>& out, std::string* error) {
  std::vector<ScriptedEvent> events;
  int lineNo = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // A last line without a newline runs to the end of the text; pos then lies past the end and
    // stops the loop.
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    // With CRLF line ends the last word would otherwise be "close\r" and match nothing.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> w = Words(line);
    // A # starts a comment only at the first word; further on it is part of the event's words and
    // makes the line fail. Skipped lines still count towards lineNo.
    if (w.empty() || w[0].front() == '#') continue;
    ScriptedEvent e;
    e.line = lineNo;
    std::string what;
    if (!ParseLine(line, e, what)) {
      if (error) *error = "line " + std::to_string(lineNo) + ": " + what;
      return false;
    }
    events.push_back(e);
  }
  // out is replaced only when the whole text parsed; after a failure it keeps its old contents.
  out = std::move(events);
  return true;
}

}  // namespace plat
