// The shortcut bar's pieces: a bar slot and the count strip under a bar item.

#include "tools/artgen/sprites.h"

namespace artgen {

void add_shortcut_art(std::vector<SpriteArt>& out) {
  {  // A bar slot: a dark well with a brass rim, stretchable.
    Raster r(64, 64);
    r.fill_rounded_rect(0, 0, 64, 64, 10, rgb(0x8b6914, 0.95f));
    r.fill_rounded_rect(3, 3, 58, 58, 8, radial_gradient({32, 28}, 44, rgb(0x2c3e50, 0.95f), rgb(0x0b1a26, 0.95f)));
    r.stroke_polyline({{12, 6}, {52, 6}}, 1.5f, rgb(0xf7dc6f, 0.5f), false);
    out.push_back(SpriteArt{"ui/shortcut_slot.png", r.resolve(), 100, 12});
  }
  {  // The count strip: translucent, rounded at the bottom.
    Raster r(48, 16);
    r.fill_rounded_rect(0, 0, 48, 16, 6, rgb(0x000000, 0.65f));
    out.push_back(SpriteArt{"ui/shortcut_count_frame.png", r.resolve(), 100, 6});
  }
}

}  // namespace artgen
