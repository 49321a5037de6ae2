/*
 * Looks up the four font files once, at construction, then opens fonts on demand in get(), with
 * one entry per pair of rounded pixel size and face. An entry lends out a raw font pointer next to
 * its metrics, while owned_ holds the fonts and closes them. A failed open is kept as an entry
 * too, so it is not tried again; SDL_ttf therefore has to be initialised before the first get().
 */
#include "platform/sdl/font_set.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/device/console.h"

namespace platform {
namespace {

const char* const kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                               "DejaVuSans-BoldOblique.ttf"};

// The first folder with a regular file of that name wins; an empty string means none had it. The
// error_code overload reports an unreadable folder as "no file" instead of throwing.
std::string find_file(const std::vector<std::string>& folders, const char* name) {
  std::error_code ec;
  for (const std::string& folder : folders) {
    std::filesystem::path p = std::filesystem::path(folder) / name;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

}  // namespace

void FontSet::Deleter::operator()(TTF_Font* f) const {
  // Once SDL_ttf has shut down, its font library is gone and closing a font would touch freed
  // state, so the close is skipped then.
  if (f && TTF_WasInit()) TTF_CloseFont(f);
}

std::vector<std::string> FontSet::search_folders(const std::string& assets_dir) {
  std::vector<std::string> folders;
  if (!assets_dir.empty()) folders.push_back(assets_dir + "/fonts");
  folders.push_back("/usr/share/fonts/truetype/dejavu");
  folders.push_back("/usr/share/fonts/dejavu");
  folders.push_back("/usr/share/fonts/TTF");
  folders.push_back("/usr/local/share/fonts");
  return folders;
}

FontSet::FontSet(const std::string& assets_dir) {
  auto folders = search_folders(assets_dir);
  for (int i = 0; i < 4; ++i) paths_[i] = find_file(folders, kFiles[i]);
  // Starts at 1 because the regular face has nothing to fall back on.
  for (int i = 1; i < 4; ++i) {
    if (paths_[i].empty() && !paths_[0].empty()) {
      paths_[i] = paths_[0];
      synthetic_[i] = true;
    }
  }
  if (paths_[0].empty()) {
    console::error("fonts: DejaVuSans.ttf not found (install fonts-dejavu-core); text is not drawn");
  }
}

FontSet::~FontSet() {
  // The entries point at fonts held by owned_, so they go first.
  fonts_.clear();
  owned_.clear();
}

SizedFont* FontSet::get(float size, FontFace face) {
  // Clamped before rounding, so that huge or not-a-number sizes land in range too.
  const float clamped = size >= 1 ? std::min(size, 512.0f) : 1.0f;
  const int px = static_cast<int>(std::lround(clamped));
  for (auto& f : fonts_) {
    // An entry without a font records an earlier failure and gives null again.
    if (f->size == px && f->face == face) return f->font ? f.get() : nullptr;
  }
  auto entry = std::make_unique<SizedFont>();
  entry->size = px;
  entry->face = face;
  std::fill(std::begin(entry->ascii_advance), std::end(entry->ascii_advance), -1.0f);
  const int i = static_cast<int>(face);
  if (!paths_[i].empty() && TTF_WasInit()) {
    TTF_Font* font = TTF_OpenFont(paths_[i].c_str(), px);
    if (font) {
      if (synthetic_[i]) {
        // The face value is a pair of bits, 1 for bold and 2 for italic, so BoldItalic (3) sets
        // both styles.
        TTF_SetFontStyle(font, (i & 1 ? TTF_STYLE_BOLD : 0) | (i & 2 ? TTF_STYLE_ITALIC : 0));
      }
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      TTF_SetFontKerning(font, 1);
      owned_.emplace_back(font);
      entry->font = font;
      entry->ascent = TTF_FontAscent(font);
      // SDL_ttf gives the descent as a negative number: -4 is stored as 4.
      entry->descent = -TTF_FontDescent(font);
      entry->line_skip = TTF_FontLineSkip(font);
    } else if (!warned_) {
      warned_ = true;
      console::error(std::string("fonts: cannot open ") + paths_[i] + ": " + TTF_GetError());
    }
  }
  fonts_.push_back(std::move(entry));
  SizedFont* f = fonts_.back().get();
  return f->font ? f : nullptr;
}

}  // namespace platform
