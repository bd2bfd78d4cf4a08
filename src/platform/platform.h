// SPDX-License-Identifier: GPL-3.0-or-later
// Everything outside the core, in one bundle handed to Form1.
#pragma once

#include "platform/clock.h"
#include "platform/page_view.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "platform/random_source.h"
#include "platform/score_server.h"
#include "platform/settings_store.h"
#include "platform/sound_player.h"
#include "platform/timers.h"
#include "platform/window_view.h"

namespace tf::mistakes {
class MistakeStore;
}

namespace tf {

struct Platform {
    RandomSource& random;
    Clock& clock;
    TimerFactory& timers;
    Prompts& prompts;
    SettingsStore& settings;
    ProgramFolder& folder;
    PageView& page;
    WindowView& window;
    ScoreServer& scoreServer = noScoreServer();
    WebOpener& web = noWebOpener();
    SoundPlayer& sound = noSoundPlayer();
    // Where the mistake book is kept; none: the run has no book (the command-line tool).
    mistakes::MistakeStore* mistakeStore = nullptr;
};

}  // namespace tf
