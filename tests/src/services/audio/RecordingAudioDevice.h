/*
 * Lets audio tests see what reaches the device without making a sound. Each call writes into a
 * record owned by the test, which stays readable after the device itself has been handed to a
 * player.
 */
#pragma once

#include "engine/audio/IAudioDevice.h"

#include <string>
#include <vector>

namespace Tests {

// Remembers what it was asked to play instead of playing it.
class RecordingAudioDevice final : public Engine::IAudioDevice {
public:
    struct Record {
        std::string Music;
        bool MusicLoops = false;
        int MusicStarts = 0;
        float MusicVolume = 1;
        std::vector<std::string> Clips;
        int ClipStops = 0;
        bool Paused = false;
    };

    explicit RecordingAudioDevice(Record& record) : _record(record) {}

    bool IsNull() const override { return false; }
    void PlayMusic(const std::string& file, bool loop) override {
        _record.Music = file;
        _record.MusicLoops = loop;
        ++_record.MusicStarts;
    }
    // An empty Music means stopped. MusicStarts is left alone, so restarts can be counted across
    // stops.
    void StopMusic() override { _record.Music.clear(); }
    void SetMusicVolume(float volume) override { _record.MusicVolume = volume; }
    void PlayClip(const std::string& file, float) override { _record.Clips.push_back(file); }
    void SetClipVolume(float) override {}
    void StopClips() override { ++_record.ClipStops; }
    void Pause() override { _record.Paused = true; }
    void Resume() override { _record.Paused = false; }

private:
    // Borrowed, not owned: the record must outlive the device.
    Record& _record;
};

} // namespace Tests
