#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace atlas {

struct BuildOptions {
  std::string outputDir;
  std::string nodeModulesDir;
  std::string depfile;      // written when not empty
  std::vector<int> scales;  // empty = the manifest's own
  int jobs = 0;             // 0 = one per core, at most 8
};

// Builds the pages and name indexes of one atlas at each scale:
// <Atlas>.json with pages <Atlas>_<n>.png at scale 1, <Atlas>@<s>x.json with
// <Atlas>@<s>x_<n>.png at scale s. Pages of a previous, larger build are removed.
class AtlasBuilder {
 public:
  AtlasBuilder(Manifest manifest, BuildOptions options);

  // Throws std::runtime_error on any error; returns the index files written.
  std::vector<std::string> Build();

  static std::string BaseName(const std::string& atlas, int scale);

 private:
  std::string BuildScale(int scale, class Composer& composer);
  void WriteDepfile(const std::vector<std::string>& outputs, Composer& composer) const;

  Manifest manifest_;
  BuildOptions options_;
};

}  // namespace atlas
