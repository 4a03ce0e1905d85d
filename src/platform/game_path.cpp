/*
 * Maps the names the games use, in Shift-JIS with either kind of separator, to paths on a
 * case-sensitive host, and judges which names may be written. ResolveGamePath picks a starting
 * directory with SplitBase, cuts the rest with SplitComponents, tries the path as spelled and then
 * walks it one component at a time, using FindFolded where the spelling differs. IsSafeWriteName
 * cuts names with the same splitter but looks only at the text, not at the disk.
 */
#include "platform/game_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "platform/sjis.h"

namespace plat {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// A trail byte of a double-byte character (the byte after a lead byte).
bool IsSjisTrailByte(uint8_t b) {
  // The range takes in 0x5C, the backslash, and the ASCII letters, which is why splitting and
  // folding have to step over whole characters.
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Splits at '\' and '/', keeping a double-byte character whole even when its trail byte is 0x5C.
// Empty components (doubled or trailing separators) are kept so callers can see them.
std::vector<std::string_view> SplitComponents(std::string_view part) {
  std::vector<std::string_view> out;
  size_t start = 0;
  size_t i = 0;
  while (i < part.size()) {
    uint8_t b = static_cast<uint8_t>(part[i]);
    // In the bytes 95 5C the second belongs to the character and does not split. A lead byte at
    // the end, or before a byte that cannot be a trail, counts as a single byte.
    if (IsSjisLeadByte(b) && i + 1 < part.size() &&
        IsSjisTrailByte(static_cast<uint8_t>(part[i + 1]))) {
      i += 2;
    } else if (IsSeparator(part[i])) {
      out.push_back(part.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  // The rest is pushed even when empty, so the result has at least one element and IsSafeWriteName
  // can call back() on it.
  out.push_back(part.substr(start));
  return out;
}

std::string_view UpToNul(std::string_view s) {
  return s.substr(0, s.find('\0'));
}

// part is a view into the caller's name and is valid only as long as those bytes are.
struct GameName {
  std::string base;  // "" for the current directory
  std::string_view part;
};

GameName SplitBase(std::string_view gameName, const std::string& programDir) {
  gameName = UpToNul(gameName);
  if (gameName.starts_with(kProgramDirPrefix)) {
    return {programDir, gameName.substr(kProgramDirPrefix.size())};
  }
  // part keeps its leading separator; the empty component this produces is dropped by
  // ResolveGamePath.
  if (!gameName.empty() && IsSeparator(gameName[0])) return {"/", gameName};
  return {"", gameName};
}

std::string Join(const std::string& dir, std::string_view name) {
  // An empty directory means the current one, so the name stays relative instead of gaining a
  // leading '/'.
  if (dir.empty()) return std::string(name);
  std::string out = dir;
  if (out.back() != '/') out += '/';
  out += name;
  return out;
}

bool Exists(const std::string& path, bool wantDirectory) {
  struct stat st;
  // stat follows symbolic links, so a link to a directory counts as a directory.
  if (stat(path.c_str(), &st) != 0) return false;
  return !wantDirectory || S_ISDIR(st.st_mode);
}

char FoldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldChar(c);
  return out;
}

// Folds single-byte letters only: a trail byte that looks like a letter belongs to another
// character.
std::string FoldSjis(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    if (IsSjisLeadByte(static_cast<uint8_t>(out[i])) && i + 1 < out.size() &&
        IsSjisTrailByte(static_cast<uint8_t>(out[i + 1]))) {
      // In 83 41 the second byte looks like 'A'; folding it to 61 would turn the pair into a
      // different character.
      ++i;
    } else {
      out[i] = FoldChar(out[i]);
    }
  }
  return out;
}

// The entry of `dir` that matches ignoring case; a match of the UTF-8 form wins over one of the
// raw form, and among equals the smallest name, so the answer does not depend on directory order.
std::string FindFolded(const std::string& dir, const std::string& utf8, const std::string& raw,
                       bool wantDirectory) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  const std::string utf8Folded = FoldAscii(utf8);
  const std::string rawFolded = FoldSjis(raw);
  std::string best;
  bool bestIsUtf8 = false;
  while (const dirent* e = readdir(d)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    bool utf8Match = FoldAscii(name) == utf8Folded;
    if (!utf8Match && FoldSjis(name) != rawFolded) continue;
    if (!best.empty() && (bestIsUtf8 && !utf8Match)) continue;
    // For "save.dat", with both "SAVE.DAT" and "Save.dat" present, "SAVE.DAT" wins because 'A'
    // sorts before 'a'.
    if (!best.empty() && bestIsUtf8 == utf8Match && name >= best) continue;
    // The check on disk comes last, so only a name that would replace the best one costs a stat
    // call, and an entry of the wrong kind cannot displace a good one.
    if (!Exists(Join(dir, name), wantDirectory)) continue;
    best = name;
    bestIsUtf8 = utf8Match;
  }
  closedir(d);
  return best.empty() ? std::string() : Join(dir, best);
}

}  // namespace

std::string ResolveGamePath(std::string_view gameName, const std::string& programDir) {
  GameName n = SplitBase(gameName, programDir);
  std::vector<std::string> utf8;
  std::vector<std::string> raw;
  for (std::string_view c : SplitComponents(n.part)) {
    if (c.empty()) continue;
    utf8.push_back(SjisToUtf8(c));
    raw.emplace_back(c);
  }
  if (utf8.empty()) return n.base.empty() ? std::string(".") : n.base;

  std::string converted = n.base;
  std::string rawPath = n.base;
  for (size_t i = 0; i < utf8.size(); ++i) {
    converted = Join(converted, utf8[i]);
    rawPath = Join(rawPath, raw[i]);
  }
  // The whole path is tried first in UTF-8 and then in the raw bytes, so a name spelled as on disk
  // needs no directory scan.
  if (Exists(converted, false)) return converted;
  if (rawPath != converted && Exists(rawPath, false)) return rawPath;

  std::string dir = n.base;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const bool last = i + 1 == utf8.size();
    const bool wantDirectory = !last;
    std::string next = Join(dir, utf8[i]);
    // Each component is settled separately, so "DATA\A.DAT" finds "data/a.dat", and one path may
    // mix UTF-8 and raw names.
    if (!Exists(next, wantDirectory)) {
      next = Join(dir, raw[i]);
      if (!Exists(next, wantDirectory)) next = FindFolded(dir, utf8[i], raw[i], wantDirectory);
    }
    // When only the last component is missing, the result is its UTF-8 name inside the directory
    // that was found, so a new file lands in the existing "save" even if the game wrote "SAVE".
    // When a directory is missing, the plain converted path is returned.
    if (next.empty()) return last ? Join(dir, utf8[i]) : converted;
    dir = std::move(next);
  }
  return dir;
}

bool IsSafeWriteName(std::string_view gameName) {
  std::string_view name = UpToNul(gameName);
  if (name.starts_with(kProgramDirPrefix)) name.remove_prefix(kProgramDirPrefix.size());
  if (name.empty() || IsSeparator(name[0])) return false;
  const char first = FoldChar(name[0]);
  // Refuses a drive prefix such as "C:".
  if (name.size() >= 2 && first >= 'a' && first <= 'z' && name[1] == ':') return false;

  std::vector<std::string_view> parts = SplitComponents(name);
  const std::string_view last = parts.back();
  // The last component has to name a file; a trailing separator leaves it empty.
  if (last.empty() || last == "." || last == "..") return false;
  int depth = 0;
  for (std::string_view c : parts) {
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      // Depth is tested at each step, not just at the end: "a\..\b" goes 1, 0, 1 and passes, while
      // "..\a" would end at 0 but is refused at -1.
      if (--depth < 0) return false;
    } else {
      ++depth;
    }
  }
  return true;
}

}  // namespace plat
