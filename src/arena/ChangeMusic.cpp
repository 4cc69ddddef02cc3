/*
 * Swaps the arena music when the difficulty rises, driven by update() and two fade routines that
 * share a few counters. a is the stage reached, b blocks a second level fade until the fade in has
 * finished, and c tells update() that a new clip is playing silently and may be faded in. Starting
 * a fade in one direction moves the count that ends fades in the other.
 */
#include "arena/ChangeMusic.h"

#include <cmath>
#include <string>

#include "arena/LevelController.h"
#include "common/MusicFade.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Interpolate.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/ZuzuzeController.h"

using MusicFade::kFullVolume;

void ChangeMusic::describe(platform::Schema<ChangeMusic>& s) {
    s.ref("lvlCtrl", &ChangeMusic::lvlCtrl)
        .refs("clips", &ChangeMusic::clips)
        .ref("player", &ChangeMusic::player);
}

void ChangeMusic::start() {
    music = getComponent<platform::AudioSource>();
    if (!music) platform::Log::info("ChangeMusic: no audio source on " + gameObject().path());
}

void ChangeMusic::update() {
    if (!music || !lvlCtrl || !player) return;
    using Level = LevelController::eLevels;
    if (lvlCtrl->level == Level::Medium && a == 0) {
        changeLevel = true;
        a = 1;
    }
    if (lvlCtrl->level == Level::Hard && a == 1) {
        changeLevel = true;
        a = 2;
    }
    if (player->live) {
        if (changeLevel && b == 0) {
            platform::Log::info("startMute");
            startRoutine(muteMusic());
            b += 1;
        } else if (music->volume <= 0.0f && c == 1) {
            ++fadeOutRun_;
            platform::Log::info("startUnMute");
            startRoutine(UnmuteMusic());
        }
    } else {
        ++fadeInRun_;
        startRoutine(muteMusic());
    }
}

platform::Routine ChangeMusic::muteMusic() {
    // Compared after each wait: once update() has moved the count on, this fade ends without
    // touching the clip.
    const std::uint32_t run = fadeOutRun_;
    for (;;) {
        changeLevel = false;
        music->volume = MusicFade::step(music->volume, 0.0f);
        co_await platform::WaitForSeconds{0.2f};
        if (run != fadeOutRun_) co_return;
        if (music->volume <= 0.0f) break;
    }
    music->mute = true;
    if (a < 1) co_return;
    // Stage 1 takes clips[0] and stage 2 clips[1]. a is read after the fade, so a rise during it
    // already selects the newer clip.
    const auto index = static_cast<std::size_t>(a - 1);
    if (index >= clips.size() || !clips[index]) {
        platform::Log::info("ChangeMusic: no music for stage " + std::to_string(a) + " in clips");
        co_return;
    }
    music->clip = clips[index]->clip;
    music->play();
    // Reached only with a new clip playing, still muted; at c == 1 update() starts the fade in.
    c += 1;
}

platform::Routine ChangeMusic::UnmuteMusic() {
    const std::uint32_t run = fadeInRun_;
    for (;;) {
        music->mute = false;
        music->volume = MusicFade::step(music->volume, kFullVolume);
        co_await platform::WaitForSeconds{0.7f};
        if (run != fadeInRun_) co_return;
        if (music->volume >= kFullVolume) break;
    }
    music->volume = kFullVolume;
    // Reopens the way for the next level change; a rise noted during the fade in has waited in
    // changeLevel until now.
    b = 0;
    c = 0;
}

SOULRUN_COMPONENT(ChangeMusic)
