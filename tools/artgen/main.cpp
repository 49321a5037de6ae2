// naval-artgen: draws the project's sprites and synthesises its sounds into an assets folder.
//   naval-artgen <assets dir>
// writes <assets>/sprites/**.png, <assets>/sprites/manifest.json and <assets>/sounds/*.wav.

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/sprites.h"
#include "tools/artgen/tones.h"

namespace fs = std::filesystem;

namespace {

// Opening with trunc replaces an older file of the same name, and binary mode keeps newline
// translation from altering the WAV bytes. The parent folder must exist already, as ofstream
// creates none; main makes it first.
bool write_file(const fs::path& path, const void* data, size_t size) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(static_cast<const char*>(data), std::streamsize(size));
  return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: naval-artgen <assets dir>\n");
    return 2;
  }
  const fs::path assets = argv[1];
  int sprites = 0, sounds = 0;
  // Its value is not looked at: a folder that can't be made shows up as a failed write just after,
  // ending the run with status 1, while wrong arguments give 2.
  std::error_code ec;
  auto all = artgen::draw_all_sprites();
  for (const artgen::SpriteArt& s : all) {
    fs::path out = assets / "sprites" / s.path;
    fs::create_directories(out.parent_path(), ec);
    std::string error;
    if (!artgen::save_png(s.image, out.string(), &error)) {
      std::fprintf(stderr, "naval-artgen: %s: %s\n", out.c_str(), error.c_str());
      return 1;
    }
    ++sprites;
  }
  // Built from the vector that was just saved, so it lists the files written. The loop above has
  // made the sprites folder as a parent of the images' own folders.
  std::string manifest = artgen::sprite_manifest(all);
  if (!write_file(assets / "sprites" / "manifest.json", manifest.data(), manifest.size())) {
    std::fprintf(stderr, "naval-artgen: cannot write the manifest\n");
    return 1;
  }
  fs::create_directories(assets / "sounds", ec);
  for (const artgen::Tone& t : artgen::make_all_tones()) {
    auto bytes = artgen::wav_bytes(t);
    if (!write_file(assets / "sounds" / t.path, bytes.data(), bytes.size())) {
      std::fprintf(stderr, "naval-artgen: cannot write %s\n", t.path.c_str());
      return 1;
    }
    ++sounds;
  }
  std::printf("naval-artgen: %d sprites and %d sounds in %s\n", sprites, sounds, assets.c_str());
  return 0;
}
