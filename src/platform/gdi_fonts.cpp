/*
 * Turns LOGFONT requests into sized FreeType fonts and renders their glyphs as 65-level coverage
 * boxes. Creating a font resolves the face name to a file, opens or reuses that file's face, works
 * out the metrics and stores the result under a new integer handle. Glyph rendering decodes the
 * character from code page 932, activates the font's size, then loads, slants, widens and
 * rasterises the outline. Fonts of one file share a face, so the active size and the glyph slot
 * belong to whichever font used it last.
 */
#include "platform/gdi_fonts.h"

#include <iconv.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/font_faces.h"
#include "platform/sjis.h"

namespace plat {
namespace {

constexpr int kDefaultCellHeight = 16;
constexpr int kBoldWeight = 600;
constexpr int kDefaultWeight = 400;
// The slant of a synthetic italic: about 12 degrees, as tan in 16.16.
constexpr FT_Matrix kItalicShear = {0x10000, 0x0366A, 0, 0x10000};

// a * b / c rounded to the nearest, for non-negative a, b and positive c.
long MulDivRound(long a, long b, long c) {
  // Doubling both sides allows half of c to be added in integers: 5 * 3 / 10 is (30 + 10) / 20 =
  // 2.
  return (a * b * 2 + c) / (c * 2);
}

// One created font. It is responsible for `size` but borrows `face` from Impl::files. There is no
// destructor, so the size must be released explicitly, by DeleteFont or by Impl.
struct Instance {
  LogFont log;
  FT_Face face = nullptr;  // shared with the other fonts of the file
  FT_Size size = nullptr;  // this font's own
  std::string family;
  TextMetrics metrics;
  int boldPixels = 0;  // outline widening, 0 when regular
  bool italic = false;
  int underlineTop = 0;
  int underlineRows = 0;
};

// One character of code page 932 to a code point, through one descriptor kept open.
class Cp932Chars {
 public:
  // Naming the byte order keeps iconv from writing a byte order mark, so one character fills
  // exactly the four bytes Decode expects.
  Cp932Chars() : cd_(iconv_open("UTF-32LE", "CP932")) {}
  ~Cp932Chars() {
    if (Open()) iconv_close(cd_);
  }
  Cp932Chars(const Cp932Chars&) = delete;
  Cp932Chars& operator=(const Cp932Chars&) = delete;

  std::optional<char32_t> Decode(uint32_t code) {
    char in[2];
    size_t inLeft = 0;
    // A lead byte on its own also comes this way; iconv reports it as incomplete and Decode
    // returns nothing.
    if (code < 0x100) {
      in[0] = static_cast<char>(code);
      inLeft = 1;
    } else if (code <= 0xFFFF && IsSjisLeadByte(static_cast<uint8_t>(code >> 8))) {
      in[0] = static_cast<char>(code >> 8);
      in[1] = static_cast<char>(code & 0xFF);
      inLeft = 2;
    } else {
      return std::nullopt;
    }
    if (!Open()) return Plain(code);
    unsigned char out[4] = {};
    char* src = in;
    char* dst = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    size_t r = iconv(cd_, &src, &inLeft, &dst, &outLeft);
    // Clears the conversion state before the result is checked, so a failed character cannot
    // affect the next one on the shared descriptor.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (r == static_cast<size_t>(-1) || inLeft != 0 || outLeft != 0) return std::nullopt;
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
  }

 private:
  bool Open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Without the C library's table: ASCII and the half-width katakana, which need none.
  static std::optional<char32_t> Plain(uint32_t code) {
    if (code < 0x80) return static_cast<char32_t>(code);
    // The range maps in order onto U+FF61 to U+FF9F: 0xB1 gives 0xFF61 + 0x10 = U+FF71.
    if (code >= 0xA1 && code <= 0xDF) return static_cast<char32_t>(0xFF61 + (code - 0xA1));
    return std::nullopt;
  }

  iconv_t cd_;
};

}  // namespace

// The state behind Fonts. `files` owns one face per path and index, kept until destruction even
// after its last font is deleted; `fonts` maps handles to the instances borrowing those faces.
struct Fonts::Impl {
  FT_Library ft = nullptr;
  FontFaces faces;
  std::map<std::pair<std::string, int>, FT_Face> files;
  std::unordered_map<int, Instance> fonts;
  int nextHandle = 1;
  Cp932Chars chars;

  Impl() {
    if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
  }
  ~Impl() {
    // Sizes go before faces, because FT_Done_Face frees the sizes still attached to a face and
    // they would be released twice. The library goes last.
    for (auto& [handle, font] : fonts) FT_Done_Size(font.size);
    for (auto& [key, face] : files) FT_Done_Face(face);
    if (ft != nullptr) FT_Done_FreeType(ft);
  }

  FT_Face Open(const FontFile& file) {
    auto key = std::make_pair(file.path, file.index);
    if (auto it = files.find(key); it != files.end()) return it->second;
    FT_Face face = nullptr;
    // A failed open is not remembered, so the next creation tries the file again.
    if (FT_New_Face(ft, file.path.c_str(), file.index, &face) != 0) return nullptr;
    files.emplace(key, face);
    return face;
  }

  // The pointer survives the creation of other fonts, since unordered_map does not move its
  // elements; deleting the font ends it.
  const Instance* Find(int font) const {
    auto it = fonts.find(font);
    return it == fonts.end() ? nullptr : &it->second;
  }
};

namespace {

// Sizes the font and fills in its metrics; false when FreeType refuses the size.
bool SizeFont(Instance& f) {
  FT_Face face = f.face;
  // Faces that are not scalable report 0 units; the fallback keeps the divisions below defined.
  const long unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  // GDI's cell is the Windows ascent and descent of the OS/2 table.
  long winAscent = face->ascender;
  long winDescent = -face->descender;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks an absent OS/2 table with version 0xFFFF. In that case, or when both values are
  // 0, the face's own ascender and descender stay in use.
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    winAscent = os2->usWinAscent;
    winDescent = os2->usWinDescent;
  }
  winAscent = std::max(0L, winAscent);
  winDescent = std::max(0L, winDescent);
  if (winAscent + winDescent <= 0) {
    winAscent = unitsPerEm;
    winDescent = 0;
  }
  const long cellUnits = winAscent + winDescent;

  long height = f.log.height == 0 ? kDefaultCellHeight : f.log.height;
  long ppem = 0;
  TextMetrics& m = f.metrics;
  if (height > 0) {
    // For height 24, 1000 units per em, ascent 880 and descent 320, ppem is 24 * 1000 / 1200 = 20
    // and the ascent 17.6 rounds to 18. The descent takes the remaining 6, so rounding cannot
    // change the requested height.
    ppem = std::max(1L, MulDivRound(height, unitsPerEm, cellUnits));
    m.ascent = static_cast<int>(MulDivRound(height, winAscent, cellUnits));
    m.descent = static_cast<int>(height - m.ascent);
  } else {
    // Here both parts are rounded on their own: height -20 in the same font gives 17.6 and 6.4, so
    // 18 and 6.
    ppem = -height;
    m.ascent = static_cast<int>(MulDivRound(ppem, winAscent, unitsPerEm));
    m.descent = static_cast<int>(MulDivRound(ppem, winDescent, unitsPerEm));
  }
  m.height = m.ascent + m.descent;

  if (FT_New_Size(face, &f.size) != 0) return false;
  // FT_Set_Pixel_Sizes changes the face's active size. Without activating the new one first, it
  // would resize another font of the same file.
  if (FT_Activate_Size(f.size) != 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem))) {
    FT_Done_Size(f.size);
    f.size = nullptr;
    return false;
  }

  int weight = f.log.weight <= 0 ? kDefaultWeight : std::min(f.log.weight, 1000);
  m.weight = weight;
  // ppem 20 gives 32 / 24 = 1 pixel, ppem 40 gives 52 / 24 = 2.
  f.boldPixels = weight >= kBoldWeight ? static_cast<int>(std::max(1L, (ppem + 12) / 24)) : 0;
  f.italic = f.log.italic != 0;

  long average = (os2 != nullptr && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
                     ? MulDivRound(os2->xAvgCharWidth, ppem, unitsPerEm)
                     : ppem / 2;
  // Widened like the advances in GlyphGray8, so the metrics agree with the drawn text.
  m.aveCharWidth = static_cast<int>(average) + f.boldPixels;
  m.maxCharWidth =
      static_cast<int>(MulDivRound(std::max<long>(0, face->max_advance_width), ppem, unitsPerEm)) +
      f.boldPixels;

  if (f.log.underline != 0) {
    long thickness = std::max<long>(0, face->underline_thickness);
    long centre = std::max<long>(0, -face->underline_position);
    f.underlineRows = static_cast<int>(std::max(1L, MulDivRound(thickness, ppem, unitsPerEm)));
    // FreeType gives the line's centre, negative below the baseline, so half the thickness is
    // taken off to reach its top. Position -100 and thickness 50 at 1000 units and ppem 40 give 2
    // rows starting at 4 - 1 = 3.
    f.underlineTop = static_cast<int>(MulDivRound(centre, ppem, unitsPerEm)) - f.underlineRows / 2;
    // Kept within the cell, as GDI draws it.
    f.underlineTop = std::max(0, std::min(f.underlineTop, m.descent - f.underlineRows));
  }
  return true;
}

}  // namespace

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::~Fonts() = default;

bool Fonts::Ready() const {
  return impl_->ft != nullptr && impl_->faces.Ready();
}

int Fonts::CreateFontIndirect(const LogFont& lf) {
  if (!Ready()) return 0;
  if (lf.height > kMaxFontHeight || lf.height < -kMaxFontHeight) return 0;
  Instance f;
  f.log = lf;
  // Without a NUL, find returns npos and the minimum is 31.
  f.log.face = lf.face.substr(0, std::min(lf.face.find('\0'), size_t{31}));
  std::optional<FontFile> file = impl_->faces.Resolve(impl_->ft, FamilyForFace(f.log.face));
  if (!file) return 0;
  f.face = impl_->Open(*file);
  if (f.face == nullptr) return 0;
  f.family = file->family;
  // SizeFont has released its size when it fails, and the face stays cached for later fonts, so
  // nothing needs undoing.
  if (!SizeFont(f)) return 0;
  int handle = impl_->nextHandle++;
  impl_->fonts.emplace(handle, std::move(f));
  return handle;
}

bool Fonts::DeleteFont(int font) {
  auto it = impl_->fonts.find(font);
  if (it == impl_->fonts.end()) return false;
  FT_Done_Size(it->second.size);
  impl_->fonts.erase(it);
  return true;
}

std::string Fonts::ResolvedFamily(int font) const {
  const Instance* f = impl_->Find(font);
  return f != nullptr ? f->family : std::string();
}

bool Fonts::Metrics(int font, TextMetrics* out) const {
  const Instance* f = impl_->Find(font);
  if (f == nullptr) return false;
  *out = f->metrics;
  return true;
}

bool Fonts::UnderlineRows(int font, int* top, int* rows) const {
  const Instance* f = impl_->Find(font);
  if (f == nullptr || f->underlineRows == 0) return false;
  *top = f->underlineTop;
  *rows = f->underlineRows;
  return true;
}

std::vector<FontListing> Fonts::EnumFonts() const {
  std::vector<FontListing> out;
  for (const FaceAlias& a : FaceAliases()) {
    // One limit covers both lists, so a long alias list leaves less room for installed families.
    if (out.size() == kMaxListedFonts) return out;
    out.push_back({std::string(a.sjisFace), kShiftJisCharset});
  }
  for (InstalledFamily& f : impl_->faces.InstalledFamilies()) {
    if (out.size() == kMaxListedFonts) break;
    out.push_back({std::move(f.sjisName), f.charset});
  }
  return out;
}

bool Fonts::GlyphGray8(int font, uint32_t code, GlyphBitmap& out) {
  // Emptied before the first exit, so a failed call never leaves the previous glyph behind; clear
  // keeps the storage.
  out.width = out.height = out.originX = out.originY = out.cellIncX = out.pitch = 0;
  out.levels.clear();
  const Instance* f = impl_->Find(font);
  if (f == nullptr) return false;
  std::optional<char32_t> unicode = impl_->chars.Decode(code);
  if (!unicode) return false;
  FT_Face face = f->face;
  FT_UInt index = FT_Get_Char_Index(face, *unicode);
  // Index 0 is the font's missing-glyph shape, which is reported as failure instead of being
  // drawn.
  if (index == 0) return false;
  // Another font of the same file may have left its own size active.
  if (FT_Activate_Size(f->size) != 0) return false;
  // Embedded bitmaps are refused because the slant and the widening work on outlines.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (f->italic) FT_Outline_Transform(&slot->outline, &kItalicShear);
  // The strength is in 1/64 pixel; 0 for y leaves the height alone.
  if (f->boldPixels > 0) FT_Outline_EmboldenXY(&slot->outline, f->boldPixels * 64, 0);
  // Rounds 1/64 pixels to whole ones: 680 gives 712 >> 6 = 11. Widening the outline does not
  // change the slot's advance, so it is added here.
  const int advance = static_cast<int>((slot->advance.x + 32) >> 6) + f->boldPixels;

  if (slot->outline.n_points > 0) {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    const int w = static_cast<int>(bm.width);
    const int h = static_cast<int>(bm.rows);
    if (w > 0 && h > 0) {
      out.width = w;
      out.height = h;
      out.originX = slot->bitmap_left;
      out.originY = slot->bitmap_top;
      // A width of 13 gives a pitch of 16, with the 3 padding bytes left at 0.
      out.pitch = (w + 3) & ~3;
      out.levels.assign(static_cast<size_t>(out.pitch) * h, 0);
      // The highest grey value is one less than the count. With 256 greys the divisor is 255, so
      // 128 becomes level 32 and 255 becomes 64; the lower bound of 2 prevents a division by zero.
      const int grays = std::max(2, static_cast<int>(bm.num_grays)) - 1;
      const int stride = bm.pitch < 0 ? -bm.pitch : bm.pitch;
      for (int i = 0; i < h; ++i) {
        // A negative pitch stores the bottom row first.
        const uint8_t* src = bm.buffer + static_cast<size_t>(bm.pitch < 0 ? h - 1 - i : i) * stride;
        uint8_t* dst = out.levels.data() + static_cast<size_t>(i) * out.pitch;
        for (int j = 0; j < w; ++j)
          dst[j] = static_cast<uint8_t>((src[j] * 64 + grays / 2) / grays);
      }
    }
  }
  out.cellIncX = advance;
  return true;
}

}  // namespace plat
