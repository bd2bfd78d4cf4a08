// SPDX-License-Identifier: GPL-3.0-or-later
// A sound player that only remembers what it was asked to play.
#pragma once

#include "platform/sound_player.h"

#include <QStringList>

namespace tf::headless {

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& absolutePath) override {
        played << absolutePath;
        playing = absolutePath;
    }
    void stop() override { playing.clear(); }

    QStringList played;  // every file started, in order
    QString playing;     // what would be heard now; empty when silent
};

}  // namespace tf::headless
