// The shipped scene: scenes/main.json composed headless with every area registered, as the client
// program does, and every template of the assets folder.

#include <algorithm>
#include <filesystem>

#include "platform/device/console.h"
#include "platform/ui/label.h"
#include "tests/ui/shell/shell_fixture.h"

namespace shell_test {
namespace {

std::string unbound_text(const std::vector<platform::UnboundReference>& refs) {
  std::string out;
  for (const auto& r : refs) out += r.text() + "\n";
  return out;
}

TEST(ShippedScene, LoadsWithEveryRequiredReferenceBound) {
  ShellFixture f;
  ASSERT_TRUE(f.game->ok());
  const auto unbound = platform::find_unbound_references(f.ui.scene(), f.game->registry);
  EXPECT_TRUE(unbound.empty()) << unbound_text(unbound);
  EXPECT_EQ(GameManager::gm->services, &f.services);
}

TEST(ShippedScene, StartsTheMenuManagerBeforeEverythingThatReadsIt) {
  platform::ConsoleCapture console;
  bool menu_manager_before_first_frame = true;
  ShellFixture f([&](Game&) { menu_manager_before_first_frame = MenuManager::menuManager != nullptr; });
  // Set when it starts, not when it is created.
  EXPECT_FALSE(menu_manager_before_first_frame);
  ASSERT_NE(MenuManager::menuManager, nullptr);
  EXPECT_FALSE(console.contains_part("GameManager started before MenuManager"));
  EXPECT_EQ(GameManager::gm->FiloAdalariSahibiKisaAdlari.size(), 10u);
  EXPECT_FALSE(f.ui.text("/ShopCanvas/MagazaPanel/IhalePanel/IhaleKalanZaman").empty());
  // The first language load ran after the menu manager's start: the lot names are the loaded
  // language's (English by default), not the fixed names the menu manager starts with.
  ASSERT_EQ(MenuManager::menuManager->KaraborsaEsyalarAdi.size(), 12u);
  EXPECT_NE(MenuManager::menuManager->KaraborsaEsyalarAdi[4], "Havai güllesi (Adet 100)");
}

TEST(ShippedScene, TheLoginScreenShowsTheVersion) {
  ShellFixture f;
  MenuManager& menu = f.menu();
  ASSERT_TRUE(menu.GirisYapVersionText) << "the login screen's version label";
  EXPECT_EQ(menu.GirisYapVersionText->text(), "Version : 0.1v");
  EXPECT_TRUE(menu.GirisYapVersionText->game_object().active_in_hierarchy());
}

TEST(ShippedScene, EveryTemplateLoadsWithItsReferencesBound) {
  const std::filesystem::path dir = std::filesystem::path(NAVAL_ASSETS_DIR) / "templates";
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json")
      files.push_back(std::filesystem::relative(e.path(), NAVAL_ASSETS_DIR).generic_string());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    platform::UiHarness ui;
    platform::ComponentRegistry registry;
    model::Hooks hooks;
    game::install_game(registry, hooks);
    model::Hooks::Active active(hooks);
    platform::SceneLoader loader(ui.scene(), registry, NAVAL_ASSETS_DIR);
    platform::LoadResult r = loader.load_template(file);
    ASSERT_TRUE(r.ok()) << r.error_text();
    ASSERT_EQ(r.roots.size(), 1u);
    // A copy under an inactive holder: in the live scene, so it is checked, but nothing starts.
    platform::GameObject& holder = ui.scene().create_object("Holder");
    holder.set_active(false);
    ui.scene().instantiate(*r.roots[0], &holder);
    const auto unbound = platform::find_unbound_references(ui.scene(), registry);
    EXPECT_TRUE(unbound.empty()) << unbound_text(unbound);
  }
}

}  // namespace
}  // namespace shell_test
