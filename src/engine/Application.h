#pragma once
// The application's frame pacing: the target frame rate the game asks for (nothing paces the
// headless frames; the value is kept for whoever reads it).
namespace engine {

class Application {
public:
    static constexpr int kDefaultTargetFrameRate = 30;  // the phones' default
    static int targetFrameRate();
    static void targetFrameRate(int rate);
    static void Reset();
};

}  // namespace engine
