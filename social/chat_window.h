#pragma once
// Chat: the chat window on GameManager.Chat. Two independent line lists, each shown by the
// rich-text label of its own scroll view (tab): the global list (players' chat, private messages,
// system, moderation and event announcements) and the fleet list (my fleet's chat). One input
// field serves both windows; the send button sends its text to the open window, the over-ship
// button sends it as the short text over my ship. Every global line is a link whose id is the
// name of the player it is about (a tap on it puts the whisper prefix into the field, see
// SohbetEventleri).
//
// The lists exist from construction, so a line that arrives before the window started, while it
// is hidden or before my ship exists is kept; the labels show the lists once the window starts.
// A line is rebuilt into the label text on each append; each list keeps at most
// maxMessagesCount lines (the oldest goes).
//
//   chat.AddMessageToChat(name, "[ID:42] " + ui::rich_text_safe(name) + ": " + ui::rich_text_safe(text));

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
class InputField;
class Label;
class ScrollView;
}  // namespace platform

class Player;

class Chat final : public platform::ComponentOf<Chat> {
 public:
  static constexpr size_t kMaxMessageUnits = 150;  // UTF-16 units a sent text may have
  static constexpr int kTipCount = 4;              // the chat tips a client draws from

  std::vector<std::string> chatItems;      // global lines, oldest first
  std::vector<std::string> filoChatItems;  // fleet lines, oldest first
  int maxMessagesCount = 50;               // most lines each list keeps (scene data)
  int WindowsmaxMessages = 25;             // an older line limit the scene may still set; unused

  platform::Handle<platform::InputField> WindowschatBox;  // the one input field of both windows
  platform::Handle<platform::GameObject> windowsGlobalChat, windowsFiloChat;  // the two tab pages
  platform::Handle<platform::ScrollView> WindowschatView, WindowsFilochatview;
  platform::Handle<platform::GameObject> WindowscontentTransform, WindowsFilocontentTransform;
  platform::Handle<platform::Label> contentText, FilocontentText;  // found on the content rects
  float WindowscontentWidth = 0, WindowsFilocontentWidth = 0;
  float emptyContentSize = 0, filoemptyContentSize = 0;
  platform::Handle<platform::GameObject> GenelSohbetBildirimResmi, FiloSohbetiBildirimResmi;  // unread marks
  platform::Handle<platform::GameObject> Panel, ChatButton, AnayuzChatMenu, OyuniciUI;
  platform::Handle<platform::GameObject> LocalButonAcik, LocalButonKpali, ServerButtonAcik, ServerButonKapali;
  platform::Handle<platform::GameObject> LocalText, ServerText;

  // Rich-text escaping of player-chosen text: "<" to "&lt;", then ">" to "&gt;".
  static std::string EscapeHTML(std::string_view input);

  // Appends one global line "<link=NAME>TEXT</link>"; the name is made safe for rich text here,
  // the text is the caller's, already safe.
  void AddMessageToChat(std::string_view gonderenOyuncuNick, std::string_view message);
  // Appends one fleet line as given.
  void AddMessageToFiloChat(std::string_view message);

  // The controls of the panel.
  void GlobalMesaJyolla();
  void UsttenMesaJyolla();
  void chatAc();
  void chatKapa();
  void windowsGlobalMesajAc();
  void windowsFiloMesajAc();
  void LocalButtonActive();
  void ServerButtonActive();
  void GuildButtonActive();

  // Whether the global or the fleet window (tab page) is shown.
  bool global_shown() const;
  bool fleet_shown() const;

  // Which chat tip (0 to kTipCount - 1) this client shows for a tips broadcast: a uniform draw
  // unless a test set its own.
  int draw_tip();
  void set_tip_source(std::function<int()> source) { tip_source_ = std::move(source); }

  // The ships this client has, by their players' names (the over-ship text's receivers): each
  // ship is noted when its name arrives; ships that are gone are dropped as they are met.
  void note_ship(Player& ship);
  Player* ship_named(std::string_view name);

  // Fields: the scene references and "maxMessagesCount", "WindowsmaxMessages"; the handlers above.
  void describe(platform::Fields& f) override;

 protected:
  void start() override;

 private:
  struct Window {
    std::vector<std::string>& items;
    platform::Handle<platform::Label>& label;
    platform::Handle<platform::GameObject>& content;
    platform::Handle<platform::ScrollView>& view;
    float width, empty_height;
  };
  Window global_window() { return {chatItems, contentText, WindowscontentTransform, WindowschatView, WindowscontentWidth, emptyContentSize}; }
  Window fleet_window() {
    return {filoChatItems, FilocontentText, WindowsFilocontentTransform, WindowsFilochatview, WindowsFilocontentWidth,
            filoemptyContentSize};
  }
  void append(Window w, std::string line);
  void show_lines(Window w);
  // The input text if it may be sent (1 to 150 UTF-16 units), else nothing.
  const std::string* sendable_text() const;
  void sent();

  bool started_ = false;
  std::function<int()> tip_source_;
  std::vector<platform::Handle<Player>> ships_;
};
