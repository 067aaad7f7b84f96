/*
 * Keeps journal entries in memory in the order they were written and answers queries about them.
 * Write and the readers share one mutex, and the readers return copies, so a result stays valid
 * while other threads write or clear. Entries are expected to carry "service" and "operation",
 * which the queries read without checking.
 */
#include "services/platform/MemoryJournal.h"

namespace Korvane::Quelt {

std::vector<PlatformJournal::Json> MemoryJournal::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

// An empty operation matches all of the service's entries; an empty service is compared like any
// other name.
std::vector<PlatformJournal::Json> MemoryJournal::Find(const std::string& service, const std::string& operation) const {
  std::vector<Json> out;
  std::lock_guard lock(mutex_);
  for (const auto& e : entries_)
    if (e["service"] == service && (operation.empty() || e["operation"] == operation)) out.push_back(e);
  return out;
}

// Takes no lock itself, because Find locks the same mutex.
int MemoryJournal::Count(const std::string& service, const std::string& operation) const {
  return static_cast<int>(Find(service, operation).size());
}

// Here an empty service does mean all services, and each entry gives one "service.operation"
// string, repeats included.
std::vector<std::string> MemoryJournal::Operations(const std::string& service) const {
  std::vector<std::string> out;
  std::lock_guard lock(mutex_);
  for (const auto& e : entries_)
    if (service.empty() || e["service"] == service)
      out.push_back(e["service"].get<std::string>() + "." + e["operation"].get<std::string>());
  return out;
}

void MemoryJournal::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

void MemoryJournal::Write(const Json& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

}  // namespace Korvane::Quelt
