#pragma once
// A scene with a GameManager holding the services, a LanguagesManager and a canvas for labels. The
// languages come from a temporary assets folder the test writes into, or from the project's
// assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/game_manager.h"
#include "model/game_services.h"
#include "platform/loop/scene_fixture.h"
#include "platform/res/resources.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "tests/support/temp_folder.h"
#include "ui/languages_manager.h"

namespace lang_test {

namespace fs = std::filesystem;

class LangFixture : public ::testing::Test {
 protected:
  // With project_assets, languages are the shipped files; otherwise the test writes them.
  explicit LangFixture(bool project_assets = false) {
    fs::create_directories(tmp / "assets/Languages");
    prefs = std::make_unique<platform::PrefsStore>(tmp / "prefs.json");
    resources = std::make_unique<platform::Resources>(project_assets ? fs::path(NAVAL_ASSETS_DIR) : tmp / "assets");
    services.prefs = prefs.get();
    services.resources = resources.get();
    gm = &f.scene.create_object("Managers").add_component<GameManager>();
    gm->services = &services;
    lang = &f.scene.create_object("LanguagesManager").add_component<LanguagesManager>();
    canvas = &f.scene.create_object("Canvas");
    canvas->add_component<platform::Canvas>();
  }

  void write_language(const std::string& name, const std::string& xml) {
    std::ofstream(tmp / ("assets/Languages/" + name + ".xml"), std::ios::binary) << xml;
  }
  // <root> with one <text> per key/text pair.
  static std::string language_xml(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    for (const auto& [key, text] : entries) xml += std::string("  <text key=\"") + key + "\">" + text + "</text>\n";
    return xml + "</root>\n";
  }

  platform::Label& label(const std::string& name, const std::string& text = "scene text") {
    auto& l = f.scene.create_object(name, canvas).add_component<platform::Label>();
    l.set_text(text);
    return l;
  }
  platform::Dropdown& dropdown(const std::string& name, std::vector<std::string> options, int value = 0) {
    auto& d = f.scene.create_object(name, canvas).add_component<platform::Dropdown>();
    d.set_options(std::move(options));
    d.set_value_without_notify(value);
    return d;
  }

  test_support::TempFolder tmp{"lang-test"};
  std::unique_ptr<platform::PrefsStore> prefs;
  std::unique_ptr<platform::Resources> resources;
  GameServices services;
  platform::SceneFixture f;
  GameManager* gm = nullptr;
  LanguagesManager* lang = nullptr;
  platform::GameObject* canvas = nullptr;
};

// The same on the shipped English and Turkish files.
class ShippedLanguages : public LangFixture {
 protected:
  ShippedLanguages() : LangFixture(true) {}
};

}  // namespace lang_test
