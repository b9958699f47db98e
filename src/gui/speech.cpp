/*
 * Speaks texts in the order they arrive. speak() queues a text and startNext() hands over the
 * front one if the engine is free; the engine's state changes come back through onState(), which
 * starts the next. Without an engine, texts are dropped.
 */
#include "gui/speech.h"

#include <QTextToSpeech>

namespace {

class QtSpeechEngine final : public SpeechEngine {
public:
    explicit QtSpeechEngine(const QString& engineName)
        : speech_(engineName.isEmpty() ? new QTextToSpeech : new QTextToSpeech(engineName))
    {
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
            if (stateChanged)
                stateChanged(map(state));
        });
    }
    State state() const override { return map(speech_->state()); }
    void say(const QString& text) override { speech_->say(text); }

private:
    static State map(QTextToSpeech::State state)
    {
        // States other than Ready and Error, such as paused, count as Speaking, so the queue keeps
        // waiting.
        switch (state) {
        case QTextToSpeech::Ready: return State::Ready;
        case QTextToSpeech::Error: return State::Error;
        default: return State::Speaking;
        }
    }
    std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace

std::unique_ptr<SpeechEngine> makeQtSpeechEngine()
{
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty())
        return nullptr;
    return std::make_unique<QtSpeechEngine>(
        engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString());
}

QueuedSpeech::QueuedSpeech(EngineFactory factory)
    : factory_(factory ? std::move(factory) : makeQtSpeechEngine)
{
}

QueuedSpeech::~QueuedSpeech()
{
    // The callback holds this, and queue_ is destroyed before engine_, so a state change from the
    // dying engine would reach a dead queue.
    if (engine_)
        engine_->stateChanged = nullptr;
}

void QueuedSpeech::speak(const std::string& text)
{
    if (!made_) {
        // Set before the factory runs, so a null engine is not asked for again.
        made_ = true;
        engine_ = factory_();
        if (engine_)
            engine_->stateChanged = [this](SpeechEngine::State state) { onState(state); };
    }
    if (!engine_ || text.empty())
        return;
    queue_.push_back(QString::fromStdString(text));
    startNext();
}

void QueuedSpeech::onState(SpeechEngine::State state)
{
    if (state == SpeechEngine::State::Error) {
        // An error drops the waiting texts too; a later speak() starts afresh once the engine
        // reports Ready.
        queue_.clear();
        busy_ = false;
    } else if (state == SpeechEngine::State::Ready) {
        busy_ = false;
        startNext();
    }
}

void QueuedSpeech::startNext()
{
    // busy_ covers the time between say() and the engine's own report of speaking, when state()
    // may still be Ready.
    if (busy_ || queue_.empty() || engine_->state() != SpeechEngine::State::Ready)
        return;
    // Marked busy and taken off the queue before say(), so a state change raised inside that call
    // cannot speak the same text twice.
    busy_ = true;
    const QString text = queue_.front();
    queue_.pop_front();
    engine_->say(text);
}
