// The committed sprites and sounds are what the generator draws today: a change to the generator
// without `--target artgen` (or a hand-edited asset) fails here.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tools/artgen/sprites.h"
#include "tools/artgen/tones.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = NAVAL_ASSETS_DIR;
const char* const kHint = " (regenerate with: cmake --build <build dir> --target artgen)";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing file shows up as a failed comparison.
std::string read_all(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Drawn once for all tests of this file.
const std::vector<artgen::SpriteArt>& sprites() {
  static const std::vector<artgen::SpriteArt> all = artgen::draw_all_sprites();
  return all;
}

// Converts first, because a PNG may load in another pixel layout, while the generator's data is
// four bytes a pixel in the order R, G, B, A. A failed conversion counts as different. The caller
// still owns the loaded surface.
bool same_pixels(const artgen::Image& image, SDL_Surface* loaded) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  bool same = s && s->w == image.width && s->h == image.height;
  for (int y = 0; same && y < s->h; ++y) {
    // Compared row by row, since a surface row may be padded: at width 10 only 40 bytes count,
    // whatever the pitch is.
    same = std::memcmp(static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                       image.rgba.data() + size_t(y) * size_t(image.width) * 4, size_t(image.width) * 4) == 0;
  }
  SDL_FreeSurface(s);
  return same;
}

TEST(ArtAssets, CommittedSpritesMatchTheGenerator) {
  std::set<std::string> expected;
  for (const artgen::SpriteArt& s : sprites()) {
    ASSERT_TRUE(expected.insert(s.path).second) << "drawn twice: " << s.path;
    SDL_Surface* loaded = IMG_Load((kAssets / "sprites" / s.path).c_str());
    // Stops the test here, as same_pixels needs a surface. The pixel check below only records a
    // failure, so one run lists all differing sprites.
    ASSERT_NE(loaded, nullptr) << s.path << " is missing" << kHint;
    EXPECT_TRUE(same_pixels(s.image, loaded)) << s.path << " differs" << kHint;
    SDL_FreeSurface(loaded);
  }
  // The opposite direction: finds PNG files left behind after a sprite was dropped from the
  // generator. generic_string() gives forward slashes, the form the drawn paths use.
  for (const auto& e : fs::recursive_directory_iterator(kAssets / "sprites")) {
    if (e.path().extension() != ".png") continue;
    std::string rel = fs::relative(e.path(), kAssets / "sprites").generic_string();
    EXPECT_TRUE(expected.count(rel)) << rel << " is not drawn by the generator any more" << kHint;
  }
  EXPECT_EQ(read_all(kAssets / "sprites" / "manifest.json"), artgen::sprite_manifest(sprites())) << kHint;
}

TEST(ArtAssets, ShipsHaveBothHeadingsAndBothSailStatesForEveryModel) {
  std::set<std::string> paths;
  for (const artgen::SpriteArt& s : sprites()) {
    paths.insert(s.path);
    EXPECT_GT(s.image.width, 0);
  }
  for (int id = 0; id < artgen::kShipModels; ++id) {
    char name[64];
    for (const char* suffix : {"_up", "_down", "_up_low", "_down_low"}) {
      // Two digits with a leading zero: id 7 and "_up_low" give "ships/ship_07_up_low.png".
      std::snprintf(name, sizeof name, "ships/ship_%02d%s.png", id, suffix);
      EXPECT_TRUE(paths.count(name)) << name;
    }
  }
}

TEST(ArtAssets, CommittedSoundsMatchTheGeneratorAndAreShort) {
  for (const artgen::Tone& t : artgen::make_all_tones()) {
    auto bytes = artgen::wav_bytes(t);
    std::string file = read_all(kAssets / "sounds" / t.path);
    EXPECT_EQ(file, std::string(bytes.begin(), bytes.end())) << t.path << kHint;
    // Bounds on both sides: the file stays under 16384 bytes, and more than 100 samples rule out
    // an empty or cut-off tone.
    EXPECT_LT(file.size(), 16u * 1024) << t.path;
    EXPECT_GT(t.samples.size(), 100u) << t.path;
  }
}

}  // namespace
