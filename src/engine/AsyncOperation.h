#pragma once
// A piece of work that completes on a later frame (scene loads, asset loads). Routines wait on it
// with co_await WaitOperation{op}; others poll isDone() or add a completion callback. The rule:
// Complete() runs each callback exactly once, and a callback added after completion runs at once.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : _progress; }
    void SetProgress(float value) { _progress = value; }

    void AddCompleted(std::function<void(AsyncOperation&)> callback);
    void Complete();

private:
    bool _done = false;
    float _progress = 0;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

}  // namespace engine
