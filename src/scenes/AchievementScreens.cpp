/*
 * Builds the achievements screen and the unlock banner in code, wires their widgets into
 * formAchievements, Achievement and formAchievementUnlocked, and registers text probes over the
 * saved progress. Both builders return an object that is already switched off, so a caller has to
 * activate it to show it. Rows, targets and names are matched by an achievement number that starts
 * at 1. The probes look up Main::main each time they are read, so they can be registered before it
 * exists.
 */
#include "scenes/AchievementScreens.h"

#include <algorithm>
#include <string>

#include "core/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/script/ProbeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/util/Localization.h"
#include "scenes/LoadingScene.h"
#include "scenes/LocalizedLabel.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Style.h"
#include "scenes/Widgets.h"
#include "table/AchievementNames.h"
#include "ui/Achievement.h"
#include "ui/formAchievementUnlocked.h"
#include "ui/formAchievements.h"

namespace game {
namespace {

constexpr eng::Color kShade{0, 0, 0, 0.75f};
constexpr eng::Vec2 kFrame{900, 700};
constexpr eng::Vec2 kList{840, 540};
constexpr float kRowHeight = 100;
constexpr float kRowGap = 6;
constexpr eng::Vec2 kIcon{84, 84};
constexpr eng::Vec2 kBar{180, 22};
constexpr eng::Vec2 kCheck{44, 44};
constexpr float kWheelStep = 40;
constexpr eng::Vec2 kBanner{448, 116};

// Pictures here never take the pointer unless told so.
eng::Image* AddImage(eng::GameObject& g, const std::string& sprite, eng::Color color = eng::Color::White(),
                     eng::Image::Type type = eng::Image::Type::Simple) {
  return widgets::AddImage(g, sprite, color, type, false);
}

eng::GameObject* Part(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                      eng::Vec2 size) {
  return widgets::Node(scene, parent, name, anchor, at, size);
}

eng::Text* RowText(eng::Scene& scene, eng::Transform& parent, const char* name, eng::Vec2 at, eng::Vec2 size,
                   const char* font, float fontSize, eng::TextAnchor align) {
  eng::Text* text = MenuText(scene, parent, name, at, size, "", font, fontSize, style::kInk);
  text->SetAlignment(align);
  return text;
}

// Lays out one row from its 1-based number; the target table starts at 0, hence number - 1. Each
// row takes 106 units, 100 of height and 6 of gap, measured down from the list's top edge. Row 1
// has its top at 0 and its centre at -50, row 2 its top at -106 and its centre at -156.
void BuildRow(eng::Scene& scene, eng::Transform& list, int number, float width) {
  const float y = -(kRowHeight + kRowGap) * static_cast<float>(number - 1);
  eng::GameObject* row = Part(scene, list, "Achievement", {0.5f, 1}, {0, y - kRowHeight / 2}, {width, kRowHeight});
  auto* achievement = row->AddComponent<Achievement>();
  achievement->MaxQtde = achievements::kTargets[number - 1];
  achievement->Fundo = AddImage(*row, "HudAtlas/panel_light", eng::Color::White(), eng::Image::Type::Sliced);
  eng::Transform& r = row->transform();

  // Positions are measured from the row's centre. With a width of 820 the icon's centre is at -354
  // and its right edge at -312.
  eng::GameObject* icon = Part(scene, r, "AchievementImage", {0.5f, 0.5f}, {-width / 2 + 56, 0}, kIcon);
  achievement->AchievementImage = AddImage(*icon, "");
  // The text boxes are 460 wide in an 820 row and start at -250, clear of the icon. The title
  // covers y 4 to 40 and the description -40 to 4, so they meet without overlapping.
  achievement->labelTitle = RowText(scene, r, "labelTitle", {-20, 22}, {width - 360, 36}, style::kDisplayFont, 26,
                                    eng::TextAnchor::MiddleLeft);
  achievement->labelDescription = RowText(scene, r, "labelDescription", {-20, -18}, {width - 360, 44}, style::kBodyFont,
                                          17, eng::TextAnchor::MiddleLeft);

  // Centre of the progress column: 280 in an 820 row, so the 180-wide bar runs from 190 to 370.
  const float right = width / 2 - 130;
  eng::GameObject* bar = Part(scene, r, "Bar", {0.5f, 0.5f}, {right, -14}, kBar);
  AddImage(*bar, "HudAtlas/bar_bg", eng::Color::White(), eng::Image::Type::Sliced);
  eng::GameObject* fill = Part(scene, bar->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, kBar);
  eng::Image* fillImage = AddImage(*fill, "HudAtlas/bar_fill_green");
  fillImage->SetType(eng::Image::Type::Filled);
  fillImage->SetFillMethod(eng::Image::FillMethod::Horizontal);
  achievement->Fill = fillImage;
  achievement->labelProgress = RowText(scene, r, "labelProgress", {right, 16}, {kBar.x, 30}, style::kBodyFont, 20,
                                       eng::TextAnchor::MiddleCenter);
  // Has the same rectangle as labelProgress, so the two would print over each other if both were
  // visible.
  achievement->labelProgressCompleted = RowText(scene, r, "labelProgressCompleted", {right, 16}, {kBar.x, 30},
                                                style::kDisplayFont, 22, eng::TextAnchor::MiddleCenter);
  achievement->labelProgressCompleted->SetText(scene.engine().localization().GetTranslation("achievementdone"));

  eng::GameObject* frame = Part(scene, r, "CheckFrame", {0.5f, 0.5f}, {width / 2 - 30, 22}, kCheck);
  AddImage(*frame, "HudAtlas/check_frame");
  // The tick is a child of its frame and is the part handed to Achievement, so hiding it leaves
  // the empty frame in place.
  eng::GameObject* check = Part(scene, frame->transform(), "Check", {0.5f, 0.5f}, {0, 0}, kCheck);
  AddImage(*check, "HudAtlas/check");
  achievement->Check = check;
}

}  // namespace

eng::GameObject* BuildAchievementsScreen(eng::Scene& scene, eng::Transform& layer) {
  eng::GameObject* screen = scene.CreateObject("formAchievements", &layer);
  eng::RectTransform::Of(*screen).SetStretch();
  auto* form = screen->AddComponent<formAchievements>();
  form->CanvasGroup = screen->AddComponent<eng::CanvasGroup>();
  // Turned on against AddImage's default so that clicks beside the frame stop at the shade instead
  // of reaching what lies under it.
  AddImage(*screen, "", kShade)->raycastTarget = true;

  eng::GameObject* frame = Part(scene, screen->transform(), "Frame", {0.5f, 0.5f}, {0, 0}, kFrame);
  AddImage(*frame, "HudAtlas/panel", eng::Color::White(), eng::Image::Type::Sliced);
  // The root is built before the language is read: its labels take their text when shown.
  Localize(MenuText(scene, frame->transform(), "labelTitle", {0, kFrame.y / 2 - 46}, {kFrame.x - 40, 60}, "",
                    style::kDisplayFont, 40, style::kMarigold),
           "achievements");

  eng::GameObject* view = Part(scene, frame->transform(), "List", {0.5f, 0.5f}, {0, -6}, kList);
  // Added directly rather than through AddImage, which would switch raycastTarget off.
  view->AddComponent<eng::Image>()->SetColor({0, 0, 0, 0.15f});
  view->AddComponent<eng::RectMask2D>();
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  scroll->scrollSensitivity = kWheelStep;
  scroll->viewport = &eng::RectTransform::Of(*view);
  // Counts a gap after the last row too: 58 rows of 106 make 6148. It has to use the same step as
  // BuildRow, or the last rows could not be scrolled into view.
  const float height = (kRowHeight + kRowGap) * achievements::kCount;
  eng::GameObject* list = Part(scene, view->transform(), "Rows", {0.5f, 1}, {0, 0}, {kList.x, height});
  // The pivot goes to the middle of the top edge, the same point as the anchor, because BuildRow
  // measures its rows down from that edge.
  eng::RectTransform::Of(*list).SetPivot({0.5f, 1});
  scroll->content = &eng::RectTransform::Of(*list);
  // Rows are 20 narrower than the list, which leaves 10 on either side.
  for (int number = 1; number <= achievements::kCount; ++number)
    BuildRow(scene, list->transform(), number, kList.x - 20);

  eng::Button* close = MenuButton(
      scene, frame->transform(), "btClose", {0, -kFrame.y / 2 + 44}, {200, 60}, "HudAtlas/button_green", "ok",
      [form] { form->CloseAchievements(); }, "formAchievements.CloseAchievements");
  Localize(close->gameObject().GetComponentInChildren<eng::Text>(true), "ok");
  AddKeyListener(
      *screen, [form] { form->CloseAchievements(); }, [form] { form->CloseAchievements(); },
      "formAchievements.CloseAchievements");
  screen->SetActive(false);
  return screen;
}

eng::GameObject* BuildAchievementBanner(eng::Scene& scene, eng::Transform& layer) {
  eng::GameObject* banner = scene.CreateObject("formAchievementUnlocked", &layer);
  eng::RectTransform& rect = eng::RectTransform::Of(*banner);
  rect.SetFixed({0.5f, 0}, formAchievementUnlocked::kHidden, kBanner);
  // The banner is anchored to the middle of the screen's bottom edge but held by its own lower
  // left corner. The position is set again afterwards so that kHidden is measured to that corner
  // and not to the earlier pivot.
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition(formAchievementUnlocked::kHidden);
  auto* form = banner->AddComponent<formAchievementUnlocked>();
  AddImage(*banner, "HudAtlas/panel_light", eng::Color::White(), eng::Image::Type::Sliced);
  eng::Transform& b = banner->transform();
  form->Icon = AddImage(*Part(scene, b, "Icon", {0, 0.5f}, {58, 0}, kIcon), "");
  Localize(MenuText(scene, b, "labelHeading", {50, 38}, {kBanner.x - 130, 26}, "", style::kBodyFont, 16, style::kInk),
           "achievementunlocked");
  // The text boxes are 318 wide and centred 50 right of the banner's middle, so they run from 115
  // to 433 of its 448 units, past the icon that ends at 100.
  form->labelTitle =
      MenuText(scene, b, "labelTitle", {50, 8}, {kBanner.x - 130, 34}, "", style::kDisplayFont, 24, style::kInk);
  form->labelDescription =
      MenuText(scene, b, "labelDescription", {50, -32}, {kBanner.x - 130, 44}, "", style::kBodyFont, 15, style::kInk);
  banner->SetActive(false);
  return banner;
}

void RegisterAchievementProbes(eng::ProbeRegistry& probes) {
  probes.Register("achiev.banner", [] {
    if (!Main::main || !Main::main->formAchievementUnlocked) return std::string();
    const auto* banner = Main::main->formAchievementUnlocked->GetComponent<formAchievementUnlocked>();
    return banner ? banner->Shown() : std::string();
  });
  for (int number = 1; number <= achievements::kCount; ++number) {
    const std::string name = achievements::Name(number);
    // The name is captured by value because the loop's string is gone by the time the probe is
    // read.
    probes.Register("achiev." + name, [name] {
      if (!Main::main) return std::string();
      const auto& list = Main::main->SaveData.AchievementsList;
      // Records are found by name, not by position, so the order of the saved list does not
      // matter. A record with Qtde 3 and QtdeMax 10 reads as "3/10".
      const auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.Name == name; });
      if (found == list.end()) return std::string();
      return std::to_string(found->Qtde) + "/" + std::to_string(found->QtdeMax);
    });
  }
}

}  // namespace game
