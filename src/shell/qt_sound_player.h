// SPDX-License-Identifier: GPL-3.0-or-later
// `MediaPlayer1` on Qt Multimedia: one player for the window, so a new recording replaces the
// one playing.
#pragma once

#include "platform/sound_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace tf::shell {

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& absolutePath) override;
    void stop() override;

    // The file last given to play, whether or not it could be heard; empty after stop.
    QString source() const { return source_; }

private:
    bool ensurePlayer();

    QString source_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace tf::shell
