#pragma once
// Scene files: JSON under the assets folder.
//
// A scene file holds root objects and may include other scene files (paths relative to its own
// folder); included objects come first, in include order:
//   { "include": ["login.json", "hud.json"], "objects": [ { ... }, ... ] }
// A template file ("templates/row.json") holds one object at top level.
// An object:
//   { "name": "LoginButton", "tag": "UI", "active": true,
//     "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],       (local values)
//     "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "pos": [x, y], "size": [w, h] },
//     "components": [ { "type": "Button", "enabled": true, <fields>... } ],
//     "children": [ ... ] }
// An object may instead copy a template and set its name, tag, activity and transform:
//   { "template": "templates/row.json", "name": "Row1", "position": [0, -40] }
// Field values: numbers, strings, booleans, colours ("#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in
// 0..1), vectors [x, y(, z)], lists as arrays, assets as paths under the assets folder, object
// references by path ("/Managers/GameManager" from the roots, "Panel/Text" from the object, "."
// the object, ".." its parent), component references by the same paths (the field's type picks
// the first matching component of that object), templates by file ("templates/row.json") or by
// object path, and events as lists of calls:
//   "onClick": [ { "target": "/Managers/AccountManager", "call": "GirisYap" },
//                { "target": "/Managers/MenuManager", "call": "PanelAc", "arg": "/Canvas/Shop" },
//                { "target": ".", "component": "Slider", "call": "SetValue", "dynamic": true } ]
// "arg" is the fixed argument (an int, float, string, bool, or an object path for object handlers);
// "dynamic" passes the event's own value instead. A reference set to null is left unbound; a
// required one must be given.
//
// In a scene, absolute paths start at the roots of the files being loaded, then at the roots
// already in the live scene; in a template, at the template's root ("/Row/Text").
//
// Loading builds everything detached, resolves every reference once the whole file tree is built,
// and only then attaches to the live scene. On any error nothing is attached and every error is
// returned, each with its file and the JSON path of the offending value. Templates that loaded
// cleanly stay in the template store.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"

namespace platform {

struct LoadError {
  std::string file;       // relative to the assets folder
  std::string json_path;  // JSON pointer, "/objects/0/components/1/onClick/0/call"
  std::string message;
  std::string text() const;  // "file:json_path: message"
};

struct LoadResult {
  std::vector<GameObject*> roots;  // the attached roots (a template: the stored template root)
  std::vector<LoadError> errors;
  bool ok() const { return errors.empty(); }
  std::string error_text() const;  // every error, one per line
};

class SceneLoader {
 public:
  SceneLoader(Scene& scene, const ComponentRegistry& registry, std::filesystem::path assets_dir);

  // Loads a scene file (path under the assets folder, "scenes/main.json") into the live scene.
  LoadResult load_scene(std::string_view file);
  // Loads a template file into the template store (once; later calls return the stored root).
  LoadResult load_template(std::string_view file);
  // Loads scene JSON given as text, named `file` in messages; includes resolve under the assets
  // folder relative to `file`.
  LoadResult load_scene_text(std::string_view file, std::string_view json);

  const std::filesystem::path& assets_dir() const { return assets_; }
  // Leaves out components of types the registry does not know, with their fields, instead of
  // failing: for a tool that needs only part of a scene (the local server reads the sea's
  // geometry from the client's world file).
  bool skip_unknown_components = false;
  Scene& scene() const { return scene_; }
  const ComponentRegistry& registry() const { return registry_; }

 private:
  Scene& scene_;
  const ComponentRegistry& registry_;
  std::filesystem::path assets_;
  std::set<std::string> loading_templates_;  // to refuse a template that needs itself
};

// A required reference that is not bound (never set, or its target destroyed).
struct UnboundReference {
  std::string object_path;  // "/Canvas/MenuManager"
  std::string component;    // registered type name
  std::string field;
  std::string text() const;
};

// Every unbound required reference of the live scene's components.
std::vector<UnboundReference> find_unbound_references(const Scene& scene, const ComponentRegistry& registry);

}  // namespace platform
