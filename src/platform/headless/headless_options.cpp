/*
 * Turns the test host's argument list into a HeadlessOptions value, or into an error text for the
 * first argument it cannot accept. ParseHeadlessOptions walks the arguments once, hands structured
 * values to the small parsers above it and joins what follows "--" into the option text. The
 * parsers return false on bad input, and the partly filled options are then dropped. A repeated
 * option overwrites its earlier value.
 */
#include "platform/headless/headless_options.h"

#include <charconv>

#include "platform/headless/local_date.h"

namespace plat {
namespace {

// Reads a decimal or 0x-hex number of at most max; out is left alone on failure. "0x10000" gives
// 65536, while a bare "0x" is too short for the prefix test and fails as a decimal.
bool Unsigned(std::string_view s, uint64_t max, uint64_t& out) {
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty() || s.front() == '+' || s.front() == '-') return false;
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // from_chars stops at the first character that is no digit, so the end test is what refuses
  // "12ab". A number too big for 64 bits comes back as an error code.
  if (ec != std::errc() || end != s.data() + s.size() || v > max) return false;
  out = v;
  return true;
}

bool ParseDesktop(std::string_view s, Desktop& d) {
  const size_t x1 = s.find('x');
  // In "1920x1080x32" the separators are at 4 and 9, which gives "1920", "1080" and "32". A third
  // x would stay in the last piece and make it fail as a number. With no first x, x2 takes npos
  // too, so one test covers both.
  const size_t x2 = x1 == std::string_view::npos ? x1 : s.find('x', x1 + 1);
  if (x2 == std::string_view::npos) return false;
  uint64_t w = 0;
  uint64_t h = 0;
  uint64_t bpp = 0;
  if (!Unsigned(s.substr(0, x1), 16384, w) || !Unsigned(s.substr(x1 + 1, x2 - x1 - 1), 16384, h) ||
      !Unsigned(s.substr(x2 + 1), 32, bpp) || w == 0 || h == 0) {
    return false;
  }
  if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  // d is written only after every check, so a refused value leaves the desktop as it was.
  d.width = static_cast<int>(w);
  d.height = static_cast<int>(h);
  d.bitsPerPixel = static_cast<int>(bpp);
  return true;
}

bool ParseClock(std::string_view s, HeadlessOptions& o) {
  if (s == "real") {
    o.realClock = true;
    return true;
  }
  if (s == "virtual") {
    o.realClock = false;
    return true;
  }
  // The prefix is 8 characters long: "virtual:0x20000" starts the clock at 131072. Plain "virtual"
  // keeps whatever start is already set.
  if (s.starts_with("virtual:")) {
    uint64_t start = 0;
    if (!Unsigned(s.substr(8), UINT32_MAX, start)) return false;
    o.realClock = false;
    o.clockStart = static_cast<uint32_t>(start);
    return true;
  }
  return false;
}

bool ParseDumpEvents(std::string_view s, HeadlessOptions& o) {
  const size_t at = s.rfind('@');
  std::string_view file = s;
  // Reset first, so that a repeated option without @ goes back to a dump at exit.
  o.dumpEventsFrame = 0;
  if (at != std::string_view::npos) {
    uint64_t f = 0;
    if (!Unsigned(s.substr(at + 1), INT32_MAX, f) || f == 0) return false;
    o.dumpEventsFrame = static_cast<int>(f);
    file = s.substr(0, at);
  }
  // Catches "@5", which has a frame but no file.
  if (file.empty()) return false;
  o.dumpEvents = std::string(file);
  return true;
}

}  // namespace

std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
  HeadlessOptions o;
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      // Steps over "--" itself; i then marks the first word of the option text.
      ++i;
      break;
    }
    if (a == "--help" || a == "-h") {
      // Parsing goes on after help, so a bad argument further on is still an error.
      o.help = true;
      continue;
    }
    if (a == "--follow-restart") {
      o.followRestart = true;
      continue;
    }
    // An option that takes a value must be in this list and have a branch in the chain below. If
    // it is only in the list, its value is accepted and ignored; if it is only in the chain, it is
    // refused as unknown.
    static constexpr std::string_view kWithValue[] = {
        "--program-dir", "--frames",  "--dump-last", "--dump-frames", "--messages",
        "--answer",      "--desktop", "--input",     "--audio-out",   "--fail",
        "--clock",       "--date",    "--report",    "--dump-events"};
    bool known = false;
    for (std::string_view k : kWithValue) known = known || a == k;
    if (!known) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--report --help" names a
    // report file "--help" and a "--" in this place does not end the options.
    const std::string& v = args[++i];
    bool ok = !v.empty();
    if (!ok) {
      // An empty value is refused for every option below.
    } else if (a == "--program-dir") {
      o.programDir = v;
    } else if (a == "--frames") {
      uint64_t n = 0;
      ok = Unsigned(v, INT32_MAX, n) && n > 0;
      // On a bad number n is still 0 or was 0 itself, and the error return below discards o.
      o.frames = static_cast<int>(n);
    } else if (a == "--dump-last") {
      o.dumpLast = v;
    } else if (a == "--dump-frames") {
      o.dumpFrames = v;
    } else if (a == "--messages") {
      o.messages = v;
    } else if (a == "--answer") {
      ok = v == "yes" || v == "no";
      o.answerYes = v == "yes";
    } else if (a == "--desktop") {
      ok = ParseDesktop(v, o.desktop);
    } else if (a == "--input") {
      o.input = v;
    } else if (a == "--audio-out") {
      o.audioOut = v;
    } else if (a == "--fail") {
      // The word "list" only asks for the names and clears any fault list given before; other text
      // is stored unparsed.
      o.failList = v == "list";
      o.fail = o.failList ? std::string() : v;
    } else if (a == "--clock") {
      ok = ParseClock(v, o);
    } else if (a == "--date") {
      o.date = ParseLocalDate(v);
      ok = o.date.has_value();
    } else if (a == "--report") {
      o.report = v;
    } else if (a == "--dump-events") {
      ok = ParseDumpEvents(v, o);
    }
    if (!ok) {
      error = "bad value '" + v + "' for " + a;
      return std::nullopt;
    }
  }
  // Without "--" i is already at the end and the text stays empty. Arguments "A" and "B C" give "A
  // B C", so the borders between arguments are lost.
  for (size_t first = i; i < args.size(); ++i) {
    if (i > first) o.optionText += ' ';
    o.optionText += args[i];
  }
  return o;
}

const char* HeadlessUsage() {
  // The raw string begins right after the parenthesis, so the output has no empty first line. The
  // defaults in it are plain text and must be kept in step with HeadlessOptions by hand.
  return R"(usage: tessaline-headless [options] -- OPTION TEXT

Runs the engine without a display: a virtual clock, scripted input, captured frames.

  --program-dir DIR        the game's directory (default: the current directory)
  --frames N               stop after N game frames as if the close box was pressed (status 3)
  --dump-last FILE.png     the last presented back buffer, written at exit
  --dump-frames DIR        every presented back buffer as DIR/frame-000001.png, ...
  --messages FILE          the message-box log (default: standard error); one line per box:
                           warning|question|info TAB caption TAB text, with \n \t \\ \xNN escapes
  --answer yes|no          the answer to Yes/No boxes (default: no)
  --desktop WxHxBPP        the desktop the engine sees (default: 1920x1080x32)
  --input FILE             scripted input, one event a line, due at a game frame F, a loop pass
                           "P n" or "T ms" after the clock's start:
                             F key down|up DIK         F mouse move X Y
                             F mouse left|right down|up|dblclk
                             F pad P axis x|y VALUE    F pad P button B down|up
                             F activate 0|1            F close
                           a line for frame F comes at the start of the first loop pass after
                           F - 1 game frames ran (F 0 and 1: the first pass, before the load);
                           when the engine waits for a message, the next line is delivered at
                           once (the clock moves to its time); with none left the run ends
                           (reason harness, status 1)
  --audio-out FILE.wav     accepted; the mixer's output is not written yet
  --fail NAME,...          make platform calls fail: NAME, NAME#k (k-th call), NAME#k- (from the
                           k-th call on); --fail list prints the names
  --clock virtual[:START]  the virtual clock (default), starting at START (default 0x10000)
  --clock real             the monotonic clock and the real date
  --date YYYY-MM-DDThh:mm:ss
                           the local time at the start (default 2000-01-01T00:00:00)
  --report FILE.json       the run's report, written at exit
  --dump-events FILE[@F]   the event image, at exit or right after game frame F
  --follow-restart         accepted; a restart is not followed yet (the run ends, reason restart)
  --help                   this text

Exit status: 0 the engine ended by itself, 3 --frames ended it, 1 a misuse of the harness or
the scripted input ran out.
)";
}

}  // namespace plat
