/*
 * Prepares a scene for sign-in tests in two steps that must run in order. load_signin_scenes first
 * adds the scene files whose root object is absent, then bind_signin_scenes looks objects up by
 * path and stores them in the managers' handles. Bound the other way round, lookups into files not
 * yet loaded would find nothing and leave null handles. Both steps keep what is already there, so
 * a main scene that has some of these objects or references keeps its own.
 */
#pragma once
// The sign-in screens, the world and the exit screen on top of the shipped scene, as the client
// runs them: loads scenes/login.json, scenes/world.json and scenes/exit.json when the main scene
// does not include them yet, and binds the references of GameManager and MenuManager to their
// objects that the main scene does not bind yet (the same paths the managers' scene file takes).

#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/menu_manager.h"

namespace signin_test {

inline std::string load_signin_scenes(platform::SceneLoader& loader) {
  std::string errors;
  const std::pair<const char*, const char*> files[] = {
      {"/LoginCanvas", "scenes/login.json"}, {"/Main Camera", "scenes/world.json"}, {"/ExitCanvas", "scenes/exit.json"}};
  for (const auto& [root, file] : files) {
    // One root object stands for its whole file: if it exists, the file is skipped, since loading
    // it again would duplicate its objects.
    if (loader.scene().find(root)) continue;
    platform::LoadResult r = loader.load_scene(file);
    // A failed file does not stop the loop, so the result gathers the errors of all files that
    // failed and stays empty when none did.
    if (!r.ok()) errors += r.error_text();
  }
  return errors;
}

namespace detail {
// Fills one handle unless it is already set. A path that finds nothing leaves it null without
// reporting an error.
template <class T>
void bind_ref(platform::Scene& scene, platform::Handle<T>& ref, std::string_view path) {
  if (ref) return;
  platform::GameObject* o = scene.find(path);
  // The handle's type picks the branch at compile time: a GameObject handle takes the object
  // itself, any other type takes that component of it.
  if constexpr (std::is_same_v<T, platform::GameObject>) ref = o;
  else ref = o ? o->get_component<T>() : nullptr;
}
inline void bind_list(platform::Scene& scene, std::vector<platform::Handle<platform::GameObject>>& refs,
                      std::initializer_list<std::string_view> paths) {
  // Only an empty list is filled, so existing entries are never mixed with new ones. A path not
  // found still adds an entry, which keeps later ones at their index.
  if (!refs.empty()) return;
  for (std::string_view p : paths) refs.emplace_back(scene.find(p));
}
}  // namespace detail

inline void bind_signin_scenes(platform::Scene& scene, GameManager& gm, MenuManager& mm) {
  using detail::bind_ref;
  const std::string login = "/LoginCanvas/GirisYapPanel/";
  const std::string reg = "/LoginCanvas/KayitOlPanel/";
  bind_ref(scene, mm.GirisYapVersionText, login + "GirisYapVersionText");
  bind_ref(scene, mm.GirisYapPanel, "/LoginCanvas/GirisYapPanel");
  bind_ref(scene, mm.KayitOlPanel, "/LoginCanvas/KayitOlPanel");
  bind_ref(scene, mm.SifremiUnuttumPanel, "/LoginCanvas/SifremiUnuttumPanel");
  bind_ref(scene, mm.GirisYapKullaniciAdiInputField, login + "GirisYapKullaniciAdiInputField");
  bind_ref(scene, mm.GirisYapSifreInputField, login + "GirisYapSifreInputField");
  bind_ref(scene, mm.BeniHatirla, login + "BeniHatirla");
  bind_ref(scene, mm.KayitOlKullaniciAdi, reg + "KayitOlKullaniciAdi");
  bind_ref(scene, mm.KayitOlSifre, reg + "KayitOlSifre");
  bind_ref(scene, mm.KayitOlEposta, reg + "KayitOlEposta");
  bind_ref(scene, mm.KayitOlKullaniciSozlesmesi, reg + "KayitOlKullaniciSozlesmesi");
  bind_ref(scene, mm.SifremiUnuttumEposta, "/LoginCanvas/SifremiUnuttumPanel/SifremiUnuttumEposta");
  bind_ref(scene, mm.OyundanCikmaEkran, "/ExitCanvas/OyundanCikmaEkran");
  bind_ref(scene, mm.OyundanCikmaSayacText, "/ExitCanvas/OyundanCikmaEkran/Pencere/OyundanCikmaSayacText");
  detail::bind_list(scene, mm.KordinatIzgaralari, {"/World/KordinatIzgarasiSutun", "/World/KordinatIzgarasiSatir"});

  bind_ref(scene, gm.Kamera, "/Main Camera");
  bind_ref(scene, gm.MainCamera, "/Main Camera");
  bind_ref(scene, gm.MiniMapCamera, "/MiniMapCamera");
  const std::string box = "/World/KameraLimitleri/KameraLimiti";
  // Sea maps use element HaritaId + 1: elements 0 and 1 stand in with map 1's box.
  if (gm.kameraLimitleri.empty()) {
    // This entry and the loop give boxes 1, 1, 2 ... 14; the insert below puts one more 1 in
    // front. The 16 elements then hold map 1 at index 2 and map 14 at index 15.
    gm.kameraLimitleri.emplace_back(scene.find(box + "1"));
    for (int i = 1; i <= 14; ++i) gm.kameraLimitleri.emplace_back(scene.find(box + std::to_string(i)));
    // The inserted value is an element of the same vector, which the standard library allows for a
    // single-element insert even when the storage grows.
    gm.kameraLimitleri.insert(gm.kameraLimitleri.begin(), gm.kameraLimitleri.front());
  }
  detail::bind_list(scene, gm.SHkameraLimitleri, {"/World/KameraLimitleri/KameraLimiti101",
                                                  "/World/KameraLimitleri/KameraLimiti102",
                                                  "/World/KameraLimitleri/KameraLimiti103"});
  detail::bind_list(scene, gm.TilsimKameraLimitleri, {"/World/KameraLimitleri/KameraLimiti201"});
  detail::bind_list(scene, gm.EtkinlikHaritalariKameraLimitleri,
                    {"/World/KameraLimitleri/KameraLimiti301", "/World/KameraLimitleri/KameraLimiti302"});
}

}  // namespace signin_test
