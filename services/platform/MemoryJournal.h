#pragma once
// The journal of a test: every entry kept in memory, with lookups by service
// and operation.
#include <string>
#include <vector>

#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class MemoryJournal : public PlatformJournal {
 public:
  // A copy of every entry so far, in sequence order.
  std::vector<Json> Entries() const;
  // The entries of one service (and operation, when given).
  std::vector<Json> Find(const std::string& service, const std::string& operation = {}) const;
  int Count(const std::string& service, const std::string& operation) const;
  // "service.operation" of every entry, in order: the shape of a flow at a glance.
  std::vector<std::string> Operations(const std::string& service = {}) const;
  void Clear();

 protected:
  void Write(const Json& entry) override;

 private:
  mutable std::mutex mutex_;
  std::vector<Json> entries_;
};

}  // namespace Korvane::Quelt
