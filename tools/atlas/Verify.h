#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace atlas {

// Checks an index against its pages: the pages exist with the stated sizes, every sprite
// lies inside its page, no two sprites overlap, none is fully transparent and its edge is
// extruded into the padding. Prints each problem; returns how many were found.
int VerifyIndex(const std::string& indexPath, std::ostream& err);

// Checks that every name listed in a names file exists in the atlases of `dir`.
// The file is Markdown: a heading "## <Atlas> ..." starts an atlas, and each bullet line
// "- `name`" under it names a sprite; names may hold brace groups, "{J,Q,K}_{C,D}" or
// "achiev_{01..58}", which expand to every combination. Every scale's index is checked.
int CheckNames(const std::string& namesFile, const std::string& dir, std::ostream& err);

// Expands the brace groups of a name pattern (exposed for the names check).
std::vector<std::string> ExpandPattern(const std::string& pattern);

}  // namespace atlas
