#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace atlas {

// A friendly story-character portrait (head and shoulders) drawn by code from a few
// parameters: face ("skull" or a skin colour), hat, hair, outfit, accessories and mood.
// Returns a complete SVG document of w x h world units.
std::string PortraitSvg(const nlohmann::json& params, double w, double h);

}  // namespace atlas
