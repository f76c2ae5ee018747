#pragma once

#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/core/task.h"
#include "engine/ui/label.h"

namespace game {

// The elite warning ("InvadeNotifyUI"): shown, blinked out and in (0.5 s out, 0.3 in, 0.7 out,
// 0.3 in, 0.7 out) with its sound half a second in, then hidden; visible while it runs.
class InvadeNotifyUI : public engine::Label {
public:
    InvadeNotifyUI();

    std::shared_ptr<engine::AudioStream> sound;

    void play();

protected:
    void _ready() override;

private:
    engine::Task<> play_sound_later();
};

}  // namespace game
