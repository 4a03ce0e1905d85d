/*
 * Maps a name to a built-in image, with separate lookups for bitmaps and icons, so neither finds
 * the other's name.
 */
#include "resources/resources.h"

namespace tsl::resources {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds only a to z, independent of locale; other bytes must match exactly.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<DibImage> LoadBitmapResource(std::string_view name) {
  if (SameName(name, "SYSFONT")) return SysFontBitmap();
  return std::nullopt;
}

std::optional<DibImage> LoadIconResource(std::string_view name) {
  if (SameName(name, "MAIN")) return MainIcon();
  return std::nullopt;
}

}  // namespace tsl::resources
