#pragma once

#include <functional>

namespace platform {

class Assets;
class Audio;
class Browser;
class Clock;
class Device;
class Files;
class Http;
class Notifications;
class Painter;
class Push;
class Random;
class Share;
class Stores;
class WebViews;

/// Everything the game asks of the device. A host owns the parts, and outlives the game.
struct Platform {
    Assets& assets;
    Audio& audio;
    Browser& browser;
    Clock& clock;
    Device& device;
    Files& files;
    Http& http;
    Notifications& notifications;
    Painter& painter;
    Push& push;
    Random& random;
    Share& share;
    Stores& stores;
    WebViews& web_views;

    /// Runs the callbacks of whatever has finished: sounds, requests, pages. They run at no other time.
    std::function<void()> deliver_completions;
};

}  // namespace platform
