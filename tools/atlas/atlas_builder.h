// Builds one atlas, from its folder of drawings to its pages and index.
#pragma once

#include <filesystem>

namespace atlas {

// Writes <output>/<folder's name>.json and its pages, replacing those of an earlier run. `cache` is a
// folder for this atlas alone. Throws with the file's name when a drawing is faulty.
void BuildAtlas(const std::filesystem::path& folder, const std::filesystem::path& output,
                const std::filesystem::path& cache);

}  // namespace atlas
