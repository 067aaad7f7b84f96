/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, and hands it to
 * the storage layer to write. Numbers go out low byte first by shifting, whatever the byte order
 * of the host.
 */
#include "tools/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Storage.h"

namespace sounds {
namespace {

void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xFFFF));
  put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string encodeWav(const Samples& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts what follows this field: 36 header bytes plus the data. One second has 88200 data
  // bytes, so 88236 is written.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);  // bytes per second
  put16(out, 2);          // bytes per frame
  put16(out, 16);         // bits per sample
  out += "data";
  put32(out, dataBytes);
  for (float v : samples) {
    // Clamping first keeps the result within ±32767, so the narrowing to 16 bits cannot wrap.
    const long q = std::lround(std::clamp(v, -1.f, 1.f) * 32767.f);
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  return out;
}

bool writeWav(const std::filesystem::path& file, const Samples& samples) {
  return engine::Storage::writeAtomic(file, encodeWav(samples));
}

}  // namespace sounds
