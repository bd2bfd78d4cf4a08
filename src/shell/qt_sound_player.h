// SPDX-License-Identifier: GPL-3.0-or-later
// `MediaPlayer1` on Qt Multimedia: one player for the window, so a new recording replaces the
// one playing.
#pragma once

#include "platform/sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tf::shell {

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    void play(const QString& absolutePath) override;
    void stop() override;

    // What was last given to play (tests of the window read it); empty after stop.
    QString source() const;

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

}  // namespace tf::shell
