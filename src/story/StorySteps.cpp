/*
 * Holds the story as tables and works out what is due from the save data. Steps and pick-ups are
 * built once from short rows, and NextDue compares them with the active level and the tags
 * recorded in PlayerDialog.Dialogs. Nothing here writes to the save: the caller has to record a
 * step's Tag or a pick-up's Key, or the same one comes up again. The other functions turn
 * ingredients and character numbers into achievement, picture and sound names.
 */
#include "story/StorySteps.h"

#include <algorithm>
#include <utility>

#include "core/PlayerSaveData.h"

namespace game {
namespace {

// Builds one entry: E("dialog19", 41).ToChar("object_04", 42).Unlock("object_05").
struct E {
  MapDialogInfo info;
  E(std::string tag, int speaker) {
    info.Tag = std::move(tag);
    info.Char = speaker;
  }
  // These calls work only on a temporary and return a reference to it, valid until the end of the
  // full expression. Use the result at once, as the lists below do; a reference kept in a variable
  // would dangle. By default the speaker's picture stays as it is.
  E&& ToChar(std::string item, int after = -1) && {
    info.FoundItemToChar = std::move(item);
    info.CharAfterReceiveItem = after;
    return std::move(*this);
  }
  E&& ToBook(std::string ingredient) && {
    info.FoundItemToBook = std::move(ingredient);
    return std::move(*this);
  }
  E&& Unlock(std::string object) && {
    info.UnlockItem = std::move(object);
    return std::move(*this);
  }
};

StoryStep Step(int level, std::string tag, int chapter, std::vector<E> entries) {
  StoryStep step{level, std::move(tag), {}};
  for (E& e : entries) {
    // Copied into each entry because the dialog reads the chapter from the entry on screen, not
    // from the step.
    e.info.UnlockItemChapter = chapter;
    step.Entries.push_back(std::move(e.info));
  }
  return step;
}

// Step tags and text keys are separate series: step dialog2 opens with the text dialog4. The tags
// end up in players' saves, so renaming one makes a finished step due again on its level. Speaker
// numbers follow the pictures: step dialog15 turns 41 into 42, and step dialog18 begins with 42.
std::vector<StoryStep> BuildSteps() {
  return {
      Step(0, "dialog1", 1, {E("dialog1", 1), E("dialog2", 2), E("dialog3", 1)}),
      Step(2, "dialog2", 1,
           {E("dialog4", 3), E("dialog5", 2), E("dialog6", 3), E("dialog7", 2), E("dialog8", 3),
            E("dialog9", 2).Unlock("object_01")}),
      Step(4, "dialog4", 1, {E("dialog10", 3).ToChar("object_01"), E("dialog11", 2).Unlock("object_02")}),
      Step(7, "dialog7", 1, {E("dialog12", 3).ToChar("object_02"), E("dialog13", 2).Unlock("object_03")}),
      Step(11, "dialog11", 1, {E("dialog14", 3).ToChar("object_03").ToBook("ingred_12")}),
      Step(12, "dialog12", 2,
           {E("dialog15", 41), E("dialog16", 2), E("dialog17", 41), E("dialog18", 2).Unlock("object_04")}),
      Step(15, "dialog15", 2, {E("dialog19", 41).ToChar("object_04", 42), E("dialog20", 2).Unlock("object_05")}),
      Step(18, "dialog18", 2, {E("dialog21", 42).ToChar("object_05", 43), E("dialog22", 2).Unlock("object_06")}),
      Step(21, "dialog21", 2, {E("dialog23", 43).ToChar("object_06", 44).ToBook("ingred_13"), E("dialog24", 2)}),
      Step(22, "dialog22", 3,
           {E("dialog25", 51), E("dialog26", 2), E("dialog27", 51), E("dialog28", 2).Unlock("object_07")}),
      Step(24, "dialog24", 3, {E("dialog29", 51).ToChar("object_07"), E("dialog30", 2).Unlock("object_08")}),
      Step(27, "dialog27", 3, {E("dialog31", 51).ToChar("object_08"), E("dialog32", 2).Unlock("object_09")}),
      Step(31, "dialog31", 3, {E("dialog33", 51).ToChar("object_09", 52).ToBook("ingred_14")}),
      Step(32, "dialog32", 4,
           {E("dialog34", 61), E("dialog35", 2), E("dialog36", 61), E("dialog37", 2),
            E("dialog38", 61).Unlock("object_10")}),
      Step(35, "dialog35", 4, {E("dialog39", 61).ToChar("object_10", 62), E("dialog40", 2).Unlock("object_11")}),
      Step(38, "dialog38", 4, {E("dialog41", 62).ToChar("object_11", 63), E("dialog42", 2).Unlock("object_12")}),
      Step(41, "dialog41", 4, {E("dialog43", 63).ToChar("object_12", 64).ToBook("ingred_15")}),
      Step(42, "dialog42", 5, {E("dialog44", 71), E("dialog45", 2), E("dialog46", 71).Unlock("object_13")}),
      Step(44, "dialog44", 5,
           {E("dialog47", 2), E("dialog48", 71).ToChar("object_13", 72), E("dialog49", 2).Unlock("object_14")}),
      Step(48, "dialog48", 5, {E("dialog50", 72).ToChar("object_14"), E("dialog51", 2).Unlock("object_15")}),
      Step(51, "dialog51", 5, {E("dialog52", 72).ToChar("object_15").ToBook("ingred_20")}),
      Step(52, "dialog52", 6,
           {E("dialog53", 81), E("dialog54", 2), E("dialog55", 81), E("dialog56", 2).Unlock("object_16")}),
      Step(55, "dialog55", 6, {E("dialog57", 81).ToChar("object_16", 82), E("dialog58", 2).Unlock("object_17")}),
      Step(58, "dialog58", 6, {E("dialog59", 82).ToChar("object_17", 83), E("dialog60", 2).Unlock("object_18")}),
      Step(61, "dialog61", 6, {E("dialog61", 83).ToChar("object_18", 84), E("dialog62", 2).ToBook("ingred_16")}),
      Step(62, "dialog62", 7,
           {E("dialog63", 91), E("dialog64", 2), E("dialog65", 91), E("dialog66", 2).Unlock("object_19")}),
      Step(64, "dialog64", 7, {E("dialog67", 91).ToChar("object_19", 92), E("dialog68", 2).Unlock("object_20")}),
      Step(68, "dialog68", 7, {E("dialog69", 92).ToChar("object_20", 93), E("dialog70", 2).Unlock("object_21")}),
      Step(71, "dialog71", 7, {E("dialog71", 93).ToChar("object_21", 94), E("dialog72", 2).ToBook("ingred_17")}),
      Step(72, "dialog72", 8,
           {E("dialog73", 101), E("dialog74", 2), E("dialog75", 101), E("dialog76", 2).Unlock("object_22")}),
      Step(75, "dialog75", 8, {E("dialog77", 101).ToChar("object_22", 102), E("dialog78", 2).Unlock("object_23")}),
      Step(77, "dialog77", 8, {E("dialog79", 102).ToChar("object_23", 103), E("dialog80", 2).Unlock("object_24")}),
      Step(81, "dialog81", 8, {E("dialog81", 103).ToChar("object_24", 104).ToBook("ingred_18")}),
      Step(82, "dialog82", 9, {E("dialog82", 111), E("dialog83", 2), E("dialog84", 111).Unlock("object_25")}),
      Step(84, "dialog84", 9,
           {E("dialog85", 2), E("dialog86", 111).ToChar("object_25", 112), E("dialog87", 2).Unlock("object_26")}),
      Step(87, "dialog87", 9, {E("dialog88", 112).ToChar("object_26", 113), E("dialog89", 2).Unlock("object_27")}),
      Step(91, "dialog91", 9, {E("dialog90", 113).ToChar("object_27", 114), E("dialog91", 2).ToBook("ingred_19")}),
      Step(92, "dialog92", 10,
           {E("dialog92", 121), E("dialog93", 2), E("dialog94", 131), E("dialog95", 2), E("dialog96", 121),
            E("dialog97", 2).Unlock("object_28")}),
      Step(94, "dialog94", 10,
           {E("dialog98", 121).ToChar("object_28", 122), E("dialog99", 131), E("dialog100", 2), E("dialog101", 131),
            E("dialog102", 2).Unlock("object_29")}),
      Step(96, "dialog96", 10, {E("dialog103", 131).ToChar("object_29", 132), E("dialog104", 2).Unlock("object_30")}),
      Step(98, "dialog98", 10, {E("dialog105", 132).ToChar("object_30", 133), E("dialog106", 2).Unlock("object_31")}),
      Step(StorySteps::kEndLevel, StorySteps::kLastTag, 10,
           {E("dialog107", 133).ToChar("object_31", 134), E("dialog108", 2), E("dialog109", 134),
            E("", 122).ToChar("book"), E("dialog110", 2)}),
  };
}

// Each pair is a level and an ingredient number. A level may occur twice, as 78 does; its pick-ups
// then come one after the other in this order. The pair {10, 4} becomes ingred_04 with the key
// ingred_04_level10, while {78, 11} gets ingred_11_level76. Keys must stay distinct, since
// recording one rules out whatever shares it.
std::vector<MapPickUp> BuildPickUps() {
  const std::pair<int, int> table[] = {
      {5, 2},  {8, 1},  {10, 4}, {13, 6}, {14, 8},  {16, 7}, {17, 3}, {19, 5},  {23, 2}, {25, 8},  {28, 3},
      {29, 5}, {30, 1}, {33, 4}, {37, 7}, {39, 2},  {40, 6}, {43, 5}, {46, 3},  {47, 4}, {49, 2},  {50, 6},
      {53, 1}, {56, 3}, {57, 2}, {60, 5}, {63, 10}, {66, 3}, {67, 2}, {70, 8},  {73, 4}, {78, 11}, {78, 2},
      {79, 5}, {83, 3}, {86, 6}, {89, 9}, {90, 4},  {93, 3}, {99, 2}, {100, 1},
  };
  std::vector<MapPickUp> pickUps;
  for (const auto& [level, number] : table) {
    const std::string ingredient = (number < 10 ? "ingred_0" : "ingred_") + std::to_string(number);
    // Ingredient 11 comes at level 78 but has always been remembered under level 76.
    const int keyLevel = number == 11 ? 76 : level;
    pickUps.push_back({level, ingredient, ingredient + "_level" + std::to_string(keyLevel)});
  }
  return pickUps;
}

bool Has(const std::vector<std::string>& done, const std::string& tag) {
  return std::find(done.begin(), done.end(), tag) != done.end();
}

}  // namespace

const std::vector<StoryStep>& StorySteps::Steps() {
  // Built on the first call and kept until the program ends. NextDue returns pointers into this
  // list, so it must not become a temporary.
  static const std::vector<StoryStep> steps = BuildSteps();
  return steps;
}

const std::vector<MapPickUp>& StorySteps::PickUps() {
  static const std::vector<MapPickUp> pickUps = BuildPickUps();
  return pickUps;
}

// The first match wins, in the order steps, pick-ups, ending, so a pick-up waits until a step due
// on the same level is recorded, and the ending waits for both.
DueStory StorySteps::NextDue(const PlayerSaveData& save) {
  const std::vector<std::string>& done = save.PlayerDialog.Dialogs;
  for (const StoryStep& step : Steps()) {
    // Level 0 fits any active level, so dialog1 is due until it is recorded. Other levels must
    // match exactly: a step left undone is not due on a later level.
    if ((step.Level == 0 || step.Level == save.ActiveLevel) && !Has(done, step.Tag)) return {&step, nullptr, false};
  }
  for (const MapPickUp& pickUp : PickUps()) {
    if (pickUp.Level == save.ActiveLevel && !Has(done, pickUp.Key)) return {nullptr, &pickUp, false};
  }
  // Story sets the Ending flag when it acts on this, which keeps the ending from coming up again.
  const bool ending = Has(done, kLastTag) && save.ActiveLevel == kEndLevel && !save.Ending;
  return {nullptr, nullptr, ending};
}

std::string StorySteps::RareIngredientAchievement(const std::string& item) {
  // These are the ingredients that steps give with ToBook. Pick-ups hand out only numbers 1 to 11,
  // so they don't count here; an unlisted item gives an empty string.
  static const std::pair<const char*, const char*> table[] = {
      {"ingred_12", "achiev_21"}, {"ingred_13", "achiev_25"}, {"ingred_14", "achiev_29"},
      {"ingred_15", "achiev_33"}, {"ingred_20", "achiev_37"}, {"ingred_16", "achiev_41"},
      {"ingred_17", "achiev_45"}, {"ingred_18", "achiev_49"}, {"ingred_19", "achiev_53"},
  };
  for (const auto& [ingredient, achievement] : table) {
    if (item == ingredient) return achievement;
  }
  return {};
}

// Numbers 1 to 3 stand alone; above that the last digit is the variant and the rest the character.
// So 42 splits into 4 and 2 and gives Char_04b, and 134 gives Char_13d. A number that fits no
// picture, such as 7 or 40, gives an empty string.
std::string StorySteps::CharNumberToText(int number) {
  if (number >= 1 && number <= 3) return "Char_0" + std::to_string(number);
  const int who = number / 10;
  const int variant = number % 10;
  // Characters 5, 7 and 12 stop at variant 2, so 52 is valid and 53 is not, while 44 still is.
  const int variants = (who == 5 || who == 7 || who == 12) ? 2 : 4;
  if (who < 4 || who > 13 || variant < 1 || variant > variants) return {};
  return (who < 10 ? "Char_0" : "Char_") + std::to_string(who) + static_cast<char>('a' + variant - 1);
}

std::string StorySteps::CharSound(int number) {
  if (CharNumberToText(number).empty()) return {};
  // After the check above, a number below 10 can only be 1 to 3 and is the character itself; 101
  // becomes 10 and shares the sound of character 2.
  const int who = number < 10 ? number : number / 10;
  switch (who) {
    case 1:
    case 13:
      return "show_shaman";
    case 2:
    case 10:
      return "show_manuel";
    case 3:
    case 6:
    case 12:
      return "show_maria";
    case 4:
      return "show_mariachi";
    case 5:
    case 7:
      return "show_emmanuel";
    case 8:
      return "show_sebastian";
    case 9:
      // Variants 91 and 92 have a sound, 93 and 94 are silent; ShowEntry skips an empty name.
      return number <= 92 ? "show_generic" : "";
    case 11:
      return "show_eljusticiero";
    default:
      return {};
  }
}

}  // namespace game
