/*
 * Answers the table's hint queries by forwarding to the live formHelp bubble; with no bubble, Open
 * is false and Close does nothing.
 */
#include "play/TutorialHints.h"

#include "engine/util/SeamCatalog.h"
#include "play/formHelp.h"

namespace game {
namespace {

[[maybe_unused]] const bool kReal = eng::SeamCatalog::AddReal<HintDialog>("TutorialHints");

}  // namespace

bool TutorialHints::Open() const { return formHelp::instance && formHelp::instance->IsOpen(); }

void TutorialHints::Close() {
  if (formHelp::instance) formHelp::instance->Close();
}

}  // namespace game
