// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_player.h"

namespace tf {
namespace {

class NoSoundPlayer final : public SoundPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
};

}  // namespace

// One function-local instance, built on first use, shared by every platform that keeps the
// default.
SoundPlayer& noSoundPlayer() {
    static NoSoundPlayer player;
    return player;
}

}  // namespace tf
