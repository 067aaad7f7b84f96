/*
 * Takes a screenshot and sends it by mail, throwing at the first step that fails. ScreenCapture
 * returns the full path that ShareImageByEmail expects as its attachment, so the capture comes
 * first. Both reach the device through Phone(), which throws when there is no platform or no
 * bridge.
 */
#include "services/AndroidUtils.h"

#include <stdexcept>

#include "engine/backend/JpegEncoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Storage.h"
#include "services/platform/Platform.h"

using Korvane::Quelt::IPhoneBridge;
using Korvane::Quelt::Platform;

namespace {

IPhoneBridge& Phone() {
  Platform* platform = Platform::Instance();
  if (!platform || !platform->phone()) throw std::runtime_error("there is no phone bridge");
  return *platform->phone();
}

}  // namespace

std::string AndroidUtils::ScreenCapture(const std::string& saveName) {
  IPhoneBridge& phone = Phone();
  std::filesystem::path dir = phone.ExternalFilesDir();
  if (dir.empty()) dir = phone.FilesDir();
  if (dir.empty()) throw std::runtime_error("there is no directory for the screenshot");

  engine::Backend* backend = engine::Engine::current().backend();
  engine::FramePixels frame;
  if (!backend || !backend->readFrame(frame)) throw std::runtime_error("the screen cannot be read");
  std::string why;
  const auto jpeg = engine::JpegEncoder::encode(frame, engine::JpegEncoder::kDefaultQuality, &why);
  if (!jpeg) throw std::runtime_error(why);
  // saveName has to be relative: joined with an absolute path, the directory chosen above would be
  // dropped.
  const std::filesystem::path file = dir / saveName;
  if (!engine::Storage::writeAtomic(file, *jpeg, &why)) throw std::runtime_error("the screenshot cannot be written: " + why);
  return file.string();
}

void AndroidUtils::ShareImageByEmail(const std::string& path, const std::vector<std::string>& to,
                                     const std::string& title, const std::string& text) {
  IPhoneBridge& phone = Phone();
  IPhoneBridge::Intent intent;
  intent.action = ACTION_SEND;
  intent.type = "message/rfc822";
  if (!to.empty()) intent.email = to;
  intent.title = title;
  intent.subject = title;
  intent.text = text;
  // The mail app runs as another app and can read the provider's content address only with this
  // grant.
  intent.flags |= FLAG_GRANT_READ_URI_PERMISSION;
  if (!engine::Storage::exists(path)) throw std::runtime_error("the screenshot is missing");
  std::string why;
  // For a package com.example.game the authority is com.example.game.fileprovider, which must
  // match the provider declared in the app's manifest. An empty result means failure, with the
  // reason in why.
  intent.stream = phone.UriForFile(phone.PackageName() + ".fileprovider", path, &why);
  if (intent.stream.empty()) throw std::runtime_error(why);
  if (!phone.StartActivity(intent, &why)) throw std::runtime_error(why);
}
