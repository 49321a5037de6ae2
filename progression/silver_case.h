#pragma once
// The silver case: a prize reel built from the server's reply. The open button asks the server
// (GumusKasaAc, no argument; the server checks the silver keys); a reply with donen true carries,
// for each of the strip's 60 tiles, the roll that picks its rarity band, its frame template, its
// item code within the band and its amount, and the index of the winning tile. The client builds
// the strip, logs the winning tile's label at once, draws the landing offset (the only draw of its
// own) and lets the strip ease in (ScrollScript) until the winning tile stands under the centre
// line (CenterLine records the tile under it); once the strip stands, the result panel shows that
// tile. A reply with donen false changes nothing.
//
// CaseScript is the controller on the case object (GameManager.SandikSistemi). What it mends:
// - the open button sends nothing while a case is open or a request is outstanding;
// - a reply whose winning index is outside 0 to 59 is refused (a console line; no strip, no log);
// - a reply that arrives while a strip is shown clears it and its result panel first, so the strip
//   holds this reply's tiles only; every new strip starts at the start marker;
// - a tile is copied from its template before it is written (the templates never change), a bad
//   template index takes the first template, and an item code without a row gets no sprite and
//   no label;
// - opening and closing forget the tile under the line and the strip's speed, so a new spin never
//   shows the tile of an earlier one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/call_events.h"
#include "platform/device/random.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
class Image;
}  // namespace platform

namespace progression {

// The rarity band of a tile, by the server's roll.
enum class CaseBand { Blue, Purple, Pink, Red, Yellow };
// r <= 57 blue, 58 to 77 purple, 78 to 92 pink, 93 to 99 red, 100 and above yellow.
CaseBand case_band(int32_t roll);
// A tile's label: the amount and the item's fixed name (blue, purple and pink amounts with
// thousands separators, red ones in plain digits; yellow is always "1x LC-4"), or nothing for an
// item code without a row in its band.
std::optional<std::string> case_tile_label(CaseBand band, int32_t code, int32_t amount);

inline constexpr int32_t kCaseTiles = 60;
inline constexpr int32_t kLandingOffsetMin = -90, kLandingOffsetMax = 89;

void TargetGumusKasaAc(const on::Player::TargetGumusKasaAc& e);

}  // namespace progression

class ScrollScript;

class CaseScript final : public platform::ComponentOf<CaseScript> {
 public:
  using Object = platform::Handle<platform::GameObject>;

  // The item sprites of one case kind, one list per band, indexed by item code.
  struct WSprites {
    std::vector<std::string> blueW, purpleW, pinkW, redW, yellowW;
    const std::vector<std::string>& of(progression::CaseBand band) const;
  };

  bool openCase = false;              // a strip is built and not yet closed
  std::vector<Object> tileTemplates;  // the tile templates (colour frames), by donenNesneRengi
  Object sp;                          // the strip: "maskPanel/ScrollPanel", with its ScrollScript
  std::vector<WSprites> ws{1};        // item sprites per case kind; the silver case is kind 0
  Object dropPan;                     // the result panel
  platform::Handle<platform::Image> finalDrop;  // the result image; child label "KazanilanAdet"
  int32_t currentCase = 0;
  Object OdulAlinacakNesne;           // the tile last seen entering the centre line
  int32_t durulacakOdulSirasi = 0;    // the winning tile's index
  int32_t kaymaXDegeri = 0;           // the landing offset of this spin
  // The strip's layout: tiles left to right, each its template's width plus this apart.
  float tileSpacing = 10;

  // The open button: for kind 0 sends GumusKasaAc, unless a case is open or a request is
  // outstanding; other kinds do nothing.
  void caseBttn(int sandikId);
  // Builds the strip from the reply's arrays and starts the spin (see above).
  void SandikAc(int32_t sandikId, std::span<const int32_t> rolls, std::span<const int32_t> templates,
                std::span<const int32_t> items, std::span<const int32_t> amounts, int32_t kazanilanOdulSirasi);
  // The result panel's close button: the case hidden, the strip emptied and back at its start.
  void ResetCaseButton();
  // The server answered the open request (either way).
  void reply_arrived() { request_outstanding_ = false; }
  bool request_outstanding() const { return request_outstanding_; }

  // The source of the landing offsets; by default one of its own, seeded from the system.
  void set_random(platform::Random& random) { random_.inject(random); }

  // Fields: "openCase", "tileTemplates", "sp", "blueW", "purpleW", "pinkW", "redW", "yellowW"
  // (kind 0), "dropPan", "finalDrop", "currentCase", "durulacakOdulSirasi", "kaymaXDegeri",
  // "tileSpacing"; handlers "caseBttn", "ResetCaseButton".
  void describe(platform::Fields& f) override;

 protected:
  // Once the strip stands with a tile under the line, the result panel shows that tile.
  void update() override;

 private:
  // Empties the strip, puts it at its start marker and makes its speed a new strip's.
  void reset_strip();
  const platform::GameObject* tile_template(int32_t index) const;

  platform::Handle<ScrollScript> scroll_;  // the strip's, found when a strip is built
  bool request_outstanding_ = false;
  bool result_shown_ = false;
  platform::InjectableRandom random_;
};
