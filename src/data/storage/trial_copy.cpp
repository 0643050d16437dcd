/*
 * Lets the readers see given bytes as if they were already the file at one writable path. The
 * constructor fills a slot kept for the run, OpenKeyed and ReadText look there before the disk,
 * and the destructor empties it, so the object must outlive the reads meant to see the trial.
 */
#include "data/storage/trial_copy.h"

#include <stdexcept>

#include "data/storage/file_utilities.h"
#include "engine/scene/per_run.h"

namespace Core {
namespace {

struct Trial {
  std::string FullPath;
  std::string Bytes;
  // Parsed on the first look, and only when it is read as a keyed file.
  std::shared_ptr<const KeyedSaveFile> Parsed;
};

std::optional<Trial>& Current() { return PerRun<std::optional<Trial>>(); }

Trial* TrialOf(const std::string& fullPath) {
  std::optional<Trial>& trial = Current();
  return trial && trial->FullPath == fullPath ? &*trial : nullptr;
}

}  // namespace

TrialCopy::TrialCopy(const std::string& path, std::string bytes) {
  // Throwing here leaves the first trial in place, as the destructor does not run for an object
  // whose constructor failed.
  if (Current()) throw std::logic_error("Only one data file is tried at a time");
  // Only the writable path matches; the shipped copy of the same file is still read from disk.
  Current() = Trial{FileUtilities::GetWritablePath(path), std::move(bytes), nullptr};
}

TrialCopy::~TrialCopy() { Current().reset(); }

bool TrialCopy::IsUnderWay() { return Current().has_value(); }

std::shared_ptr<const KeyedSaveFile> TrialCopy::OpenKeyed(const std::string& fullPath) {
  Trial* trial = TrialOf(fullPath);
  if (!trial) return KeyedSaveFile::Open(fullPath);
  if (!trial->Parsed) trial->Parsed = std::make_shared<const KeyedSaveFile>(trial->Bytes);
  return trial->Parsed;
}

std::optional<std::string> TrialCopy::ReadText(const std::string& fullPath) {
  if (const Trial* trial = TrialOf(fullPath)) return trial->Bytes;
  if (!Files::Exists(fullPath)) return std::nullopt;
  return Files::Read(fullPath);
}

}  // namespace Core
