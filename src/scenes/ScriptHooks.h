#pragma once
// Connects the game to the scenario-script runner: the game's probes, its
// selectors (cards, piles) and the dialog and UI-block hooks.

namespace eng {
class ScriptRunner;
}

namespace game {

void ConnectScriptRunner(eng::ScriptRunner& runner);

}  // namespace game
