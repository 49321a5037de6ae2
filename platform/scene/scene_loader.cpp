/*
 * Builds scene objects from JSON files in two passes. The first pass makes detached objects and
 * components, writes their plain values and queues their references as tasks; the second resolves
 * the tasks once the whole tree exists, so a path may point to an object further down the file.
 * The tasks hold raw pointers into the parsed documents and into component fields, so both must
 * stay in place until the second pass ends. Errors are gathered rather than thrown, and one error
 * discards what that load built. Otherwise scene roots are attached to the live scene, and a
 * template root goes to the template store. A separate checker walks the live scene and lists
 * required references that are still empty.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/scene/fields.h"
#include "platform/scene/scene_event.h"

namespace platform {

using nlohmann::json;

// Gives for example "ui/menu.json:/objects/0/name: expected a string". An error about the file as
// a whole has an empty json_path, so two colons meet.
std::string LoadError::text() const { return file + ":" + json_path + ": " + message; }

// One line per error, each ended by a newline; empty when there are none.
std::string LoadResult::error_text() const {
  std::string out;
  for (auto& e : errors) out += e.text() + "\n";
  return out;
}

std::string UnboundReference::text() const {
  return object_path + " " + component + "." + field + ": required reference not bound";
}

SceneLoader::SceneLoader(Scene& scene, const ComponentRegistry& registry, std::filesystem::path assets_dir)
    : scene_(scene), registry_(registry), assets_(std::move(assets_dir)) {}

namespace {

// Escapes a key as JSON Pointer asks, so that a '/' inside it is not read as a step: "a/b~c"
// becomes "a~1b~0c". Working one character at a time keeps the '~' of a new "~1" from being
// escaped again.
std::string escape_pointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// An empty base is the document itself: "" and "include" give "/include".
std::string child_path(const std::string& base, std::string_view key) { return base + "/" + escape_pointer(key); }
std::string child_path(const std::string& base, size_t index) { return base + "/" + std::to_string(index); }

const char* json_kind(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    case json::value_t::number_float: return "a number";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    default: return "a value";
  }
}

// Accepts whole numbers that fit an int and leaves `out` alone otherwise. 3.0 is refused, since
// the parser stores it as a float.
bool read_int(const json& v, int& out) {
  if (!v.is_number_integer()) return false;
  // Unsigned values are tested as unsigned first: read as int64_t, 18446744073709551615 would turn
  // into -1 and pass the range test below.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT32_MAX)) return false;
    out = static_cast<int>(u);
    return true;
  }
  const auto i = v.get<int64_t>();
  if (i < INT32_MIN || i > INT32_MAX) return false;
  out = static_cast<int>(i);
  return true;
}

// Integers are accepted too, so a file may write 3 for 3.0.
bool read_float(const json& v, float& out) {
  if (!v.is_number()) return false;
  out = v.get<float>();
  return true;
}

// `out` needs room for max_n values. Elements past the end of a shorter array keep what the caller
// put there, which is how an optional z or alpha gets its default. A bad element can leave `out`
// partly written, so callers pass a temporary array and copy it on success.
bool read_vec(const json& v, float* out, size_t min_n, size_t max_n) {
  if (!v.is_array() || v.size() < min_n || v.size() > max_n) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (!read_float(v[i], out[i])) return false;
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes "#rrggbb", "#rrggbbaa" or an array of three or four numbers. `out` is written on success
// alone.
bool read_color(const json& v, Color& out) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // Seven characters are '#' and three pairs, nine are '#' and four pairs.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    // i steps over pairs and i / 2 is the channel. For "#ff8000", i = 0, 2, 4 gives 255, 128 and
    // 0, so 1, about 0.502 and 0; i = 6 ends the loop and alpha keeps its 1.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
      if (hi < 0 || lo < 0) return false;
      ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  // Array channels are taken as written: they are neither divided by 255 nor clamped. With three
  // numbers alpha stays 1.
  float ch[4] = {1, 1, 1, 1};
  if (!read_vec(v, ch, 3, 4)) return false;
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// A file path under the assets folder that stays inside it.
bool safe_relative(const std::filesystem::path& p) {
  // A root name is tested on its own because on Windows "C:a.json" has a drive yet is not
  // absolute.
  if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Finds the handler `name` on a component.
class HandlerFinder final : public Fields {
 public:
  explicit HandlerFinder(std::string_view name) : name_(name) {}
  // A component's describe() reports its handlers here. The first one with the name is kept and
  // later ones are ignored, so the order in describe() decides between equal names.
  void handler_fn(std::string_view name, HandlerArg::Kind arg, HandlerFn fn) override {
    if (found || name != name_) return;
    found = true;
    kind = arg;
    this->fn = std::move(fn);
  }
  bool found = false;
  HandlerArg::Kind kind = HandlerArg::Kind::None;
  HandlerFn fn;

 private:
  // A view, so the string given to the constructor must outlive the finder.
  std::string_view name_;
};

}  // namespace

// ---- one load: the files it reads, what it builds and what is left to resolve ------------------

namespace {

// The state of one load. A template met on the way is loaded with a context of its own, so its
// roots, tasks and documents never mix with these; the loader, the scene and the registry are
// shared.
struct SceneLoadContext {
  SceneLoadContext(SceneLoader& loader, std::vector<LoadError>& errors)
      : loader(loader), scene(loader.scene()), registry(loader.registry()), errors(errors) {}

  enum class RefKind { Object, Objects, Component, Components, Template, Event };
  // One reference waiting for the second pass. `kind` says which target pointer is set: `object`
  // for Object and Template, `objects`, `component` or `components` (both together with `type`),
  // or `event`. The others stay null. The strings are copies, since those of the caller are gone
  // by then.
  struct RefTask {
    RefKind kind;
    std::string file, path, field;
    // Points into one of `documents`.
    const json* value;
    // The object that holds the component; paths without a leading '/' start here.
    GameObject* base;
    Requirement req = Optional;
    Handle<GameObject>* object = nullptr;
    std::vector<Handle<GameObject>>* objects = nullptr;
    HandleBase* component = nullptr;
    ComponentRefList components{};
    const ComponentType* type = nullptr;
    SceneEvent* event = nullptr;
  };

  SceneLoader& loader;
  Scene& scene;
  const ComponentRegistry& registry;
  std::vector<LoadError>& errors;
  // Held by pointer so that a growing vector does not move a document that tasks, or an including
  // file still being built, point into.
  std::vector<std::unique_ptr<json>> documents;  // kept alive until the references are resolved
  std::vector<RefTask> tasks;
  std::vector<GameObject*> built_roots;         // detached, in file order
  // The files being built now, outermost first. A name leaves when its file is done, so two files
  // may include the same third one, and its objects are then built twice; only a file that reaches
  // itself is a cycle.
  std::vector<std::string> include_stack;
  // Keeps resolve_path() from looking in the live scene.
  bool is_template = false;

  void error(const std::string& file, const std::string& path, std::string message) {
    errors.push_back({file, path, std::move(message)});
  }

  // The result lives as long as the context. On nullptr the error has already been recorded.
  // `use_text` is a flag of its own so that an empty text given by the caller is parsed, and
  // reported, rather than taken for "read the file".
  const json* read_document(const std::string& file, std::string_view text_given, bool use_text) {
    std::string text;
    if (use_text) {
      text = std::string(text_given);
    } else {
      const std::filesystem::path rel(file);
      if (!safe_relative(rel)) {
        error(file, "", "file path leaves the assets folder");
        return nullptr;
      }
      // Binary mode hands the parser the bytes as they are on disk, without newline translation.
      std::ifstream in(loader.assets_dir() / rel, std::ios::binary);
      if (!in) {
        error(file, "", "cannot read file");
        return nullptr;
      }
      std::ostringstream ss;
      ss << in.rdbuf();
      text = ss.str();
    }
    // parse() throws on bad input. The exception stops here and becomes a load error, and nothing
    // is added to `documents`.
    try {
      documents.push_back(std::make_unique<json>(json::parse(text)));
    } catch (const json::exception& e) {
      error(file, "", std::string("not valid JSON: ") + e.what());
      return nullptr;
    }
    return documents.back().get();
  }

  // ---- building -------------------------------------------------------------------------------

  void build_scene_file(const std::string& file, const json& doc) {
    if (!doc.is_object()) {
      error(file, "", "a scene file holds an object with \"include\" and \"objects\"");
      return;
    }
    // An unknown key is reported but building goes on, so one load can show many mistakes at once.
    for (auto& [key, v] : doc.items())
      if (key != "include" && key != "objects") error(file, child_path("", key), "unknown key \"" + key + "\"");
    // Includes come before the file's own objects, whatever the order of the keys. Their roots
    // therefore stand first in built_roots, are searched first and are attached first.
    if (auto it = doc.find("include"); it != doc.end()) {
      if (!it->is_array()) {
        error(file, "/include", "expected an array of file names");
      } else {
        for (size_t i = 0; i < it->size(); ++i) {
          const json& inc = (*it)[i];
          const std::string ipath = child_path("/include", i);
          if (!inc.is_string()) {
            error(file, ipath, "expected a file name");
            continue;
          }
          // Relative to the folder of the including file: "../ui/hud.json" in "scenes/main.json"
          // becomes "ui/hud.json". Normalising before the check below lets such a path through
          // while it stays under the assets folder.
          const std::filesystem::path target =
              (std::filesystem::path(file).parent_path() / inc.get<std::string>()).lexically_normal();
          // Written with '/' on every platform; this form is compared in include_stack and shown
          // in messages.
          const std::string tname = target.generic_string();
          if (!safe_relative(target)) {
            error(file, ipath, "included file leaves the assets folder: " + inc.get<std::string>());
            continue;
          }
          if (std::find(include_stack.begin(), include_stack.end(), tname) != include_stack.end()) {
            error(file, ipath, "include cycle: " + tname);
            continue;
          }
          const json* idoc = read_document(tname, {}, false);
          if (!idoc) continue;
          // Pushed before the nested build so that the included file, and whatever it includes,
          // can see it; popped right after so that the next entry starts from this file's own
          // chain.
          include_stack.push_back(tname);
          build_scene_file(tname, *idoc);
          include_stack.pop_back();
        }
      }
    }
    if (auto it = doc.find("objects"); it != doc.end()) {
      if (!it->is_array()) {
        error(file, "/objects", "expected an array of objects");
        return;
      }
      for (size_t i = 0; i < it->size(); ++i)
        if (GameObject* o = build_object(file, child_path("/objects", i), (*it)[i], nullptr)) built_roots.push_back(o);
    }
  }

  // Applies just the keys the file sets. For an object copied from a template the rest keeps the
  // template's values, so these keys act as overrides.
  void apply_transform(const std::string& file, const std::string& path, const json& o, GameObject& obj) {
    if (auto it = o.find("name"); it != o.end()) {
      if (it->is_string()) obj.set_name(it->get<std::string>());
      else error(file, child_path(path, "name"), "expected a string");
    }
    if (auto it = o.find("tag"); it != o.end()) {
      if (it->is_string()) obj.set_tag(it->get<std::string>());
      else error(file, child_path(path, "tag"), "expected a string");
    }
    if (auto it = o.find("active"); it != o.end()) {
      if (it->is_boolean()) obj.set_active(it->get<bool>());
      else error(file, child_path(path, "active"), "expected true or false");
    }
    // Starts from the current position, so [x, y] keeps z: a template at z = 5 given [1, 2] ends
    // at (1, 2, 5).
    if (auto it = o.find("position"); it != o.end()) {
      Vec3 p = obj.local_position();
      float v[3] = {p.x, p.y, p.z};
      if (read_vec(*it, v, 2, 3)) obj.set_local_position({v[0], v[1], v[2]});
      else error(file, child_path(path, "position"), "expected [x, y] or [x, y, z]");
    }
    if (auto it = o.find("rotation"); it != o.end()) {
      float r = 0;
      if (read_float(*it, r)) obj.set_local_rotation(r);
      else error(file, child_path(path, "rotation"), "expected a number of degrees");
    }
    // Same rule as position: with two numbers the z scale stays as it was.
    if (auto it = o.find("scale"); it != o.end()) {
      Vec3 s = obj.local_scale();
      float v[3] = {s.x, s.y, s.z};
      if (read_vec(*it, v, 2, 3)) obj.set_local_scale({v[0], v[1], v[2]});
      else error(file, child_path(path, "scale"), "expected [x, y] or [x, y, z]");
    }
    if (auto it = o.find("rect"); it != o.end()) {
      const std::string rpath = child_path(path, "rect");
      if (!it->is_object()) {
        error(file, rpath, "expected an object");
        return;
      }
      UiRect& r = obj.rect();
      // Maps JSON keys to the fields of the object's own rect, which are written in place. A pair
      // is read into `xy` first, so a bad one leaves its field unchanged.
      const std::pair<const char*, Vec2*> parts[] = {{"anchorMin", &r.anchor_min}, {"anchorMax", &r.anchor_max},
                                                     {"pivot", &r.pivot},          {"pos", &r.anchored_position},
                                                     {"size", &r.size}};
      for (auto& [key, v] : it->items()) {
        Vec2* target = nullptr;
        for (auto& [name, field] : parts)
          if (key == name) target = field;
        if (!target) {
          error(file, child_path(rpath, key), "unknown key \"" + key + "\"");
          continue;
        }
        float xy[2];
        if (read_vec(v, xy, 2, 2)) *target = {xy[0], xy[1]};
        else error(file, child_path(rpath, key), "expected [x, y]");
      }
    }
  }

  // Builds an object and, by recursion, its children, all outside the live scene. nullptr means
  // that the object was refused, its error is recorded and its subtree was not looked at. Other
  // mistakes are recorded while the object is still returned, since the error list alone decides
  // whether the load fails.
  GameObject* build_object(const std::string& file, const std::string& path, const json& o, GameObject* parent) {
    if (!o.is_object()) {
      error(file, path, "expected an object");
      return nullptr;
    }
    static const std::set<std::string, std::less<>> keys = {"name",  "tag",        "active",   "position", "rotation",
                                                            "scale", "rect",       "components", "children", "template"};
    for (auto& [key, v] : o.items())
      if (!keys.count(key)) error(file, child_path(path, key), "unknown key \"" + key + "\"");

    GameObject* obj = nullptr;
    if (auto it = o.find("template"); it != o.end()) {
      const std::string tpath = child_path(path, "template");
      if (o.contains("components") || o.contains("children")) {
        error(file, path, "an object made from a template takes no components or children");
        return nullptr;
      }
      if (!it->is_string()) {
        error(file, tpath, "expected a template file name");
        return nullptr;
      }
      // Loads the template, or finds it in the store if it was loaded before. On failure the
      // errors are already in this context.
      GameObject* tmpl = template_by_file(file, tpath, it->get<std::string>());
      if (!tmpl) return nullptr;
      // instantiate() without a parent would make a live root and run hooks before the references
      // are bound. A detached holder as parent keeps the copy detached.
      GameObject* holder = parent;
      if (!holder) holder = &scene.create_detached("(template holder)");
      obj = &scene.instantiate(*tmpl, holder);
      if (!parent) {
        // A root of the file: leave the holder behind.
        obj->set_parent(nullptr, false);
        // Comes after the copy has left the holder, since destroying an object takes its children
        // along.
        scene.destroy(*holder);
      }
    } else {
      std::string name = "GameObject";
      // A child is created in its parent's place, so it is detached like the root above it. The
      // name stands until apply_transform() finds a "name" key.
      obj = parent ? &scene.create_object(name, parent) : &scene.create_detached(name);
    }
    apply_transform(file, path, o, *obj);
    // Components and children were refused above for such an object, so nothing is left to build.
    if (o.contains("template")) return obj;

    if (auto it = o.find("components"); it != o.end()) {
      const std::string cpath = child_path(path, "components");
      if (!it->is_array()) {
        error(file, cpath, "expected an array of components");
      } else {
        for (size_t i = 0; i < it->size(); ++i) build_component(file, child_path(cpath, i), (*it)[i], *obj);
      }
    }
    if (auto it = o.find("children"); it != o.end()) {
      const std::string chpath = child_path(path, "children");
      if (!it->is_array()) {
        error(file, chpath, "expected an array of objects");
      } else {
        // The result is not needed: a child is already linked to `obj` when it is created, and a
        // refused one has left its error.
        for (size_t i = 0; i < it->size(); ++i) build_object(file, child_path(chpath, i), (*it)[i], obj);
      }
    }
    return obj;
  }

  // Defined after FieldWriter, which it uses and which itself needs this struct complete.
  void build_component(const std::string& file, const std::string& path, const json& c, GameObject& obj);

  // ---- references -----------------------------------------------------------------------------

  GameObject* template_by_file(const std::string& file, const std::string& path, const std::string& name);

  // Without a leading '/', the path starts at `base`; with one, its first name picks a root. An
  // empty path finds nothing. No error is recorded here, that is left to object_at().
  GameObject* resolve_path(const std::string& text, GameObject* base) const {
    if (text.empty()) return nullptr;
    if (text.front() != '/') return base ? base->find(text) : nullptr;
    // "/Canvas/Panel/Ok" splits into first "Canvas" and tail "Panel/Ok". "/Canvas" has no second
    // slash and means the root itself, while "/Canvas/" has an empty tail and finds nothing.
    std::string_view rest = std::string_view(text).substr(1);
    const size_t slash = rest.find('/');
    const std::string_view first = rest.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    auto pick = [&](GameObject* root) -> GameObject* {
      if (root->name() != first) return nullptr;
      if (slash == std::string_view::npos) return root;
      if (tail.empty()) return nullptr;
      return root->find(tail);
    };
    // Roots built by this load win over live ones of the same name. A root with the right name but
    // without the rest of the path does not end the search, so the next one of that name is tried.
    for (GameObject* r : built_roots)
      if (GameObject* found = pick(r)) return found;
    // A path in a template must lead to something inside the template itself.
    if (is_template) return nullptr;
    // The roots of this load are still detached, so this loop sees just what was live before.
    for (size_t i = 0; i < scene.root_count(); ++i)
      if (GameObject* found = pick(scene.root(i))) return found;
    return nullptr;
  }

  // `path` is the place in the JSON to blame, which for a list element is longer than t.path. Each
  // nullptr comes with a recorded error, so callers add none of their own.
  GameObject* object_at(const RefTask& t, const json& v, const std::string& path) {
    if (!v.is_string()) {
      error(t.file, path, std::string("expected an object path, found ") + json_kind(v));
      return nullptr;
    }
    GameObject* o = resolve_path(v.get<std::string>(), t.base);
    if (!o) error(t.file, path, "no object at path \"" + v.get<std::string>() + "\"");
    return o;
  }

  // When several components of the object match the type, the first in component order is bound.
  Component* component_at(const RefTask& t, const json& v, const std::string& path) {
    GameObject* o = object_at(t, v, path);
    if (!o) return nullptr;
    for (size_t i = 0; i < o->component_count(); ++i)
      if (t.type->matches(*o->component(i))) return o->component(i);
    error(t.file, path, "no " + registry.name_of(t.type->type) + " on \"" + v.get<std::string>() + "\"");
    return nullptr;
  }

  // Fills the target of one task. If the lookup fails the target is left as it is.
  void resolve(const RefTask& t) {
    const json& v = *t.value;
    switch (t.kind) {
      case RefKind::Object:
        if (GameObject* o = object_at(t, v, t.path)) *t.object = o;
        break;
      case RefKind::Objects:
        // The vector got v.size() empty handles when the task was queued. A null or failed entry
        // leaves its slot empty, so the indices still match the file.
        for (size_t i = 0; i < v.size(); ++i) {
          if (v[i].is_null()) continue;
          // A list may name templates by their file, as a single template reference does.
          const bool file = v[i].is_string() && v[i].get_ref<const std::string&>().ends_with(".json");
          GameObject* o = file ? template_by_file(t.file, child_path(t.path, i), v[i].get<std::string>())
                               : object_at(t, v[i], child_path(t.path, i));
          if (o) (*t.objects)[i] = o;
        }
        break;
      case RefKind::Component:
        // The handle gets the component to track and, next to it, the pointer cast to the type the
        // field declares, because the two addresses can differ.
        if (Component* c = component_at(t, v, t.path)) t.component->set_tracked(c, t.type->cast(*c));
        break;
      case RefKind::Components:
        // The vector's element type is not known here, so slots are reached through the functions
        // carried by `components`.
        for (size_t i = 0; i < v.size(); ++i) {
          if (v[i].is_null()) continue;
          if (Component* c = component_at(t, v[i], child_path(t.path, i)))
            t.components.at(t.components.vec, i).set_tracked(c, t.type->cast(*c));
        }
        break;
      case RefKind::Template: {
        const std::string& name = v.get_ref<const std::string&>();
        // The ".json" ending decides: "ui/row.json" is a template file, while "Row" or "/Menu/Row"
        // is an object path. reference() has already made sure that the value is a string.
        GameObject* o = name.ends_with(".json") ? template_by_file(t.file, t.path, name) : object_at(t, v, t.path);
        if (o) *t.object = o;
        break;
      }
      case RefKind::Event: resolve_event(t); break;
    }
  }

  // Rebuilds the event's persistent calls from the list. A bad entry is reported and skipped so
  // that the ones after it are still checked. FieldWriter::event() has already made sure that each
  // entry is an object.
  void resolve_event(const RefTask& t) {
    const json& list = *t.value;
    // The file's list replaces calls that were there before, so an empty array leaves the event
    // with none.
    t.event->calls().clear();
    for (size_t i = 0; i < list.size(); ++i) {
      const json& call = list[i];
      const std::string cpath = child_path(t.path, i);
      // An unknown key does not end the checks at once: the target is still looked up, so both
      // mistakes are reported together.
      bool bad = false;
      for (auto& [key, v] : call.items())
        if (key != "target" && key != "call" && key != "component" && key != "arg" && key != "dynamic") {
          error(t.file, child_path(cpath, key), "unknown key \"" + key + "\"");
          bad = true;
        }
      auto target_it = call.find("target");
      auto call_it = call.find("call");
      if (target_it == call.end() || !target_it->is_string()) {
        error(t.file, child_path(cpath, "target"), "expected the target object's path");
        continue;
      }
      if (call_it == call.end() || !call_it->is_string()) {
        error(t.file, child_path(cpath, "call"), "expected a handler name");
        continue;
      }
      GameObject* target = object_at(t, *target_it, child_path(cpath, "target"));
      if (!target || bad) continue;
      const std::string handler = call_it->get<std::string>();
      // Narrows the search to one component type, for an object where two components have a
      // handler of the same name. Left empty, each component is considered.
      std::string only_type;
      if (auto it = call.find("component"); it != call.end()) {
        if (!it->is_string() || !registry.find(it->get<std::string>())) {
          error(t.file, child_path(cpath, "component"), "expected a registered component type");
          continue;
        }
        only_type = it->get<std::string>();
      }
      Component* owner = nullptr;
      HandlerFinder finder(handler);
      // Components are asked in order and the search ends at the first that declares the handler,
      // so `finder` holds the function and argument kind of `owner`.
      for (size_t k = 0; k < target->component_count() && !finder.found; ++k) {
        Component* c = target->component(k);
        if (!only_type.empty() && registry.name_of(*c) != only_type) continue;
        c->describe(finder);
        if (finder.found) owner = c;
      }
      if (!owner) {
        error(t.file, child_path(cpath, "call"),
              "unknown handler \"" + handler + "\" on \"" + target_it->get<std::string>() + "\"");
        continue;
      }
      PersistentCall pc;
      pc.target_path = target_it->get<std::string>();
      pc.handler = handler;
      pc.target = owner;
      pc.fn = finder.fn;
      pc.kind = finder.kind;
      const std::string apath = child_path(cpath, "arg");
      auto arg_it = call.find("arg");
      // Read before the argument is judged, because it decides whether "arg" is allowed at all.
      if (auto it = call.find("dynamic"); it != call.end()) {
        if (!it->is_boolean()) {
          error(t.file, child_path(cpath, "dynamic"), "expected true or false");
          continue;
        }
        pc.dynamic = it->get<bool>();
      }
      if (pc.dynamic) {
        if (arg_it != call.end()) {
          error(t.file, apath, "a dynamic call takes no fixed argument");
          continue;
        }
        // The handler must take just the kind of value the event passes: a Bool event fits a Bool
        // handler but not an Int one. An event that passes nothing cannot be bound dynamically.
        if (t.event->dynamic_kind() == HandlerArg::Kind::None || t.event->dynamic_kind() != pc.kind) {
          error(t.file, child_path(cpath, "dynamic"),
                std::string("this event passes ") + kind_name(t.event->dynamic_kind()) + " but \"" + handler +
                    "\" takes " + kind_name(pc.kind));
          continue;
        }
        t.event->add_call(std::move(pc));
        continue;
      }
      if (pc.kind == HandlerArg::Kind::None) {
        if (arg_it != call.end()) {
          error(t.file, apath, "\"" + handler + "\" takes no argument");
          continue;
        }
        t.event->add_call(std::move(pc));
        continue;
      }
      if (arg_it == call.end()) {
        error(t.file, apath, "\"" + handler + "\" takes " + kind_name(pc.kind) + " argument");
        continue;
      }
      const json& a = *arg_it;
      bool ok = true;
      // The kind tells which member of `fixed` counts; the switch fills that one.
      pc.fixed.kind = pc.kind;
      switch (pc.kind) {
        case HandlerArg::Kind::Int: ok = read_int(a, pc.fixed.i); break;
        // An integer such as 2 is fine for a float handler, while read_int() above refuses 2.5.
        case HandlerArg::Kind::Float: ok = read_float(a, pc.fixed.f); break;
        case HandlerArg::Kind::Bool:
          ok = a.is_boolean();
          if (ok) pc.fixed.b = a.get<bool>();
          break;
        case HandlerArg::Kind::String:
          ok = a.is_string();
          if (ok) pc.fixed.s = a.get<std::string>();
          break;
        case HandlerArg::Kind::Object:
          // `fixed.object` stays empty but its kind is still Object, so the handler is called with
          // no object.
          if (a.is_null()) break;  // an object handler called with none
          if (!a.is_string()) {
            ok = false;
            break;
          }
          // object_at() has reported a path that leads nowhere, so that case skips the entry
          // without adding the message below.
          if (GameObject* o = object_at(t, a, apath)) pc.fixed.object = o;
          else continue;
          break;
        case HandlerArg::Kind::None: break;
      }
      if (!ok) {
        error(t.file, apath,
              std::string("\"") + handler + "\" takes " + kind_name(pc.kind) + ", found " + json_kind(a));
        continue;
      }
      t.event->add_call(std::move(pc));
    }
  }

  void resolve_all() {
    // Index loop: resolving a template may add tasks of its own context only, never here.
    for (size_t i = 0; i < tasks.size(); ++i) resolve(tasks[i]);
  }

  // The roots are still detached here. Their memory is freed when the scene finishes its frame,
  // and clearing the list drops the pointers before that.
  void discard() {
    for (GameObject* r : built_roots) scene.destroy(*r);
    built_roots.clear();
  }
};

// Writes a component's values from its JSON object and queues its references.
class FieldWriter final : public Fields {
 public:
  // Lives for one describe() call in build_component(): it keeps references to the caller's
  // strings and JSON object and must not outlast them. Tasks take copies of the strings.
  FieldWriter(SceneLoadContext& ctx, const std::string& file, const std::string& path, const json& obj,
              GameObject& base, std::string type_name)
      : ctx_(ctx), file_(file), path_(path), obj_(obj), base_(base), type_(std::move(type_name)) {}

  // The names describe() asked for, whether the file sets them or not. build_component() compares
  // the JSON keys with it to find unknown fields.
  std::set<std::string, std::less<>> seen;

  // Like the other plain values below, it keeps the component's default when the file does not set
  // it or sets it wrongly.
  void integer(std::string_view name, int& value) override {
    plain(name, "an integer", [&](const json& v) { return read_int(v, value); });
  }
  void number(std::string_view name, float& value) override {
    plain(name, "a number", [&](const json& v) { return read_float(v, value); });
  }
  void boolean(std::string_view name, bool& value) override {
    plain(name, "true or false", [&](const json& v) {
      if (!v.is_boolean()) return false;
      value = v.get<bool>();
      return true;
    });
  }
  void string(std::string_view name, std::string& value) override {
    plain(name, "a string", [&](const json& v) {
      if (!v.is_string()) return false;
      value = v.get<std::string>();
      return true;
    });
  }
  void color(std::string_view name, Color& value) override {
    plain(name, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])",
          [&](const json& v) { return read_color(v, value); });
  }
  void vec2(std::string_view name, Vec2& value) override {
    plain(name, "[x, y]", [&](const json& v) {
      float xy[2];
      if (!read_vec(v, xy, 2, 2)) return false;
      value = {xy[0], xy[1]};
      return true;
    });
  }
  void vec3(std::string_view name, Vec3& value) override {
    plain(name, "[x, y] or [x, y, z]", [&](const json& v) {
      // A missing z becomes 0 here, whatever the field held before; an object's position and scale
      // keep theirs instead.
      float xyz[3] = {0, 0, 0};
      if (!read_vec(v, xyz, 2, 3)) return false;
      value = {xyz[0], xyz[1], xyz[2]};
      return true;
    });
  }
  void integers(std::string_view name, std::vector<int>& values) override {
    plain(name, "an array of integers", [&](const json& v) {
      if (!v.is_array()) return false;
      // Collected aside and moved in at the end, so that one bad element leaves the whole old list
      // in place.
      std::vector<int> out(v.size());
      for (size_t i = 0; i < v.size(); ++i)
        if (!read_int(v[i], out[i])) return false;
      values = std::move(out);
      return true;
    });
  }
  void numbers(std::string_view name, std::vector<float>& values) override {
    plain(name, "an array of numbers", [&](const json& v) {
      if (!v.is_array()) return false;
      std::vector<float> out(v.size());
      for (size_t i = 0; i < v.size(); ++i)
        if (!read_float(v[i], out[i])) return false;
      values = std::move(out);
      return true;
    });
  }
  void strings(std::string_view name, std::vector<std::string>& values) override {
    plain(name, "an array of strings", [&](const json& v) {
      if (!v.is_array()) return false;
      std::vector<std::string> out;
      for (auto& s : v) {
        if (!s.is_string()) return false;
        out.push_back(s.get<std::string>());
      }
      values = std::move(out);
      return true;
    });
  }
  // null counts as not set. A default path set by the component satisfies a required asset, so the
  // error appears when neither gives one. An empty string in the file is refused as a bad path.
  // Whether the asset exists is not looked at.
  void asset(std::string_view name, std::string& path, Requirement req) override {
    const json* v = take(name);
    if (!v || v->is_null()) {
      if (req == Required && path.empty()) missing(name, "asset");
      return;
    }
    if (!v->is_string() || !safe_relative(std::filesystem::path(v->get<std::string>()))) {
      ctx_.error(file_, child_path(path_, name), "expected an asset path under the assets folder");
      return;
    }
    path = v->get<std::string>();
  }

  void object_ref(std::string_view name, Handle<GameObject>& ref, Requirement req) override {
    if (const json* v = reference(name, req, "reference")) {
      auto t = task(SceneLoadContext::RefKind::Object, name, *v, req);
      // The field's address is kept until resolve_all(), so the component must not be moved or
      // freed before then.
      t.object = &ref;
      ctx_.tasks.push_back(std::move(t));
    }
  }
  void object_refs(std::string_view name, std::vector<Handle<GameObject>>& refs) override {
    if (const json* v = list(name)) {
      // Sized now, with empty handles, because the second pass writes by index and does not
      // resize.
      refs.assign(v->size(), {});
      auto t = task(SceneLoadContext::RefKind::Objects, name, *v, Optional);
      t.objects = &refs;
      ctx_.tasks.push_back(std::move(t));
    }
  }
  void component_ref(std::string_view name, HandleBase& ref, const ComponentType& type, Requirement req) override {
    if (const json* v = reference(name, req, "reference")) {
      auto t = task(SceneLoadContext::RefKind::Component, name, *v, req);
      t.component = &ref;
      t.type = &type;
      ctx_.tasks.push_back(std::move(t));
    }
  }
  void component_refs(std::string_view name, const ComponentRefList& refs, const ComponentType& type) override {
    if (const json* v = list(name)) {
      // Shrinking to 0 first drops handles the component set by default; a plain resize to the new
      // length would keep them in the leading slots.
      refs.resize(refs.vec, 0);
      refs.resize(refs.vec, v->size());
      auto t = task(SceneLoadContext::RefKind::Components, name, *v, Optional);
      t.components = refs;
      t.type = &type;
      ctx_.tasks.push_back(std::move(t));
    }
  }
  void template_ref(std::string_view name, Handle<GameObject>& ref, Requirement req) override {
    if (const json* v = reference(name, req, "template")) {
      auto t = task(SceneLoadContext::RefKind::Template, name, *v, req);
      t.object = &ref;
      ctx_.tasks.push_back(std::move(t));
    }
  }
  void event(std::string_view name, SceneEvent& e) override {
    const json* v = take(name);
    if (!v || v->is_null()) return;
    if (!v->is_array()) {
      ctx_.error(file_, child_path(path_, name), "expected an array of calls");
      return;
    }
    // One entry that is not an object rejects the whole list, so no task is queued and the event
    // keeps the calls it had.
    for (size_t i = 0; i < v->size(); ++i)
      if (!(*v)[i].is_object()) {
        ctx_.error(file_, child_path(child_path(path_, name), i), "expected a call object");
        return;
      }
    auto t = task(SceneLoadContext::RefKind::Event, name, *v, Optional);
    t.event = &e;
    ctx_.tasks.push_back(std::move(t));
  }

 private:
  // The field's JSON value, or nullptr when the file does not set it; notes the name as known.
  const json* take(std::string_view name) {
    // Noted before the lookup, so a field the file leaves out still counts as known.
    seen.emplace(name);
    auto it = obj_.find(name);
    return it == obj_.end() ? nullptr : &*it;
  }
  template <class Read>
  void plain(std::string_view name, const char* expected, Read read) {
    // Here null is not the same as absent: it fails the read and is reported as a wrong type,
    // while references, lists, assets and events take it as not set.
    const json* v = take(name);
    if (!v) return;
    if (!read(*v))
      ctx_.error(file_, child_path(path_, name),
                 std::string("wrong type for field \"") + std::string(name) + "\": expected " + expected +
                     ", found " + json_kind(*v));
  }
  void missing(std::string_view name, const char* what) {
    ctx_.error(file_, child_path(path_, name),
               "missing required " + std::string(what) + " \"" + std::string(name) + "\" of " + type_);
  }
  // Returns a string value ready to be queued, or nullptr when there is nothing to bind. An absent
  // or null value is an error for a required field alone.
  const json* reference(std::string_view name, Requirement req, const char* what) {
    const json* v = take(name);
    if (!v || v->is_null()) {
      if (req == Required) missing(name, what);
      return nullptr;
    }
    if (!v->is_string()) {
      ctx_.error(file_, child_path(path_, name),
                 std::string("wrong type for field \"") + std::string(name) + "\": expected a path, found " +
                     json_kind(*v));
      return nullptr;
    }
    return v;
  }
  // Accepts an array of strings and nulls; a null marks a slot that stays empty. An empty array is
  // returned too, and so empties the field.
  const json* list(std::string_view name) {
    const json* v = take(name);
    if (!v || v->is_null()) return nullptr;
    bool ok = v->is_array();
    if (ok)
      for (auto& e : *v) ok = ok && (e.is_string() || e.is_null());
    if (!ok) {
      ctx_.error(file_, child_path(path_, name),
                 std::string("wrong type for field \"") + std::string(name) + "\": expected an array of paths");
      return nullptr;
    }
    return v;
  }
  SceneLoadContext::RefTask task(SceneLoadContext::RefKind kind, std::string_view name, const json& v,
                                 Requirement req) {
    SceneLoadContext::RefTask t{kind, file_, child_path(path_, name), std::string(name), &v, &base_, req};
    return t;
  }

  SceneLoadContext& ctx_;
  const std::string& file_;
  const std::string& path_;
  const json& obj_;
  GameObject& base_;
  std::string type_;
};

}  // namespace

// Makes one component and fills it by letting it describe itself to a FieldWriter.
void SceneLoadContext::build_component(const std::string& file, const std::string& path, const json& c, GameObject& obj) {
  if (!c.is_object()) {
    error(file, path, "expected a component object");
    return;
  }
  auto type_it = c.find("type");
  if (type_it == c.end() || !type_it->is_string()) {
    error(file, child_path(path, "type"), "expected the component's type name");
    return;
  }
  const std::string type = type_it->get<std::string>();
  const ComponentRegistry::Entry* entry = registry.find(type);
  if (!entry) {
    // With this option the component is left out without an error, and the rest of the object
    // still loads. A reference to it elsewhere fails when it is resolved.
    if (loader.skip_unknown_components) return;
    error(file, child_path(path, "type"), "unknown component type \"" + type + "\"");
    return;
  }
  std::unique_ptr<Component> made = entry->make();
  if (!made) {
    error(file, child_path(path, "type"), "component type \"" + type + "\" made nothing");
    return;
  }
  // The object takes ownership before the fields are written, so the addresses queued by the
  // writer are those of the component in its final home.
  Component& comp = obj.add_component(std::move(made));  // detached: no hooks yet
  if (auto it = c.find("enabled"); it != c.end()) {
    if (it->is_boolean()) comp.set_enabled(it->get<bool>());
    else error(file, child_path(path, "enabled"), "expected true or false");
  }
  FieldWriter writer(*this, file, path, c, obj, type);
  // Plain values are set during this call; references are checked for their JSON type and queued.
  comp.describe(writer);
  // Must follow describe(), which fills `seen`. A misspelt "sped" for "speed" is caught here
  // instead of quietly leaving the default.
  for (auto& [key, v] : c.items()) {
    if (key == "type" || key == "enabled" || writer.seen.count(key)) continue;
    error(file, child_path(path, key), "unknown field \"" + key + "\" for " + type);
  }
}

namespace {

// Shared by both scene entry points. Templates loaded on the way stay in the store even if the
// scene itself fails, so a second try finds them there.
LoadResult run_scene_load(SceneLoader& loader, const std::string& file, std::string_view text, bool use_text) {
  LoadResult result;
  SceneLoadContext ctx(loader, result.errors);
  const json* doc = ctx.read_document(file, text, use_text);
  if (!doc) return result;
  // The outermost file is on the stack too, so an include that leads back to it is a cycle.
  ctx.include_stack.push_back(file);
  ctx.build_scene_file(file, *doc);
  ctx.resolve_all();
  if (!result.errors.empty()) {
    ctx.discard();
    return result;
  }
  // Attaching runs hooks, so it waits until all references are bound. Roots go in one by one in
  // file order: hooks of the first run before the second is live.
  for (GameObject* r : ctx.built_roots) {
    loader.scene().attach(*r);
    result.roots.push_back(r);
  }
  return result;
}

}  // namespace

// Records an error at the place that names the template, then adds the template's own errors,
// which carry its file name. The reader sees both who asked and what went wrong.
GameObject* SceneLoadContext::template_by_file(const std::string& file, const std::string& path, const std::string& name) {
  LoadResult r = loader.load_template(name);
  if (!r.ok()) {
    error(file, path, "template \"" + name + "\" did not load");
    for (auto& e : r.errors) errors.push_back(e);
    return nullptr;
  }
  return r.roots.empty() ? nullptr : r.roots.front();
}

LoadResult SceneLoader::load_scene(std::string_view file) { return run_scene_load(*this, std::string(file), {}, false); }

// `file` is not read here: it names the text in messages, and its folder is where includes start.
LoadResult SceneLoader::load_scene_text(std::string_view file, std::string_view json_text) {
  return run_scene_load(*this, std::string(file), json_text, true);
}

LoadResult SceneLoader::load_template(std::string_view file_view) {
  LoadResult result;
  // "ui/./row.json" and "ui/row.json" become one key, so they share one stored template.
  const std::string file = std::filesystem::path(file_view).lexically_normal().generic_string();
  // A stored template is returned as it is; the file is not read again.
  if (GameObject* stored = scene_.find_template(file)) {
    result.roots.push_back(stored);
    return result;
  }
  // Catches a template that reaches itself, directly or through others. The set belongs to the
  // loader because each nested load has its own context.
  if (loading_templates_.count(file)) {
    result.errors.push_back({file, "", "template refers to itself"});
    return result;
  }
  loading_templates_.insert(file);
  SceneLoadContext ctx(*this, result.errors);
  ctx.is_template = true;
  // A template file is a single object, not a scene with "include" and "objects", so its JSON
  // paths start at the document itself.
  if (const json* doc = ctx.read_document(file, {}, false)) {
    if (GameObject* root = ctx.build_object(file, "", *doc, nullptr)) ctx.built_roots.push_back(root);
    ctx.resolve_all();
  }
  // Removed after the references are resolved, since those may load templates too, and on failure
  // as well, so that a later call can try again.
  loading_templates_.erase(file);
  if (!result.errors.empty()) {
    ctx.discard();
    return result;
  }
  if (ctx.built_roots.empty()) return result;
  GameObject* root = ctx.built_roots.front();
  // Moves the detached root into the store under the normalised path; the pointer returned to the
  // caller is that of the stored object.
  scene_.store_template(*root, file);
  result.roots.push_back(root);
  return result;
}

// ---- the checker -------------------------------------------------------------------------------

namespace {

// Reads a component's fields through describe() and reports the required ones that are empty. A
// handle whose target was destroyed reads as none, so it is reported as well. Lists and events
// carry no requirement and are passed over.
class UnboundFinder final : public Fields {
 public:
  UnboundFinder(std::vector<UnboundReference>& out, std::string object_path, std::string component)
      : out_(out), object_(std::move(object_path)), component_(std::move(component)) {}
  void object_ref(std::string_view name, Handle<GameObject>& ref, Requirement req) override {
    if (req == Required && !ref) report(name);
  }
  void component_ref(std::string_view name, HandleBase& ref, const ComponentType&, Requirement req) override {
    // The handle's type is not known here, so the tracked object is tested instead of the typed
    // pointer.
    if (req == Required && !ref.tracked()) report(name);
  }
  void template_ref(std::string_view name, Handle<GameObject>& ref, Requirement req) override {
    if (req == Required && !ref) report(name);
  }
  void asset(std::string_view name, std::string& path, Requirement req) override {
    if (req == Required && path.empty()) report(name);
  }

 private:
  void report(std::string_view field) { out_.push_back({object_, component_, std::string(field)}); }
  std::vector<UnboundReference>& out_;
  std::string object_, component_;
};

// Reports an object's own components first, then goes down into its children in order. Activity is
// not looked at, so inactive objects are checked too.
void check_object(const GameObject& o, const ComponentRegistry& registry, std::vector<UnboundReference>& out) {
  for (size_t i = 0; i < o.component_count(); ++i) {
    Component* c = o.component(i);
    UnboundFinder finder(out, o.path(), registry.name_of(*c));
    c->describe(finder);
  }
  for (size_t i = 0; i < o.child_count(); ++i) check_object(*o.child(i), registry, out);
}

}  // namespace

// Covers the live roots alone; templates and detached objects are not visited. An empty result
// means that no required field there is unbound.
std::vector<UnboundReference> find_unbound_references(const Scene& scene, const ComponentRegistry& registry) {
  std::vector<UnboundReference> out;
  for (size_t i = 0; i < scene.root_count(); ++i) check_object(*scene.root(i), registry, out);
  return out;
}

}  // namespace platform
