#include "engine/store/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace engine::Files {
namespace {

[[noreturn]] void Refuse(std::string_view what, const std::string& path, int error = errno) {
  throw StoreError(fmt::format("cannot {} {}: {}", what, path, std::generic_category().message(error)));
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : _value(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) ::close(_value);
  }

  bool IsOpen() const { return _value >= 0; }
  int Value() const { return _value; }
  // The caller closes it.
  int Release() { return std::exchange(_value, -1); }

 private:
  int _value;
};

// The name under which a file is made before it takes its place. What is left under it is cleared away.
class Draft {
 public:
  explicit Draft(const std::string& target) : _target(target), _path(target + ".tmp") {
    // A folder under the name would fail every write for good.
    if (::unlink(_path.c_str()) != 0 && errno == EISDIR)
      Log::Alert(_path + " was in the way of " + target + "; it is kept as " + SetAside(_path));
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() { ::unlink(_path.c_str()); }

  const std::string& Path() const { return _path; }
  void Commit() const {
    if (::rename(_path.c_str(), _target.c_str()) != 0) Refuse("replace", _target);
  }

 private:
  std::string _target;
  std::string _path;
};

// Makes a new name in the folder outlast a power cut. Some file systems cannot sync a folder; the file is in
// place anyway.
void SyncFolder(const std::string& folder) {
  const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
  if (entries.IsOpen()) ::fsync(entries.Value());
}

// One file, whatever names it has.
struct FileId {
  dev_t Device = 0;
  ino_t Number = 0;
  bool operator==(const FileId&) const = default;
};

FileId IdOf(int file) {
  struct stat status {};
  ::fstat(file, &status);
  return {status.st_dev, status.st_ino};
}

std::optional<FileId> IdOf(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

int Fsync(int file) { return ::fsync(file) == 0 ? 0 : errno; }

// Syncs files that are already in place, one after another in the order given, on a thread of its own. A
// sync takes from a few to some hundreds of milliseconds, which no frame can spare. It knows, for each path,
// whether the file that was last put there has reached the disk.
class Syncer {
 public:
  static Syncer& Instance() {
    // Never destroyed: a thread may still be at work when the process ends.
    static Syncer* const instance = new Syncer;
    return *instance;
  }

  // Takes the open file, which is in place at `path`.
  void Add(int file, std::string folder, std::string path) {
    const FileId id = IdOf(file);
    const std::lock_guard lock(_mutex);
    _latest[path] = {id, State::Pending};
    _jobs.push_back({file, id, std::move(folder), std::move(path)});
    if (!_isWorking) StartWorking();
  }

  // Takes the open file, which is in place at `path`, unless this run wrote it: a sync that failed has lost
  // its bytes, and another sync after it would not say so.
  void AddUnknown(int file, std::string folder, std::string path) {
    {
      const std::lock_guard lock(_mutex);
      const auto latest = _latest.find(path);
      if (latest != _latest.end() && latest->second.Id == IdOf(file)) {
        ::close(file);
        return;
      }
    }
    Add(file, std::move(folder), std::move(path));
  }

  // The open file, which is in place at `path`, was synced before it took the name.
  void NoteOnDisk(int file, const std::string& path) {
    const FileId id = IdOf(file);
    const std::lock_guard lock(_mutex);
    _latest[path] = {id, State::OnDisk};
  }

  bool IsOnDisk(const std::string& path) {
    const std::optional<Tracked> latest = Latest(path);
    return latest && latest->Is == State::OnDisk;
  }

  std::optional<std::string> Failure(const std::string& path) {
    const std::lock_guard lock(_mutex);
    if (_failures == 0) return std::nullopt;
    const auto found = _latest.find(path);
    if (found == _latest.end() || found->second.Is != State::Failed || IdOf(path) != found->second.Id)
      return std::nullopt;
    // The caller answers for it now.
    found->second.IsReported = true;
    return found->second.Failure;
  }

  void SetStep(std::function<int(int)> step) {
    const std::lock_guard lock(_mutex);
    _step = std::move(step);
  }

  void Await() {
    std::vector<std::string> unreported;
    {
      std::unique_lock lock(_mutex);
      if (!_jobs.empty() && !_isWorking) StartWorking();
      _idle.wait(lock, [this] { return !_isWorking; });
      for (auto& [path, latest] : _latest)
        if (latest.Is == State::Failed && !std::exchange(latest.IsReported, true))
          unreported.push_back(latest.Failure);
    }
    // The log is the main thread's.
    for (const std::string& failure : unreported) Log::Error(failure);
  }

 private:
  enum class State { Pending, OnDisk, Failed };
  struct Tracked {
    FileId Id;
    State Is = State::Pending;
    std::string Failure;
    bool IsReported = false;
  };
  struct Job {
    int File;
    FileId Id;
    std::string Folder;
    std::string Path;
  };

  Syncer() {
    // A forked child has none of the parent's threads: its next write starts one for whatever is left.
    pthread_atfork([] { Instance()._mutex.lock(); }, [] { Instance()._mutex.unlock(); },
                   [] {
                     Instance()._isWorking = false;
                     Instance()._mutex.unlock();
                   });
  }

  // None unless the file that is now at the path is the one last put there.
  std::optional<Tracked> Latest(const std::string& path) {
    const std::optional<FileId> id = IdOf(path);
    const std::lock_guard lock(_mutex);
    const auto found = _latest.find(path);
    if (!id || found == _latest.end() || found->second.Id != *id) return std::nullopt;
    return found->second;
  }

  void StartWorking() {
    _isWorking = true;
    std::thread(&Syncer::Work, this).detach();
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (!_jobs.empty()) {
      Job job = std::move(_jobs.front());
      _jobs.pop_front();
      const std::function<int(int)> step = _step ? _step : Fsync;
      lock.unlock();
      const int error = step(job.File);
      ::close(job.File);
      // The new name too, which the rename gave before the sync.
      SyncFolder(job.Folder);
      lock.lock();
      // A later file may have taken the path meanwhile; what it is waiting for stays.
      if (const auto latest = _latest.find(job.Path);
          latest != _latest.end() && latest->second.Id == job.Id) {
        latest->second.Is = error ? State::Failed : State::OnDisk;
        if (error) {
          latest->second.Failure =
              fmt::format("cannot sync {}: {}", job.Path, std::generic_category().message(error));
          ++_failures;
        }
      }
    }
    _isWorking = false;
    _idle.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _idle;
  std::deque<Job> _jobs;
  std::map<std::string, Tracked> _latest;
  // How many syncs failed so far, so that asking costs nothing while none has.
  int _failures = 0;
  std::function<int(int)> _step;
  bool _isWorking = false;
};

// Whatever is written in a run is on the disk when the run ends.
struct SyncsAtEndOfRun {
  ~SyncsAtEndOfRun() { Files::AwaitSyncs(); }
};

}  // namespace

bool Exists(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) Refuse("read", path);
  std::string bytes;
  char buffer[1 << 14];
  while (const ssize_t count = ::read(file.Value(), buffer, sizeof buffer)) {
    if (count > 0) bytes.append(buffer, count);
    if (count < 0 && errno != EINTR) Refuse("read", path);
  }
  return bytes;
}

void Write(const std::string& path, std::string_view bytes, Sync sync) {
  const std::filesystem::path folder = (std::filesystem::path(".") / path).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Refuse("make the folder of", path, error.value());

  const Draft draft(path);
  Descriptor file(draft.Path(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.IsOpen()) Refuse("write", path);
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.Value(), bytes.data(), bytes.size());
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) Refuse("write", path);
  }
  if (sync == Sync::Later) {
    // The bytes are the system's once written: a kill of the process cannot take them any more.
    draft.Commit();
    PerRun<SyncsAtEndOfRun>();
    Syncer::Instance().Add(file.Release(), folder, path);
    return;
  }
  if (::fsync(file.Value()) != 0) Refuse("write", path);
  draft.Commit();
  SyncFolder(folder);
  Syncer::Instance().NoteOnDisk(file.Value(), path);
}

void AwaitSyncs() { Syncer::Instance().Await(); }

bool IsOnDisk(const std::string& path) { return Syncer::Instance().IsOnDisk(path); }

std::optional<std::string> SyncFailure(const std::string& path) { return Syncer::Instance().Failure(path); }

void SyncLater(const std::string& path) {
  Descriptor file(path, O_RDONLY | O_NOFOLLOW);
  if (!file.IsOpen()) return;
  PerRun<SyncsAtEndOfRun>();
  Syncer::Instance().AddUnknown(file.Release(), (std::filesystem::path(".") / path).parent_path(), path);
}

void SetSyncStep(std::function<int(int file)> step) { Syncer::Instance().SetStep(std::move(step)); }

void Duplicate(const std::string& path, const std::string& copy) {
  // Files are replaced and never rewritten, so a second name is as good as a copy, and needs no free space.
  const Draft draft(copy);
  if (::link(path.c_str(), draft.Path().c_str()) == 0)
    draft.Commit();
  else
    Write(copy, Read(path));
}

std::string SetAside(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.damaged-{}", path, number);
    if (::access(name.c_str(), F_OK) == 0) continue;
    if (::rename(path.c_str(), name.c_str()) != 0) Refuse("set aside", path);
    return name;
  }
}

void Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Refuse("remove", path);
}

}  // namespace engine::Files
