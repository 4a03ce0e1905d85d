/*
 * Turns a Shift-JIS face name into a font file and lists the installed families. FamilyForFace
 * gives the family name, and Resolve takes it to Match, which lets fontconfig choose a file and
 * FreeType open it; Resolve then compares the family found with the one asked for and caches the
 * outcome. InstalledFamilies goes the other way, from fontconfig's UTF-8 names back to Shift-JIS.
 * Both directions depend on the configuration loaded by the constructor and give empty results
 * without it.
 */
#include "platform/font_faces.h"

#include <iconv.h>

#include <algorithm>
#include <array>

#include "platform/sjis.h"

namespace plat {
namespace {

// The P faces are proportional and get the proportional IPA families; every other face is drawn
// with the fixed-pitch ones.
constexpr std::array<FaceAlias, 8> kAliases = {{
    {"\x95\x57\x8f\x80\x96\xbe\x92\xa9", "IPAMincho"},                  // "標準明朝"
    {"\x95\x57\x8f\x80\x83\x53\x83\x56\x83\x62\x83\x4e", "IPAGothic"},  // "標準ゴシック"
    {"\x82\x6c\x82\x72\x20\x82\x6f\x96\xbe\x92\xa9", "IPAPMincho"},     // "ＭＳ Ｐ明朝"
    {"\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e",
     "IPAPGothic"},                                         // "ＭＳ Ｐゴシック"
    {"\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9", "IPAMincho"},  // "ＭＳ 明朝"
    {"\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", "IPAGothic"},  // "ＭＳ ゴシック"
    {"MS UI Gothic", "IPAGothic"},
    {"\x83\x81\x83\x43\x83\x8a\x83\x49", "IPAGothic"},  // "メイリオ"
}};

// Only A to Z are folded, whatever the locale; the bytes of multi-byte UTF-8 characters have to
// match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// UTF-8 to code page 932 for family names, through one descriptor for a whole list.
class SjisEncoder {
 public:
  SjisEncoder() : cd_(iconv_open("CP932", "UTF-8")) {}
  ~SjisEncoder() {
    if (Open()) iconv_close(cd_);
  }
  SjisEncoder(const SjisEncoder&) = delete;
  SjisEncoder& operator=(const SjisEncoder&) = delete;

  // Nothing when a character has no Shift-JIS form.
  std::optional<std::string> Encode(std::string_view utf8) {
    if (!Open()) {
      // Without a converter, pure ASCII names still pass, since their bytes are the same in both
      // encodings. A byte with the high bit set would need converting, so that name is given up.
      if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; })) {
        return std::nullopt;
      }
      return std::string(utf8);
    }
    // Shift-JIS never needs more bytes than UTF-8 for the same text.
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    // A name counts only if iconv reports no error and has consumed all of the input.
    bool ok = iconv(cd_, &in, &inLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && inLeft == 0;
    // Returns the shared descriptor to its initial state, so a name that failed halfway cannot
    // affect the next one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (!ok) return std::nullopt;
    // Cuts off the unused tail: a kanji of three UTF-8 bytes becomes two, leaving one byte to
    // drop.
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  bool Open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
};

}  // namespace

std::span<const FaceAlias> FaceAliases() {
  return kAliases;
}

std::string FamilyForFace(std::string_view sjisFace) {
  for (const FaceAlias& a : kAliases) {
    // The match is exact, so "ms ui gothic" misses the alias for "MS UI Gothic" and is looked up
    // as a family of that name.
    if (a.sjisFace == sjisFace) return std::string(a.family);
  }
  if (sjisFace.empty()) return std::string(kFallbackFamily);
  return SjisToUtf8(sjisFace);
}

FontFaces::FontFaces() : config_(FcInitLoadConfigAndFonts()) {}

FontFaces::~FontFaces() {
  if (config_ != nullptr) FcConfigDestroy(config_);
}

std::optional<FontFile> FontFaces::Match(FT_Library ft, const std::string& family) const {
  if (config_ == nullptr || ft == nullptr) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
  // rules first and then the defaults.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // A pattern without an index means the first face of the file.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FT_Face face = nullptr;
    const char* path = reinterpret_cast<const char*>(file);
    // Opening the file proves that FreeType can read it and yields the family name that Resolve
    // checks. The face is closed again; only path, index and name are kept.
    if (FT_New_Face(ft, path, index, &face) == 0) {
      if (FT_IS_SCALABLE(face)) {
        found = FontFile{path, index, face->family_name != nullptr ? face->family_name : ""};
      }
      FT_Done_Face(face);
    }
  }
  // The string behind file belongs to match, so match may be destroyed only after the path has
  // been copied into found.
  FcPatternDestroy(match);
  return found;
}

std::optional<FontFile> FontFaces::Resolve(FT_Library ft, const std::string& family) {
  // Empty results are remembered too, so a family without a usable file is not searched for again.
  if (auto it = resolved_.find(family); it != resolved_.end()) return it->second;
  std::optional<FontFile> file = Match(ft, family);
  bool carriesFamily = file && EqualIgnoringAsciiCase(file->family, family);
  // The test against kFallbackFamily ends the recursion: the fallback accepts whatever Match
  // returned, so Resolve calls itself at most once.
  if (!carriesFamily && family != kFallbackFamily) {
    file = Resolve(ft, std::string(kFallbackFamily));
  }
  // The fallback's file is stored under the requested name as well, so the next request skips the
  // matching.
  resolved_.emplace(family, file);
  return file;
}

std::vector<InstalledFamily> FontFaces::InstalledFamilies() const {
  std::vector<InstalledFamily> out;
  if (config_ == nullptr) return out;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, nullptr);
  FcFontSet* fonts = (pattern && objects) ? FcFontList(config_, pattern, objects) : nullptr;
  // The pattern and object set are released before the null check, so the early return leaks
  // neither.
  if (objects != nullptr) FcObjectSetDestroy(objects);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  if (fonts == nullptr) return out;

  SjisEncoder encoder;
  std::map<std::string, uint8_t> byName;  // sorted, so the list does not depend on scan order
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    // The first family is the font's own (usually English) name.
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    std::optional<std::string> sjis = encoder.Encode(reinterpret_cast<const char*>(family));
    if (!sjis || sjis->empty() || sjis->size() > 31) continue;
    bool aliased = std::any_of(kAliases.begin(), kAliases.end(),
                               [&](const FaceAlias& a) { return a.sjisFace == *sjis; });
    if (aliased) continue;
    FcLangSet* langs = nullptr;
    // The language set is owned by the font's pattern and must not be freed here.
    bool japanese = FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &langs) == FcResultMatch &&
                    FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
    // Several fonts, such as a regular and a bold, can share one name. try_emplace keeps the
    // charset already found, so a single Japanese font marks the family and a later one without
    // Japanese does not undo it.
    uint8_t& charset = byName.try_emplace(*sjis, kAnsiCharset).first->second;
    if (japanese) charset = kShiftJisCharset;
  }
  FcFontSetDestroy(fonts);
  out.reserve(byName.size());
  for (auto& [name, charset] : byName) out.push_back({name, charset});
  return out;
}

}  // namespace plat
