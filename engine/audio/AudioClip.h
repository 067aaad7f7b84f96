#pragma once
// A decoded sound, owned by the device that decoded it. A clip keeps its device
// alive, so a clip held past a device switch still plays (or stops) safely.
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

class AudioClip {
 public:
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The resource name it was loaded under ("Sound/DropCard").
  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  AudioDevice& device() const { return *device_; }
  const std::shared_ptr<AudioDevice>& deviceShared() const { return device_; }

 protected:
  AudioClip(std::shared_ptr<AudioDevice> device, std::string name, float length)
      : device_(std::move(device)), name_(std::move(name)), length_(length) {}

 private:
  std::shared_ptr<AudioDevice> device_;
  std::string name_;
  float length_;
};

}  // namespace engine
