/*
 * Keeps one output stream open for the object's life; Write tests its state first, so after a
 * failed open or a failed write later entries are dropped silently.
 */
#include "services/platform/FileJournal.h"

#include "engine/core/Log.h"
#include "engine/core/Storage.h"

namespace Korvane::Quelt {

FileJournal::FileJournal(const std::filesystem::path& file) : file_(file) {
  std::string why;
  if (engine::Storage::ensureDir(file.parent_path(), &why)) out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) engine::Log::warning("the platform journal " + file.string() + " cannot be written; it is not kept");
}

void FileJournal::Write(const Json& entry) {
  if (!out_) return;
  out_ << entry.dump() << '\n';
  out_.flush();
}

}  // namespace Korvane::Quelt
