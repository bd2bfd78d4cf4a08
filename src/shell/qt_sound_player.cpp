// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_sound_player.h"

#include <QUrl>

namespace tf::shell {

QtSoundPlayer::QtSoundPlayer() { player_.setAudioOutput(&output_); }

void QtSoundPlayer::play(const QString& absolutePath) {
    player_.stop();
    player_.setSource(QUrl::fromLocalFile(absolutePath));
    player_.play();
}

void QtSoundPlayer::stop() {
    // Clearing the source as well lets the file go and tells the window nothing is playing.
    player_.stop();
    player_.setSource(QUrl());
}

QString QtSoundPlayer::source() const { return player_.source().toLocalFile(); }

}  // namespace tf::shell
