#pragma once
// Hands runs of plot records from the thread that records them to a second
// thread that draws them, in order. Each run is copied, so the recording
// side may grow or move its buffer at will; a few runs may wait at a time,
// and the recording side waits when they are all taken.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace plv::host {

class RecordRelay {
 public:
  using Consumer = std::function<void(std::span<const std::uint8_t>)>;

  // `consume` runs on the relay's own thread, one run at a time.
  explicit RecordRelay(Consumer consume);
  ~RecordRelay();  // finishes
  RecordRelay(const RecordRelay&) = delete;
  RecordRelay& operator=(const RecordRelay&) = delete;

  // Whole records only: a run is read on its own.
  void hand_on(std::span<const std::uint8_t> records);
  // Returns once every run handed on has been consumed and the thread has ended.
  void finish();
  // Whether consuming a run failed (threw); the runs after it were dropped.
  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kMostWaiting = 8;
  void run();

  Consumer consume_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<std::uint8_t>> waiting_;
  std::vector<std::vector<std::uint8_t>> spare_;  // consumed runs, kept for their memory
  bool finishing_ = false;
  bool failed_ = false;  // read once the thread has ended
  std::thread thread_;
};

}  // namespace plv::host
