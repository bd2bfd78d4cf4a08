// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_sound_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace tf::shell {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

// The player is made at the first recording, and only when the machine has somewhere to play it:
// Qt Multimedia's back ends can crash while setting up on a machine without sound (no output
// device, or no media plug-ins), and a window without sound must still work.
bool QtSoundPlayer::ensurePlayer() {
    if (player_) return true;
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    return true;
}

void QtSoundPlayer::play(const QString& absolutePath) {
    source_ = absolutePath;
    if (!ensurePlayer()) return;
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(absolutePath));
    player_->play();
}

void QtSoundPlayer::stop() {
    source_.clear();
    if (!player_) return;
    // Clearing the source as well lets the file go.
    player_->stop();
    player_->setSource(QUrl());
}

}  // namespace tf::shell
