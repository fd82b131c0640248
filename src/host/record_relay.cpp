#include "host/record_relay.h"

#include <utility>

namespace plv::host {

RecordRelay::RecordRelay(Consumer consume) : consume_(std::move(consume)), thread_([this] { run(); }) {}

RecordRelay::~RecordRelay() { finish(); }

void RecordRelay::hand_on(std::span<const std::uint8_t> records) {
  if (records.empty()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kMostWaiting; });
  std::vector<std::uint8_t> run;
  if (!spare_.empty()) {
    run = std::move(spare_.back());
    spare_.pop_back();
  }
  run.assign(records.begin(), records.end());
  waiting_.push_back(std::move(run));
  changed_.notify_all();
}

void RecordRelay::finish() {
  {
    const std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RecordRelay::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || finishing_; });
    if (waiting_.empty()) return;  // finishing, and nothing is left
    std::vector<std::uint8_t> run = std::move(waiting_.front());
    waiting_.pop_front();
    changed_.notify_all();  // room for the recording side
    lock.unlock();
    try {
      if (!failed_) consume_(run);
    } catch (...) {
      failed_ = true;  // the recording side finds out when it finishes
    }
    lock.lock();
    spare_.push_back(std::move(run));
  }
}

}  // namespace plv::host
