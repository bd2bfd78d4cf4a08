// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run of the program without a window: every seam headless, the program folder a real
// folder. Tests drive it; the command-line tool prints what it builds.
#pragma once

#include "app/form1.h"
#include "mistakes/mistake_store.h"
#include "platform/headless/fixed_clock.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/recording_network.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/recording_views.h"
#include "app/headless/scripted_prompts.h"
#include "platform/headless/virtual_timers.h"

#include <memory>

namespace tf::headless {

class HeadlessSession {
public:
    // `random` decides the draws: scripted in tests, seeded for repeatable worksheets.
    HeadlessSession(const QString& programFolder, std::unique_ptr<RandomSource> random)
        : random_(std::move(random)),
          folder(programFolder),
          platform{*random_, clock, timers, prompts, settings, folder, pageView, windowView, scoreServer, web, sound, &mistakeStore},
          form(platform) {}

    RandomSource& random() { return *random_; }

private:
    std::unique_ptr<RandomSource> random_;

public:
    FixedClock clock;
    VirtualTimers timers;
    ScriptedPrompts prompts;
    MemorySettings settings;
    ProgramFolder folder;
    RecordingPageView pageView;
    RecordingWindowView windowView;
    RecordingScoreServer scoreServer;
    RecordingWebOpener web;
    RecordingSoundPlayer sound;
    mistakes::MemoryMistakeStore mistakeStore;
    Platform platform;
    Form1 form;  // last: destroyed first, while the seams it uses still exist
};

}  // namespace tf::headless
