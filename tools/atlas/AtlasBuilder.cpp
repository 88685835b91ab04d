/*
 * Turns a manifest of sprites into packed page images and a JSON index for each scale. For one
 * scale, sprites are rendered in parallel, sorted, packed into cells, copied onto pages and
 * written as PNG files; then surplus pages are deleted and the index is moved into place last. One
 * Composer serves all scales and gathers the dependencies, so the depfile can be written only
 * after every scale is done. Errors surface as exceptions, including those raised on worker
 * threads.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "Composer.h"
#include "Image.h"
#include "Packer.h"

namespace atlas {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Rounds up to a multiple of 4 for values of zero or more: 5 gives 8 / 4 * 4 = 8, and 8 gives 11 /
// 4 * 4 = 8.
int RoundUp4(int v) { return (v + 3) / 4 * 4; }

std::string EscapeDepPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// Runs job(i) for i in [0, count) on `threads` threads; rethrows the first failure.
template <typename Job>
void ParallelFor(size_t count, int threads, Job job) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto worker = [&] {
    // The shared counter hands each index to exactly one thread, so uneven jobs balance
    // themselves.
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
        // Moving the counter to the end stops the other threads from taking new jobs. Jobs already
        // running still finish.
        next = count;
      }
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too; with one thread none is spawned.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // All threads must be joined before the failure is read and before the locals they refer to go
  // out of scope.
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

AtlasBuilder::AtlasBuilder(Manifest manifest, BuildOptions options)
    : manifest_(std::move(manifest)), options_(std::move(options)) {
  if (options_.scales.empty()) options_.scales = manifest_.scales;
  if (options_.jobs <= 0) {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    options_.jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  }
}

std::string AtlasBuilder::BaseName(const std::string& atlas, int scale) {
  return scale == 1 ? atlas : atlas + "@" + std::to_string(scale) + "x";
}

std::vector<std::string> AtlasBuilder::Build() {
  fs::create_directories(options_.outputDir);
  Composer composer(manifest_.assetsDir, options_.nodeModulesDir);
  std::vector<std::string> outputs;
  for (int scale : options_.scales) outputs.push_back(BuildScale(scale, composer));
  if (!options_.depfile.empty()) WriteDepfile(outputs, composer);
  return outputs;
}

std::string AtlasBuilder::BuildScale(int scale, Composer& composer) {
  const auto& sprites = manifest_.sprites;
  std::vector<Image> images(sprites.size());
  // The vector has its full size beforehand and each job writes only its own element, so no lock
  // is needed here. Render() is called from several threads at once and must allow that.
  ParallelFor(sprites.size(), options_.jobs, [&](size_t i) { images[i] = composer.Render(sprites[i], scale); });

  const int pad = manifest_.padding;
  const int maxPage = manifest_.maxPage;
  std::vector<size_t> order(sprites.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first, then widest, which suits the packing. The name settles ties, so the layout does
  // not depend on manifest order among equal sizes.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (images[a].Height() != images[b].Height()) return images[a].Height() > images[b].Height();
    if (images[a].Width() != images[b].Width()) return images[a].Width() > images[b].Width();
    return sprites[a].name < sprites[b].name;
  });

  std::vector<Packer> pages;
  std::vector<int> pageOf(sprites.size());
  std::vector<Rect> cellOf(sprites.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    // Padding goes on both sides: a 100x50 sprite with padding 2 needs a 104x54 cell.
    const int cw = images[i].Width() + 2 * pad, ch = images[i].Height() + 2 * pad;
    if (cw > maxPage || ch > maxPage) {
      throw std::runtime_error("sprite '" + sprites[i].name + "' (" + std::to_string(images[i].Width()) + "x" +
                               std::to_string(images[i].Height()) + " px) does not fit a page");
    }
    bool placed = false;
    // Every open page is tried from the first, so small sprites late in the order can fill gaps on
    // earlier pages.
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      if (pages[p].Insert(cw, ch, cellOf[i])) {
        pageOf[i] = static_cast<int>(p);
        placed = true;
      }
    }
    if (!placed) {
      // A new page is as wide as a square holding what is left would be.
      double area = 0;
      int widest = cw;
      for (size_t r = k; r < order.size(); ++r) {
        const size_t j = order[r];
        area += double(images[j].Width() + 2 * pad) * (images[j].Height() + 2 * pad);
        widest = std::max(widest, images[j].Width() + 2 * pad);
      }
      // The area gets ten percent extra for packing waste. If 1,000,000 pixels are left, the root
      // of 1,100,000 is about 1048.8, which becomes 1049 and then 1052. The page is never narrower
      // than the widest remaining cell unless maxPage caps it.
      const int width = std::max(widest, RoundUp4(static_cast<int>(std::ceil(std::sqrt(area * 1.1)))));
      pages.emplace_back(std::min(width, maxPage), maxPage);
      pages.back().Insert(cw, ch, cellOf[i]);
      pageOf[i] = static_cast<int>(pages.size() - 1);
    }
  }

  const std::string base = BaseName(manifest_.atlas, scale);
  json index;
  index["format"] = "marigold-atlas";
  index["version"] = 1;
  index["atlas"] = manifest_.atlas;
  index["scale"] = scale;
  index["padding"] = pad;
  index["pages"] = json::array();
  std::vector<Image> pageImages;
  for (size_t p = 0; p < pages.size(); ++p) {
    // Pages are opened at full height for packing, but the image covers only the used part,
    // rounded up to a multiple of 4.
    const int w = RoundUp4(pages[p].UsedWidth()), h = RoundUp4(pages[p].UsedHeight());
    pageImages.emplace_back(w, h);
    index["pages"].push_back({{"file", base + "_" + std::to_string(p) + ".png"}, {"width", w}, {"height", h}});
  }
  json entries = json::object();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Rect& cell = cellOf[i];
    pageImages[pageOf[i]].BlitExtruded(images[i], cell.x + pad, cell.y + pad, pad);
    const SpriteDef& s = sprites[i];
    json e;
    e["page"] = pageOf[i];
    e["file"] = index["pages"][pageOf[i]]["file"];
    // The index points at the sprite itself, inside its padding, so it must match the position
    // given to BlitExtruded above.
    e["x"] = cell.x + pad;
    e["y"] = cell.y + pad;
    e["w"] = images[i].Width();
    e["h"] = images[i].Height();
    e["pivot"] = {s.pivotX, s.pivotY};
    e["size"] = {s.width, s.height};
    if (s.border) e["border"] = {(*s.border)[0], (*s.border)[1], (*s.border)[2], (*s.border)[3]};
    entries[s.name] = e;
  }
  index["sprites"] = entries;

  ParallelFor(pageImages.size(), options_.jobs, [&](size_t p) {
    const std::string path = (fs::path(options_.outputDir) / (base + "_" + std::to_string(p) + ".png")).string();
    if (!pageImages[p].WritePng(path)) throw std::runtime_error("cannot write " + path);
  });

  // Remove pages left over from an earlier build that needed more of them.
  const std::string prefix = base + "_";
  for (const auto& entry : fs::directory_iterator(options_.outputDir)) {
    const std::string name = entry.path().filename().string();
    // The 4 is the length of ".png", and the comparison demands at least one character between
    // prefix and extension.
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".png") != 0) {
      continue;
    }
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    // Only purely numeric names count, so a file of another atlas such as "cards_big_0.png"
    // survives when the base is "cards". With three pages, 0 to 2 stay and 3 upwards go.
    if (number.find_first_not_of("0123456789") == std::string::npos && std::stoul(number) >= pages.size()) {
      fs::remove(entry.path());
    }
  }

  const std::string indexPath = (fs::path(options_.outputDir) / (base + ".json")).string();
  // The index is written under a temporary name and renamed once complete, so a failed write
  // leaves the previous index in place. The inner block closes the stream before the rename.
  const std::string tmp = indexPath + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << index.dump(1) << '\n';
    if (!out) throw std::runtime_error("cannot write " + tmp);
  }
  fs::rename(tmp, indexPath);
  return indexPath;
}

void AtlasBuilder::WriteDepfile(const std::vector<std::string>& outputs, Composer& composer) const {
  // The set merges manifest files with those the composer used, dropping duplicates and giving a
  // stable order.
  std::set<std::string> deps = manifest_.files;
  for (const auto& d : composer.Dependencies()) deps.insert(d);
  std::ofstream out(options_.depfile, std::ios::binary | std::ios::trunc);
  out << EscapeDepPath(outputs.front()) << ":";
  for (const auto& d : deps) out << " \\\n  " << EscapeDepPath(d);
  out << "\n";
  if (!out) throw std::runtime_error("cannot write " + options_.depfile);
}

}  // namespace atlas
