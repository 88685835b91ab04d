#pragma once
// Connects the game to the scenario-script runner: the game's probes, its
// selectors (cards, piles) and the dialog and UI-block hooks.

namespace eng {
class FontMetrics;
class ScriptRunner;
}  // namespace eng

namespace game {

void ConnectScriptRunner(eng::ScriptRunner& runner);
// The probe `ui.overflow`: every shown label whose text does not fit its
// rectangle when measured with `fonts` ("path: text", joined by " | "), or "none".
void RegisterTextFitProbe(eng::ScriptRunner& runner, const eng::FontMetrics& fonts);

}  // namespace game
