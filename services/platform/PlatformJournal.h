#pragma once
// What the platform stand-ins did, one entry per call, event, panel and focus
// change: sequence number, time (the engine's unscaled seconds), frame,
// thread, service, operation, arguments and result. Entries come from every
// thread, so the stamp and the write happen under one lock; the frame and time
// are the main thread's latest, handed over once per frame through Tick.
// MemoryJournal keeps the entries for tests; FileJournal appends them to
// <data>/platform/journal.jsonl, one JSON object a line.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace Korvane::Quelt {

class PlatformJournal {
 public:
  using Json = nlohmann::ordered_json;

  virtual ~PlatformJournal() = default;

  void Record(const std::string& service, const std::string& operation, Json arguments = Json::object(),
              Json result = nullptr);
  // The main thread's frame and time, once per frame.
  void Tick(int64_t frame, double time);
  uint64_t size() const { return sequence_.load(); }

 protected:
  // Called under the journal's lock, in sequence order.
  virtual void Write(const Json& entry) = 0;

 private:
  std::mutex mutex_;
  std::atomic<uint64_t> sequence_{0};
  std::atomic<int64_t> frame_{0};
  std::atomic<double> time_{0.0};
};

}  // namespace Korvane::Quelt
