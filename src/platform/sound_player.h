// SPDX-License-Identifier: GPL-3.0-or-later
// `MediaPlayer1`: reads a lesson aloud from an MP3 file beside the program.
#pragma once

#include <QString>

namespace tf {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the file (an absolute path), replacing whatever was playing.
    virtual void play(const QString& absolutePath) = 0;
    // Silence: the child has moved on to another page.
    virtual void stop() = 0;
};

// For a platform put together without sound (small tests and tools): plays nothing.
SoundPlayer& noSoundPlayer();

}  // namespace tf
