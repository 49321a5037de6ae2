#pragma once
// The fonts of the front end: DejaVu Sans in regular, bold, oblique and bold oblique, opened once
// per pixel size and kept until the set is destroyed.
//
// The font files are looked for in the assets folder (fonts/) and then in the usual system folders;
// a missing bold or oblique file falls back to the regular face with a synthetic style.

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class FontFace : int { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline FontFace font_face(bool bold, bool italic) {
  return static_cast<FontFace>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// One opened font at one size, with the metrics the layout asks for most.
struct SizedFont {
  TTF_Font* font = nullptr;  // owned by the FontSet
  int size = 0;              // pixels
  FontFace face = FontFace::Regular;
  int ascent = 0, descent = 0, line_skip = 0;  // descent is positive (below the baseline)
  float ascii_advance[128];  // advances of the ASCII code points, -1 until asked
};

class FontSet {
 public:
  // Finds the font files: first `assets_dir`/fonts/, then the system font folders.
  explicit FontSet(const std::string& assets_dir);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // True once the regular face was found; without it nothing can be drawn or measured.
  bool ok() const { return !paths_[0].empty(); }
  const std::string& path(FontFace face) const { return paths_[static_cast<int>(face)]; }

  // The font at a pixel size (sizes are rounded and clamped to 1..512), opened on first use.
  // Null when no font file could be opened.
  SizedFont* get(float size, FontFace face);

  // The folders searched for the DejaVu files, in order.
  static std::vector<std::string> search_folders(const std::string& assets_dir);

 private:
  struct Deleter {
    void operator()(TTF_Font* f) const;
  };
  std::string paths_[4];
  bool synthetic_[4] = {false, false, false, false};  // face drawn from the regular file
  // Few sizes are in use at once; a short list is faster than a map and keeps pointers stable.
  std::vector<std::unique_ptr<SizedFont>> fonts_;
  std::vector<std::unique_ptr<TTF_Font, Deleter>> owned_;
  bool warned_ = false;
};

}  // namespace platform
