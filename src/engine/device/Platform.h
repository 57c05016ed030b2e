#pragma once

#include "engine/device/Device.h"
#include "engine/device/FileStore.h"
#include "engine/device/HttpClient.h"
#include "engine/device/Input.h"
#include "engine/device/Package.h"
#include "engine/device/PrefsStore.h"
#include "engine/device/Random.h"
#include "engine/device/Services.h"
#include "engine/device/Speaker.h"

namespace engine {

// Everything that comes into the game from outside, for the length of one launch. The desktop fills it
// with the real things; a headless run with a virtual clock and a seed, which makes it reproducible.
struct Platform {
    struct Parts {
        Device& device;
        HttpClient& http;
        Speaker& speaker;
        std::string packageFolder;
        std::string dataFolder;
        std::uint64_t seed = 0;
    };

    explicit Platform(const Parts& parts)
        : device(parts.device),
          http(parts.http),
          speaker(parts.speaker),
          package(parts.packageFolder),
          files(parts.dataFolder),
          prefs(files.PathOf("preferences.json")),
          random(parts.seed),
          services(device.Identifier())
    {}

    Device& device;
    HttpClient& http;
    Speaker& speaker;
    Package package;
    FileStore files;
    PrefsStore prefs;
    Random random;
    Input input;
    Services services;
};

}  // namespace engine
