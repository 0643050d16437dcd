/*
 * Runs rsvg-convert for each drawing whose picture is not yet in the cache folder, then loads all
 * pictures in the order of the drawings. A picture's file name holds the drawing's fingerprint, so
 * a changed drawing looks for a new file and its old one is removed. That clearing comes before
 * the threads start, and loading waits until they have finished.
 */
#include "atlas/rasteriser.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <stdexcept>

namespace atlas {
namespace {

namespace fs = std::filesystem;

// The build already packs several atlases at once.
constexpr int Workers = 3;

// True only if the program exits by itself with status 0. The pointers refer to the words in
// `command`, which must stay unchanged until the child is started.
bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  // The error is the return value, not errno.
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
    throw std::runtime_error(fmt::format("cannot start {}: {}", command[0], std::strerror(error)));
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Render(const Drawing& drawing, const fs::path& raster) {
  // An interrupted build must not leave half a picture under the cached name.
  const std::string unfinished = raster.string() + ".part";
  // An absolute path starts with a slash, so a file name cannot be read as an option.
  if (!Run({"rsvg-convert", fmt::format("--width={}", drawing.PixelWidth),
            fmt::format("--height={}", drawing.PixelHeight), "--output=" + unfinished,
            fs::absolute(drawing.File).string()})) {
    throw std::runtime_error(fmt::format("{}: rsvg-convert failed", drawing.File.string()));
  }
  fs::rename(unfinished, raster);
}

}  // namespace

std::vector<Bitmap> Rasterise(const std::vector<Drawing>& drawings, const fs::path& cache) {
  std::vector<fs::path> rasters;
  for (const Drawing& drawing : drawings) {
    rasters.push_back(cache / fmt::format("{}-{:016x}.png", drawing.Name, drawing.Fingerprint));
  }
  fs::create_directories(cache);
  for (const auto& entry : fs::directory_iterator(cache)) {
    const fs::path& file = entry.path();
    // This also clears ".part" files left by an interrupted run.
    if (std::ranges::find(rasters, file) == rasters.end()) fs::remove(file);
  }

  std::atomic<std::size_t> next = 0;
  const auto renderMissing = [&] {
    // The atomic counter hands each index to one worker, so no two render the same drawing.
    for (std::size_t i = next++; i < drawings.size(); i = next++) {
      if (!fs::exists(rasters[i])) Render(drawings[i], rasters[i]);
    }
  };
  std::vector<std::future<void>> workers;
  for (int i = 0; i < Workers; ++i) workers.push_back(std::async(std::launch::async, renderMissing));
  // get() rethrows a worker's error. The other futures still wait for their threads on
  // destruction, before the locals that these use are gone.
  for (auto& worker : workers) worker.get();

  std::vector<Bitmap> bitmaps;
  for (const fs::path& raster : rasters) bitmaps.push_back(Bitmap::Load(raster));
  return bitmaps;
}

}  // namespace atlas
