/*
 * Turns the option text and the command line into one LaunchOptions record. ParseLaunchOptions
 * tests each option on its own by substring search, so the order in the text does not matter;
 * where two options set the same field, the order of the tests decides. Numeric values go through
 * OptionValue to ParseDecimal, which yields 0 when no digits are found, and several options then
 * raise that to their own minimum.
 */
#include "shell/launch_options.h"

#include <cstdint>

namespace tsl {
namespace {

constexpr size_t kTextLimit = 255;

bool Has(std::string_view text, std::string_view option) {
  return text.find(option) != std::string_view::npos;
}

// The value of an option: read from `offset` characters after the start of its first match, so
// exactly one separator stands between the name and the value. Past the end reads 0.
int OptionValue(std::string_view text, std::string_view option, size_t offset) {
  size_t at = text.find(option);
  // For "-fps 30" the offset 5 skips the four characters of the name and one separator, leaving
  // "30".
  if (at == std::string_view::npos || at + offset >= text.size()) return 0;
  return ParseDecimal(text.substr(at + offset));
}

}  // namespace

int ParseDecimal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Capping at 2^31 after each digit keeps the product far from int64 overflow however long the
    // number is, and still lets -2147483648 through. A positive 2^31 is lowered after the sign is
    // applied.
    if (v > int64_t{INT32_MAX} + 1) v = int64_t{INT32_MAX} + 1;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  return static_cast<int>(v);
}

std::string ProgramPathFromCommandLine(std::string_view line) {
  std::string_view path = line;
  for (size_t i = 0; i < line.size(); ++i) {
    // In "C:\My Games\a.exe" -wm full, with the path quoted, the blank inside has a quote after it
    // and is passed over; the next one ends the path, which keeps its quotes.
    if (line[i] == ' ' && line.find('"', i) == std::string_view::npos) {
      path = line.substr(0, i);
      break;
    }
  }
  return std::string(path.substr(0, kTextLimit));
}

LaunchOptions ParseLaunchOptions(std::string_view optionText, std::string_view commandLine) {
  LaunchOptions o;
  o.optionText = std::string(optionText.substr(0, kTextLimit));
  o.programPath = ProgramPathFromCommandLine(commandLine);
  // The view points into o.optionText, which must not change while it is in use; options past the
  // 255-character cut are not seen.
  const std::string_view t = o.optionText;

  if (Has(t, "-reload")) o.reloadFlag = o.sReload = 1;
  if (Has(t, "-novsync")) o.vsyncLock = 1;
  if (Has(t, "-sleep0")) o.sSleepW = 0;
  if (Has(t, "-nosleep")) o.sSleepW = -1;
  if (Has(t, "-nostop")) o.windowFlags |= kWindowFlagNoStop;

  if (Has(t, "-wm")) {
    static constexpr std::string_view kModes[] = {"-wm full", "-wm window", "-wm w2", "-wm w3",
                                                  "-wm w4",   "-wm wh",     "-wm wq"};
    for (int i = 0; i < 7; ++i) {
      // The first entry found wins and its index plus 1 is the request, so "-wm w2" gives 3. An
      // unknown mode leaves 0.
      if (Has(t, kModes[i])) {
        o.windowModeRequest = i + 1;
        break;
      }
    }
  }
  if (Has(t, "-color")) {
    if (Has(t, "-color 16")) {
      o.colorRequest = 1;
    } else if (Has(t, "-color 32")) {
      o.colorRequest = 2;
    }
  }
  if (Has(t, "-ws")) {
    int mode = -1;
    if (Has(t, "-ws vsync")) {
      mode = 1;
    } else if (Has(t, "-ws vs2")) {
      mode = 2;
    } else if (Has(t, "-ws novsync")) {
      mode = 0;
    }
    if (mode >= 0) {
      o.vsyncSet = 1;
      // "-novsync" has to be tested earlier, since its lock keeps the mode at -1 here while
      // vsyncSet is still raised.
      if (!o.vsyncLock) o.vsyncModeRequest = mode;
    }
  }
  // A value of 80 becomes 0.8.
  if (Has(t, "-vs")) o.sSndVol = static_cast<float>(OptionValue(t, "-vs", 4) * 0.01);
  if (Has(t, "-va")) o.sAudVol = static_cast<float>(OptionValue(t, "-va", 4) * 0.01);
  if (Has(t, "-fps")) {
    int fps = OptionValue(t, "-fps", 5);
    // A missing value reads as 0 and becomes 1, while anything above 999 falls back to 60.
    o.frameRate = fps < 1 ? 1 : (fps > 999 ? 60 : fps);
  }

  if (Has(t, "-3d")) o.full3d = 1;
  if (Has(t, "-dd")) o.full3d = 0;
  if (Has(t, "-ww")) {
    int w = OptionValue(t, "-ww", 4);
    o.widthOption = w < 1 ? 1 : w;
  }
  if (Has(t, "-wh")) {
    int h = OptionValue(t, "-wh", 4);
    o.heightOption = h < 1 ? 1 : h;
  }
  if (Has(t, "-ox")) {
    // Zero and negative offsets are valid values, so a separate flag records that the option was
    // given.
    o.hasOffsetX = true;
    o.sOffs_X = OptionValue(t, "-ox", 4);
  }
  if (Has(t, "-oy")) {
    o.hasOffsetY = true;
    o.sOffs_Y = OptionValue(t, "-oy", 4);
  }
  o.no3d = Has(t, "-no3d");
  return o;
}

}  // namespace tsl
