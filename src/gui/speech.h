// Spoken texts, one after the other: a new say() on the engine would cut the text
// being spoken, so texts wait in a queue until the engine is ready again.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "engine/gui_interfaces.h"

// The few things the queue needs of a text-to-speech engine; tests drive a fake.
class SpeechEngine {
public:
    enum class State { Ready, Speaking, Error };
    virtual ~SpeechEngine() = default;
    virtual State state() const = 0;
    virtual void say(const QString& text) = 0;
    // Called by the engine on each change of its state.
    std::function<void(State)> stateChanged;
};

class QueuedSpeech final : public ISpeech {
public:
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;
    // The engine is made at the first text; the default factory makes the Qt one.
    explicit QueuedSpeech(EngineFactory factory = {});
    ~QueuedSpeech() override;

    void speak(const std::string& text) override;

    std::size_t waiting() const { return queue_.size(); }

private:
    void onState(SpeechEngine::State state);
    void startNext();

    EngineFactory factory_;
    std::unique_ptr<SpeechEngine> engine_;
    bool made_ = false;
    bool busy_ = false;  // a text was handed over and the engine has not been ready since
    std::deque<QString> queue_;
};

// The Qt engine: "flite" when listed, else the default one; null when there is none.
std::unique_ptr<SpeechEngine> makeQtSpeechEngine();
