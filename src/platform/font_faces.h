// Which font file stands in for a face name the games ask for. The games name Windows' Japanese
// faces; an explicit table maps each to an IPA family, and fontconfig finds the family's file.
// Fontconfig answers any family with its nearest match, so the file found is checked to carry the
// family asked for; one that does not (the family is not installed) gives way to IPAGothic.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr std::string_view kFallbackFamily = "IPAGothic";
inline constexpr uint8_t kShiftJisCharset = 128;
inline constexpr uint8_t kAnsiCharset = 0;

struct FaceAlias {
  std::string_view sjisFace;  // the face name as the games write it (Shift-JIS bytes)
  std::string_view family;    // the fontconfig family drawn in its place
};

// Every alias, in the order the font enumeration lists them.
std::span<const FaceAlias> FaceAliases();

// The family a face name stands for: its alias when it has one (bytes compared exactly), else the
// name itself in UTF-8 (so installed families can be named directly); IPAGothic for an empty name.
std::string FamilyForFace(std::string_view sjisFace);

struct FontFile {
  std::string path;
  int index = 0;       // face index within the file
  std::string family;  // the family the file carries (FreeType's name)
};

struct InstalledFamily {
  std::string sjisName;  // the family in Shift-JIS, at most 31 bytes
  uint8_t charset = kAnsiCharset;
};

// The fontconfig side of the font layer; owned by `Fonts`, which supplies the FreeType library.
class FontFaces {
 public:
  FontFaces();
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  bool Ready() const { return config_ != nullptr; }

  // The file for a family, remembered per family. Falls back to IPAGothic when the file found
  // carries another family; when IPAGothic itself is missing, fontconfig's nearest file is used
  // as found (its family says so). Empty when no file can be opened at all.
  std::optional<FontFile> Resolve(FT_Library ft, const std::string& family);

  // The installed families by name, each once, without the names an alias already lists; families
  // covering Japanese carry the Shift-JIS charset. Names that cannot be written in Shift-JIS or
  // exceed a face name's 31 bytes are left out.
  std::vector<InstalledFamily> InstalledFamilies() const;

 private:
  std::optional<FontFile> Match(FT_Library ft, const std::string& family) const;

  FcConfig* config_ = nullptr;
  std::map<std::string, std::optional<FontFile>> resolved_;
};

}  // namespace plat
