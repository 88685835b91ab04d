/*
 * Builds the main menu with its dialogs and registers the menu's scenes, prefabs and script
 * probes. Each dialog starts from MakeDialog, which returns a hidden shell; the builder then adds
 * the dialog's own component to the root and wires fields and buttons to it. The player list, the
 * create dialog and an error dialog are built straight into the menu's canvas, while options,
 * quit, extras and again error are registered as prefabs. Button actions capture raw component
 * pointers, so a button must not outlive the component it calls. The registered builders keep a
 * reference to the seams, which must live as long as the registries can call them.
 */
#include "scenes/MainMenuScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Main.h"
#include "core/SaveCodec.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ProbeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/util/Localization.h"
#include "scenes/CreditsScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MapScene.h"
#include "scenes/OptionsDialog.h"
#include "scenes/Widgets.h"
#include "ui/Dialog.h"
#include "ui/Dialogs.h"
#include "ui/LoadingScreen.h"
#include "ui/Logo.h"
#include "ui/MainMenu.h"
#include "ui/MainMenu_Players.h"
#include "ui/ReturnEscapeEvent.h"
#include "ui/formDeletePlayer.h"
#include "ui/formError.h"
#include "ui/formExtras.h"
#include "ui/formQuitGame.h"
#include "ui/interfaceCreatePlayer.h"

namespace game {
namespace {

constexpr float kLogoY = 215;
constexpr float kWelcomeY = 20;
constexpr eng::Vec2 kWelcomeSize{1000, 80};
constexpr float kWelcomeFontSize = 52;
constexpr float kButtonFontSize = 28;
constexpr float kTitleFontSize = 40;
constexpr float kBodyFontSize = 26;
constexpr float kFramesY = -225;
// The three frames fit side by side from 4:3 (1024 units wide) up.
constexpr float kSideFrameX = 352;
// The play frame reaches 200 from the centre and a side frame starts at 352 - 140 = 212, which
// leaves a gap of 12. The outer edge at 492 stays within the 512 available at the narrowest width,
// so widening any frame means checking both sums.
constexpr eng::Vec2 kPlayFrameSize{400, 250};
constexpr eng::Vec2 kSideFrameSize{280, 270};
constexpr eng::Vec2 kSideButton{244, 66};
constexpr eng::Vec2 kBigButton{320, 96};
constexpr eng::Vec2 kButton{280, 66};
constexpr eng::Vec2 kSmallButton{200, 64};
// A 66 high button plus a gap of 12. Rows at 78, 0 and -78 span 222 of the side frame's 270.
constexpr float kSideRow = 78;
constexpr eng::Vec2 kBadgeSize{44, 44};
constexpr eng::Vec2 kPlayersFrame{620, 680};
constexpr eng::Vec2 kSlotSize{500, 66};
constexpr float kSlotTop = 190;
constexpr float kSlotStep = 76;
constexpr eng::Vec2 kCheckSize{44, 44};
constexpr eng::Vec2 kSmallFrame{640, 360};
constexpr eng::Vec2 kInputSize{500, 70};
constexpr int kNameLimit = 20;
constexpr eng::Vec2 kExtrasFrame{560, 620};
// The extras frame: its title and close button, then one row a shown button.
constexpr float kExtrasChrome = 200;
constexpr float kExtrasRow = 70;

// Builds the name field from three pieces: the light panel that carries the InputField, the typed
// text and the placeholder. Both texts share one inner rectangle, 20 in from each side, so the
// hint stands exactly where the name will appear.
eng::InputField* NameInput(eng::Scene& scene, eng::Transform& parent, eng::Vec2 at) {
  eng::GameObject* g = scene.CreateObject("edName", &parent);
  eng::RectTransform::Of(*g).SetFixed({0.5f, 0.5f}, at, kInputSize);
  widgets::AddImage(*g, "HudAtlas/panel_light", eng::Color::White(), eng::Image::Type::Sliced);
  auto* field = g->AddComponent<eng::InputField>();
  field->SetCharacterLimit(kNameLimit);
  // Escape belongs to the dialog: the name typed so far stays.
  field->cancelsOnEscape = false;
  const eng::Vec2 inner{kInputSize.x - 40, kInputSize.y - 10};
  field->textComponent =
      MenuText(scene, g->transform(), "Text", {0, 0}, inner, "", style::kBodyFont, kBodyFontSize, style::kInk);
  // Names are plain text: markup typed into a name is shown as typed.
  field->textComponent->SetRichText(false);
  eng::Text* hint = MenuText(scene, g->transform(), "Placeholder", {0, 0}, inner, "entername", style::kBodyFont,
                             kBodyFontSize, {style::kInk.r, style::kInk.g, style::kInk.b, 0.45f});
  hint->SetFontStyle(eng::FontStyle::Italic);
  field->placeholder = hint;
  return field;
}

// Builds one row of the player list. The index sets both its place and what it selects: index 0
// sits at y 190, index 1 at 114, index 2 at 38, while the object names count from 1.
eng::Toggle* PlayerSlot(eng::Scene& scene, eng::Transform& parent, int index, eng::ToggleGroup& group,
                        MainMenu_Players& players) {
  eng::GameObject* g = scene.CreateObject("Player" + std::to_string(index + 1), &parent);
  eng::RectTransform::Of(*g).SetFixed({0.5f, 0.5f}, {0, kSlotTop - kSlotStep * static_cast<float>(index)}, kSlotSize);
  widgets::AddImage(*g, "HudAtlas/panel_light", style::kSlot, eng::Image::Type::Sliced);
  auto* toggle = g->AddComponent<eng::Toggle>();
  eng::GameObject* check = scene.CreateObject("Checkmark", &g->transform());
  eng::RectTransform::Of(*check).SetFixed({0, 0.5f}, {40, 0}, kCheckSize);
  eng::Image* mark = widgets::AddImage(*check, "HudAtlas/check");
  // Keeps the mark from being a pointer target of its own on top of the toggle.
  mark->raycastTarget = false;
  toggle->checkmark = mark;
  eng::Text* name = MenuText(scene, g->transform(), MainMenu_Players::kNameChild, {20, 0},
                             {kSlotSize.x - 120, kSlotSize.y - 8}, "", style::kBodyFont, kBodyFontSize, style::kInk);
  // A long name ends in "…" rather than running out of its slot.
  name->SetRichText(false);
  name->SetHorizontalOverflow(eng::Text::HorizontalOverflow::Ellipsis);
  toggle->SetGroup(&group);
  // The callback also receives false when a slot is switched off. Acting on that would select the
  // slot being left, so it is ignored. The index is copied into the callback; the component is
  // held by reference and sits on the dialog root above this slot.
  toggle->onValueChanged.AddPersistentListener(
      [&players, index](bool on) {
        if (on) players.SetSelectedIndex(index);
      },
      "MainMenu_Players.SetSelectedIndex");
  return toggle;
}

// Builds the player list and the confirmation for deleting a player. The results go back through
// fields: the list into menu.formPlayers and the confirmation into the list's own component, which
// is how Delete can reach it.
void BuildPlayersDialogs(eng::Scene& scene, eng::Transform& layer, MainMenu& menu) {
  DialogParts list = MakeDialog(scene, &layer, "formPlayers", kPlayersFrame, "players");
  auto* players = list.root->AddComponent<MainMenu_Players>();
  menu.formPlayers = list.dialog;
  eng::GameObject* slots = scene.CreateObject("PlayersList", list.frame);
  eng::RectTransform::Of(*slots).SetStretch();
  auto* group = slots->AddComponent<eng::ToggleGroup>();
  players->ToggleGroup = group;
  // Makes a slot for every possible player at once, whatever the number of saved profiles.
  // Position in PlayersList must match the index given to the slot, because that index is what a
  // slot passes to SetSelectedIndex.
  for (int i = 0; i < MainMenu_Players::kMaxPlayers; ++i)
    players->PlayersList.emplace_back(PlayerSlot(scene, slots->transform(), i, *group, *players));

  const float rowY = -kPlayersFrame.y / 2 + 60;
  players->btNew = MenuButton(
      scene, *list.frame, "btNew", {-200, rowY}, {180, 64}, "HudAtlas/button_teal", "new",
      [players] { players->New(); }, "MainMenu_Players.New");
  players->btDelete = MenuButton(
      scene, *list.frame, "btDelete", {0, rowY}, {180, 64}, "HudAtlas/button_red", "delete",
      [players] { players->Delete(); }, "MainMenu_Players.Delete");
  eng::Button* ok = MenuButton(
      scene, *list.frame, "btOk", {200, rowY}, {180, 64}, "HudAtlas/button_green", "ok", [players] { players->Ok(); },
      "MainMenu_Players.Ok");
  // The list has no cancel button, so confirming and backing out both press the same one and end
  // in Ok().
  list.dialog->OkButton = ok;
  list.dialog->EscapeButton = ok;

  DialogParts confirm = MakeDialog(scene, &layer, "dialogDeletePlayer", kSmallFrame, "deleteplayer");
  auto* remove = confirm.root->AddComponent<formDeletePlayer>();
  players->dialogDeletePlayer = confirm.dialog;
  players->deleteplayertext =
      MenuText(scene, *confirm.frame, "deleteplayertext", {0, 10}, {560, 120}, "", style::kBodyFont, kBodyFontSize);
  // Tags in the message are shown as typed, in keeping with the name field, where players may
  // enter any characters.
  players->deleteplayertext->SetRichText(false);
  confirm.dialog->OkButton = MenuButton(
      scene, *confirm.frame, "btYes", {-130, -110}, kSmallButton, "HudAtlas/button_red", "yes",
      [remove] { remove->DeletePlayerOk(); }, "formDeletePlayer.DeletePlayerOk");
  // Escape is tied to "no", so backing out goes through DeletePlayerCancel and cannot delete a
  // profile.
  confirm.dialog->EscapeButton = MenuButton(
      scene, *confirm.frame, "btNo", {130, -110}, kSmallButton, "HudAtlas/button_grey", "no",
      [remove] { remove->DeletePlayerCancel(); }, "formDeletePlayer.DeletePlayerCancel");
}

// Builds the dialog for entering a new player's name. It depends on the seams for its keyboard,
// and the finished dialog is handed over through menu.formCreatePlayer.
void BuildCreateDialog(eng::Scene& scene, eng::Transform& layer, MainMenu& menu, const MenuSeams& seams) {
  DialogParts parts = MakeDialog(scene, &layer, "formCreatePlayer", kSmallFrame, "newplayer");
  auto* create = parts.root->AddComponent<interfaceCreatePlayer>();
  create->Keyboard = seams.keyboard;
  menu.formCreatePlayer = parts.dialog;
  // This is the stone panel and not the root, so moving it leaves the full-screen backdrop where
  // it is.
  create->Frame = &eng::RectTransform::Of(parts.frame->gameObject());
  create->PosYMobile = 150;
  create->edName = NameInput(scene, *parts.frame, {0, 20});
  parts.dialog->FocusOnShow = create->edName.get();
  create->btOk = MenuButton(
      scene, *parts.frame, "btOk", {-130, -110}, kSmallButton, "HudAtlas/button_green", "ok",
      [create] { create->Ok(); }, "interfaceCreatePlayer.Ok");
  // A plain pointer copy for the button's action to capture. Capturing the local parts by
  // reference would leave the action with a dead reference once this function returns.
  Dialog* dialog = parts.dialog;
  create->btCancel = MenuButton(
      scene, *parts.frame, "btCancel", {130, -110}, kSmallButton, "HudAtlas/button_grey", "cancel",
      [dialog] { dialog->CloseDialog(); }, "Dialog.CloseDialog");
  // These read back the two fields filled just above, so they must come after both buttons are
  // made.
  parts.dialog->OkButton = create->btOk.get();
  parts.dialog->EscapeButton = create->btCancel.get();
}

// Serves both as a prefab builder and as a direct call from BuildMenuScene, which is why it
// returns the root object and not the component. The empty title means that MakeDialog makes no
// title label, and the message takes that room.
eng::GameObject* BuildErrorDialog(eng::Scene& scene, eng::Transform* parent) {
  DialogParts parts = MakeDialog(scene, parent, "formError", kSmallFrame, "");
  auto* error = parts.root->AddComponent<formError>();
  error->message = MenuText(scene, *parts.frame, "message", {0, 40}, {560, 160}, "", style::kBodyFont, kBodyFontSize);
  error->message->SetRichText(false);
  Dialog* dialog = parts.dialog;
  eng::Button* ok = MenuButton(
      scene, *parts.frame, "btOk", {0, -110}, kSmallButton, "HudAtlas/button_green", "ok",
      [dialog] { dialog->CloseDialog(); }, "Dialog.CloseDialog");
  parts.dialog->OkButton = ok;
  parts.dialog->EscapeButton = ok;
  return parts.root;
}

// A sized object without a picture. It serves as a button's parent, so the button's place can be
// shown, hidden or moved separately from the button itself.
eng::GameObject* Holder(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform::Of(*g).SetFixed({0.5f, 0.5f}, at, size);
  return g;
}

// Builds the question asked before leaving the game. "No" is also the Escape button, so the back
// key declines.
eng::GameObject* BuildQuitDialog(eng::Scene& scene, eng::Transform* parent) {
  DialogParts parts = MakeDialog(scene, parent, "formQuitGame", kSmallFrame, "quit");
  auto* quit = parts.root->AddComponent<formQuitGame>();
  MenuText(scene, *parts.frame, "labelQuestion", {0, 20}, {560, 100}, "areyousurequit", style::kBodyFont,
           kBodyFontSize);
  parts.dialog->OkButton = MenuButton(
      scene, *parts.frame, "btYes", {-130, -110}, kSmallButton, "HudAtlas/button_red", "yes",
      [quit] { quit->QuitGame(); }, "formQuitGame.QuitGame");
  parts.dialog->EscapeButton = MenuButton(
      scene, *parts.frame, "btNo", {130, -110}, kSmallButton, "HudAtlas/button_grey", "no",
      [quit] { quit->CloseQuitGame(); }, "formQuitGame.CloseQuitGame");
  parts.root->SetActive(false);
  return parts.root;
}

// Builds the extras dialog from a table of rows. The buttons are all made first at the frame's
// centre, and the Arrange callback stored on the component later sizes the frame and stacks
// whichever are switched on. Until Arrange has run, the buttons lie on top of each other.
eng::GameObject* BuildExtrasDialog(eng::Scene& scene, eng::Transform* parent, const MenuSeams& seams) {
  DialogParts parts = MakeDialog(scene, parent, "formExtras", kExtrasFrame, "extras");
  auto* extras = parts.root->AddComponent<formExtras>();
  extras->seams = seams;
  struct Row {
    const char* name;
    const char* label;
    void (formExtras::*call)();
    const char* callName;
    const char* sprite;
  };
  // The order here is the order on screen from top to bottom. A new row needs its method in
  // formExtras, and also a line in the name checks below if the component is to show or hide it;
  // credits has no such line.
  const Row rows[] = {
      {"btCredits", "credits", &formExtras::Credits, "formExtras.Credits", "HudAtlas/button_purple"},
      {"btRate", "ratenow", &formExtras::RateNow, "formExtras.RateNow", "HudAtlas/button_orange"},
      {"btMoreGames", "moregames", &formExtras::MoreGames, "formExtras.MoreGames", "HudAtlas/button_orange"},
      {"btFacebook", "facebook", &formExtras::Facebook, "formExtras.Facebook", "HudAtlas/button_teal"},
      {"btPrivacy", "privacy", &formExtras::Privacy, "formExtras.Privacy", "HudAtlas/button_teal"},
      {"btTerms", "terms", &formExtras::Terms, "formExtras.Terms", "HudAtlas/button_teal"},
  };
  std::vector<eng::RectTransform*> buttons;
  for (const Row& row : rows) {
    // Copied out because the table is local to this function: an action that kept a reference to
    // the row would use it after it is gone.
    auto call = row.call;
    eng::Button* b = MenuButton(
        scene, *parts.frame, row.name, {0, 0}, {360, 62}, row.sprite, row.label, [extras, call] { (extras->*call)(); },
        row.callName);
    buttons.push_back(&eng::RectTransform::Of(b->gameObject()));
    // A std::string makes the comparisons below compare characters; on the raw pointers they would
    // compare addresses.
    const std::string name = row.name;
    if (name == "btRate") extras->btRate = &b->gameObject();
    if (name == "btMoreGames") extras->btMoreGames = &b->gameObject();
    if (name == "btFacebook") extras->btFacebook = &b->gameObject();
    if (name == "btPrivacy") extras->btPrivacy = &b->gameObject();
    if (name == "btTerms") extras->btTerms = &b->gameObject();
  }
  eng::Button* close = MenuButton(
      scene, *parts.frame, "btClose", {0, -kExtrasFrame.y / 2 + 55}, kSmallButton, "HudAtlas/button_grey", "close",
      [extras] { extras->CloseExtras(); }, "formExtras.CloseExtras");
  parts.dialog->EscapeButton = close;
  parts.dialog->OkButton = close;
  // The frame fits the buttons this edition shows, stacked under the title.
  eng::RectTransform* frame = &eng::RectTransform::Of(parts.frame->gameObject());
  // Relies on the non-empty title passed to MakeDialog above, since the label does not exist
  // otherwise.
  eng::RectTransform* title = &eng::RectTransform::Of(parts.frame->Find("labelTitle")->gameObject());
  eng::RectTransform* closeRect = &eng::RectTransform::Of(close->gameObject());
  // Captures copies of the pointers and of the button list, because the locals end with this
  // function. With all six rows on, the height is 200 + 6 * 70 = 620, the size the frame was built
  // with. With two it is 340: the title goes to 120, the buttons to 40 and -30, and the close
  // button to -115.
  extras->Arrange = [frame, title, closeRect, buttons] {
    int shown = 0;
    // Asks for each button's own flag, so the count does not depend on whether the dialog around
    // it is shown.
    for (const eng::RectTransform* b : buttons) shown += b->gameObject().activeSelf() ? 1 : 0;
    const float height = kExtrasChrome + kExtrasRow * static_cast<float>(shown);
    frame->SetSizeDelta({kExtrasFrame.x, height});
    title->SetAnchoredPositionY(height / 2 - 50);
    closeRect->SetAnchoredPositionY(-height / 2 + 55);
    float y = height / 2 - 130;
    for (eng::RectTransform* b : buttons) {
      // A hidden button takes no step in y, so those below it move up and leave no hole.
      if (!b->gameObject().activeSelf()) continue;
      b->SetAnchoredPositionY(y);
      y -= kExtrasRow;
    }
  };
  parts.root->SetActive(false);
  return parts.root;
}

}  // namespace

// Builds the stone panel used for menu frames and dialogs alike. The rim is its first child, so
// whatever a caller adds follows it in sibling order. It ignores the pointer because it stretches
// over the whole panel.
eng::RectTransform* StoneFrame(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 at,
                               eng::Vec2 size) {
  eng::GameObject* g = scene.CreateObject(name, &parent);
  eng::RectTransform& rect = eng::RectTransform::Of(*g);
  rect.SetFixed({0.5f, 0.5f}, at, size);
  widgets::AddImage(*g, "HudAtlas/panel", style::kStone, eng::Image::Type::Sliced);
  eng::GameObject* rim = scene.CreateObject("Rim", &g->transform());
  eng::RectTransform::Of(*rim).SetStretch();
  widgets::AddImage(*rim, "HudAtlas/frame", eng::Color::White(), eng::Image::Type::Sliced)->raycastTarget = false;
  return &rect;
}

// Builds the shell shared by the dialogs: a full-screen root, a dark backdrop and a centred frame.
// It returns hidden and without buttons, so the caller still has to add the content and set
// OkButton and EscapeButton. The title is a translation term, not finished text.
DialogParts MakeDialog(eng::Scene& scene, eng::Transform* parent, const char* name, eng::Vec2 size,
                       const std::string& title) {
  DialogParts parts;
  parts.root = scene.CreateObject(name, parent);
  eng::RectTransform::Of(*parts.root).SetStretch();
  parts.root->AddComponent<eng::CanvasGroup>();
  parts.dialog = parts.root->AddComponent<Dialog>();
  // Made before the frame, so it comes first among the root's children and lies behind the frame.
  eng::GameObject* black = scene.CreateObject("Black", &parts.root->transform());
  eng::RectTransform::Of(*black).SetStretch();
  parts.dialog->Black = black->AddComponent<eng::Image>();
  parts.dialog->Black->SetColor({0, 0, 0, Dialog::kBlackAlpha});
  eng::RectTransform* frame = StoneFrame(scene, parts.root->transform(), "Frame", {0, 0}, size);
  parts.frame = &frame->transform();
  // Places the title 50 below the frame's top edge: in a frame 360 high that is y = 130. An empty
  // title makes no label at all, so code that looks up "labelTitle" must know that a title was
  // given.
  if (!title.empty())
    MenuText(scene, *parts.frame, "labelTitle", {0, size.y / 2 - 50}, {size.x - 40, 60}, title, style::kDisplayFont,
             kTitleFontSize, style::kMarigold);
  parts.root->SetActive(false);
  return parts;
}

// Adds the key component to a screen. An empty function leaves its key without a listener, and
// both listeners are registered under the same call name.
void AddKeyListener(eng::GameObject& screen, std::function<void()> onEscape, std::function<void()> onReturn,
                    const std::string& call) {
  auto* keys = screen.AddComponent<ReturnEscapeEvent>();
  if (onEscape) keys->EscapeEvent.AddPersistentListener(std::move(onEscape), call);
  if (onReturn) keys->ReturnEvent.AddPersistentListener(std::move(onReturn), call);
}

// Makes a centred label. The text is a translation term looked up once, while building; an empty
// one skips the lookup and leaves the label blank for a component to fill at run time.
eng::Text* MenuText(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                    const std::string& text, const char* font, float fontSize, eng::Color color) {
  eng::Text* label = widgets::Label(scene, parent, name, widgets::kCentre, at, size, {font, fontSize, color});
  if (!text.empty()) label->SetText(scene.engine().localization().GetTranslation(text));
  return label;
}

eng::Button* MenuButton(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 at,
                        eng::Vec2 size, const char* sprite, const std::string& label, std::function<void()> action,
                        const std::string& call) {
  // Made on the first call and shared by every later one, so a change here restyles all buttons
  // made through this function.
  static const widgets::ButtonLook kLook{
      eng::Image::Type::Sliced, {style::kDisplayFont, kButtonFontSize, eng::Color::White()}, {0, 4}, {20, 12}};
  // An empty label stays empty and is not looked up as a term.
  const std::string caption = label.empty() ? label : scene.engine().localization().GetTranslation(label);
  eng::Button* button = widgets::CaptionButton(scene, parent, name, sprite, caption, widgets::kCentre, at, size, kLook);
  button->onClick.AddPersistentListener(std::move(action), call);
  return button;
}

// Builds the whole menu: camera, canvas, backdrop, the screen with its logo and three frames, then
// the dialogs. The dialogs are siblings of the MainMenu object under the canvas, not children of
// it, so hiding the screen would not hide them. Their builders need the MainMenu component, which
// therefore has to exist first.
void BuildMenuScene(eng::Scene& scene, const MenuSeams& seams) {
  widgets::SceneCamera(scene, style::kNight);
  eng::GameObject* canvasObject = scene.CreateObject("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  eng::Transform& layer = canvasObject->transform();

  widgets::Backdrop(scene, layer, "Background", "Backgrounds/night");

  eng::GameObject* menuObject = scene.CreateObject("MainMenu", &layer);
  eng::RectTransform::Of(*menuObject).SetStretch();
  auto* menu = menuObject->AddComponent<MainMenu>();
  menu->seams = seams;
  eng::Transform& screen = menuObject->transform();
  // With no dialog open, the back key asks to quit and the confirm key plays.
  AddKeyListener(
      *menuObject, [menu] { menu->Quit(); }, [menu] { menu->Play(); }, "MainMenu.Quit/Play");

  menu->GameLogo = &BuildLogo(scene, screen, kLogoY)->gameObject();
  menu->edWelcome = MenuText(scene, screen, "edWelcome", {0, kWelcomeY}, kWelcomeSize, "", style::kDisplayFont,
                             kWelcomeFontSize, style::kMarigold);
  // The welcome line follows the same rules as the player slots: tags are shown as typed, and a
  // text that is too long is cut with an ellipsis.
  menu->edWelcome->SetRichText(false);
  menu->edWelcome->SetHorizontalOverflow(eng::Text::HorizontalOverflow::Ellipsis);

  eng::RectTransform* play = StoneFrame(scene, screen, "framePlay", {0, kFramesY}, kPlayFrameSize);
  menu->framePlay = play;
  MenuButton(
      scene, play->transform(), "btPlay", {0, 45}, kBigButton, "HudAtlas/button_green", "play",
      [menu] { menu->Play(); }, "MainMenu.Play");
  MenuButton(
      scene, play->transform(), "btChangePlayer", {0, -62}, kButton, "HudAtlas/button_purple", "changeplayer",
      [menu] { menu->ChangePlayer(); }, "MainMenu.ChangePlayer");

  eng::RectTransform* options = StoneFrame(scene, screen, "frameOptions", {-kSideFrameX, kFramesY}, kSideFrameSize);
  menu->frameOptions = options;
  eng::Transform& left = options->transform();
  MenuButton(
      scene, left, "btOptions", {0, kSideRow}, kSideButton, "HudAtlas/button_teal", "options",
      [menu] { menu->Options(); }, "MainMenu.Options");
  eng::Button* achievements = MenuButton(
      scene, left, "btAchievement", {0, 0}, kSideButton, "HudAtlas/button_orange", "achievements",
      [menu] { menu->ShowAchievements(); }, "MainMenu.ShowAchievements");
  eng::GameObject* badge = scene.CreateObject("Badge", &achievements->transform());
  // Puts the badge ahead of the button's other children in sibling order. It is switched off
  // below, so the button starts without it.
  badge->transform().SetSiblingIndex(0);
  eng::RectTransform::Of(*badge).SetFixed({1, 1}, {-8, -8}, kBadgeSize);
  widgets::AddImage(*badge, "HudAtlas/badge_new")->raycastTarget = false;
  badge->SetActive(false);
  // The field holds a CanvasGroup rather than the button, which lets the menu fade or block the
  // button together with its children, the badge included.
  menu->btAchievement = achievements->gameObject().AddComponent<eng::CanvasGroup>();
  // The arrow binds tighter than the ampersand, so this takes the address of the button's game
  // object, not of the pointer that MenuButton returns.
  menu->btLevelEditor = &MenuButton(
                             scene, left, "btLevelEditor", {0, -kSideRow}, kSideButton, "HudAtlas/button_grey",
                             "leveleditor", [menu] { menu->LevelEditor(); }, "MainMenu.LevelEditor")
                             ->gameObject();

  eng::RectTransform* quit = StoneFrame(scene, screen, "frameQuit", {kSideFrameX, kFramesY}, kSideFrameSize);
  menu->frameQuit = quit;
  eng::Transform& right = quit->transform();
  eng::GameObject* extrasFrame = Holder(scene, right, "btExtrasFrame", {0, kSideRow}, kSideButton);
  menu->btExtrasFrame = extrasFrame;
  eng::Button* extras = MenuButton(
      scene, extrasFrame->transform(), "btExtras", {0, 0}, kSideButton, "HudAtlas/button_orange", "extras",
      [menu] { menu->Extras(); }, "MainMenu.Extras");
  menu->btExtras = extras->gameObject().AddComponent<eng::CanvasGroup>();
  MenuButton(
      scene, right, "btCredits", {0, 0}, kSideButton, "HudAtlas/button_purple", "credits", [menu] { menu->Credits(); },
      "MainMenu.Credits");
  eng::GameObject* quitFrame = Holder(scene, right, "btQuitFrame", {0, -kSideRow}, kSideButton);
  menu->btQuitFrame = quitFrame;
  MenuButton(
      scene, quitFrame->transform(), "btQuit", {0, 0}, kSideButton, "HudAtlas/button_red", "quit",
      [menu] { menu->Quit(); }, "MainMenu.Quit");
  eng::GameObject* moreGames = &MenuButton(
                                    scene, right, "btMoreGames", {0, -kSideRow}, kSideButton, "HudAtlas/button_teal",
                                    "moregames", [menu] { menu->MoreGames(); }, "MainMenu.MoreGames")
                                    ->gameObject();
  // Shares its place with btQuitFrame, both at -kSideRow, so it starts hidden. Code that shows it
  // has to hide the quit button's holder, or the two will overlap.
  moreGames->SetActive(false);
  menu->btMoreGames = moreGames;

  // Built after the screen, so the dialogs come later in the canvas's child order and lie over the
  // menu.
  BuildPlayersDialogs(scene, layer, *menu);
  BuildCreateDialog(scene, layer, *menu, seams);
  menu->formError = BuildErrorDialog(scene, &layer)->GetComponent<formError>();
}

// Builds a bare screen with a title and a way back. The button, Escape and the confirm key each
// get their own copy of the leave action, so they all do the same thing.
void BuildPlaceholderScene(eng::Scene& scene, const std::string& title, std::function<void()> leave) {
  // Has to come before the copies below are taken, or they would hold an empty function. With no
  // action given, leaving loads the main menu.
  if (!leave) leave = [] { LoadingScreen::LoadLevel(kMenuSceneName); };
  widgets::SceneCamera(scene, style::kNight);
  eng::GameObject* canvasObject = scene.CreateObject("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  eng::Transform& layer = canvasObject->transform();
  MenuText(scene, layer, "labelTitle", {0, 60}, {900, 100}, title, style::kDisplayFont, 64, style::kMarigold);
  MenuButton(scene, layer, "btBack", {0, -80}, kButton, "HudAtlas/button_grey", "back", leave,
             "LoadingScreen.LoadLevel");
  AddKeyListener(*canvasObject, leave, leave, "LoadingScreen.LoadLevel");
}

void RegisterMainMenuScenes(eng::SceneManager& scenes, const MenuSeams& seams) {
  scenes.Register(kMenuSceneName, [&seams](eng::Scene& scene) { BuildMenuScene(scene, seams); });
  // The placeholder goes in just when the name is still free, so a real editor scene must be
  // registered before this call to be kept.
  if (!scenes.Has("editor"))
    scenes.Register("editor", [](eng::Scene& scene) { BuildPlaceholderScene(scene, "editor"); });
}

void RegisterMenuPrefabs(eng::PrefabRegistry& prefabs, const MenuSeams& seams) {
  prefabs.Register(Main::kFormOptions, BuildOptionsDialog);
  prefabs.Register(Main::kFormQuitGame, BuildQuitDialog);
  // A prefab builder takes only the scene and the parent, so the lambda supplies the seams as the
  // third argument. The other builders fit that form and are registered directly.
  prefabs.Register(Main::kFormExtras, [&seams](eng::Scene& scene, eng::Transform* parent) {
    return BuildExtrasDialog(scene, parent, seams);
  });
  prefabs.Register(Main::kFormError, BuildErrorDialog);
}

// Registers the values that scripts can read from the menu. Each probe checks that its object
// exists and answers with an empty string if not, so it can be asked for in any scene.
void RegisterMenuProbes(eng::ProbeRegistry& probes) {
  probes.Register("menu.welcome", []() -> std::string {
    return MainMenu::instance && MainMenu::instance->edWelcome ? MainMenu::instance->edWelcome->text() : std::string();
  });
  probes.Register("profiles.selected", []() -> std::string {
    return MainMenu_Players::instance ? std::to_string(MainMenu_Players::instance->SelectedIndex) : std::string();
  });
  // Reads the save file from disk instead of the profiles in memory, so a script sees what has
  // really been written. A missing store, an unreadable or undecodable file and an empty player
  // list all give the same empty answer.
  probes.Register("profiles.saved", []() -> std::string {
    const Main* root = Main::main;
    if (!root || !root->Store()) return {};
    std::ifstream file(root->Store()->SavePath(), std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    // A fresh object takes the decoded data, so the profiles of the running game stay untouched.
    SaveData saved;
    if (!SaveCodec::DecodeOver(text.str(), saved, nullptr)) return {};
    std::string names;
    // Puts a comma before each name except the first, so Ann and Bob give "Ann,Bob". Commas inside
    // a name are not escaped, so a script cannot tell them from separators.
    for (const Player& p : saved.playerList) names += (names.empty() ? "" : ",") + p.SaveData.Name;
    return names;
  });
}

}  // namespace game
