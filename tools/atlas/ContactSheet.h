#pragma once

#include <string>
#include <vector>

namespace atlas {

// Draws each page of an index on a checkerboard (so transparency shows), optionally with
// every sprite's outline and name, into <outPrefix>_<n>.png. Returns the files written.
std::vector<std::string> WriteContactSheets(const std::string& indexPath, const std::string& outPrefix, bool labels);

}  // namespace atlas
