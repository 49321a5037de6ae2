#pragma once
// A stand-in scene that shows the front end at work until the game composes its own: the sea with
// islands and sailing ships, and a screen canvas with a title, the version label, a sample of rich
// text (colours, bold, a link, an inline sprite), Turkish text, a filled bar and a button.
// The game's composition (core/game_composition.h, in a later change) replaces the call in main().

#include <string>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace app {

struct DemoScene {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* version_label = nullptr;  // "Version : 0.1v"
  platform::GameObject* button = nullptr;         // "Sign in"; a click logs a console line
};

// Builds the demo into the scene and returns its notable objects.
DemoScene build_front_end_demo_scene(platform::Scene& scene);

}  // namespace app
