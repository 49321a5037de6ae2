// The scene-file loader: any bytes as a scene file of an assets folder that also holds a small
// scene to include and a template, loaded into a live scene with the engine's own component
// types (UI, rendering, networking). A file either loads or is refused with its errors, and a
// refused file attaches nothing; nothing may crash or read out of bounds. The objects a file made
// are destroyed before the next input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "platform/device/console.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/register_net_components.h"
#include "platform/render/render_components.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/ui_components.h"

namespace {

struct Rig {
  fuzz::FuzzFolder assets{"naval-fuzz-scene", {"scenes", "templates"}};
  platform::ComponentRegistry registry;
  platform::SceneFixture f;

  Rig() {
    platform::register_render_components(registry);
    platform::register_ui_components(registry);
    platform::net::register_net_components(registry);
    assets.write("scenes/part.json", R"({ "objects": [ { "name": "Managers", "tag": "Manager",
      "components": [ { "type": "NetworkIdentity" } ] } ] })");
    assets.write("templates/row.json", R"({ "name": "Row", "rect": { "size": [100, 20] },
      "components": [ { "type": "Image", "color": [1, 0, 0, 1] } ],
      "children": [ { "name": "Text", "components": [ { "type": "Label", "text": "row" } ] } ] })");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::ConsoleCapture quiet;  // load errors and component warnings are logged
  static Rig rig;
  quiet.clear();
  platform::Scene& scene = rig.f.scene;
  const size_t before = scene.root_count();
  platform::SceneLoader loader(scene, rig.registry, rig.assets.path());
  const platform::LoadResult result =
      loader.load_scene_text("scenes/fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.ok() && scene.root_count() != before) std::abort();  // a refused file attaches nothing
  (void)platform::find_unbound_references(scene, rig.registry);
  rig.f.step(1, 0.02f);  // the loaded objects start and run one frame
  for (platform::GameObject* root : scene.roots()) scene.destroy(*root);
  rig.f.step(1, 0.02f);
  return 0;
}
