/*
 * Writes one info line naming the part and the request.
 */
#include "engine/util/NotBuilt.h"

#include "engine/base/Log.h"

namespace eng {

void NotBuilt::Say(std::string_view what) const { Log::Info(part_ + " is not built yet: " + std::string(what)); }

}  // namespace eng
