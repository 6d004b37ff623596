/*
 * Decodes whole Ogg Vorbis files to 16-bit PCM and plays each through one platform voice held in a
 * slot. Load needs directSound to be set, and Play, Stop and SetVolume do nothing until enabled is
 * true. The decoded length kept with the slot is what IsPlaying holds the voice's position against
 * to see that a track has run out. IsPlaying is more than a query: it restarts looping tracks and
 * stops finished ones.
 */
#include "engine/sound/music_slots.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/base/error.h"
#include "platform/audio.h"

namespace {

// Takes either kind of separator: "a\b/c.ogg" gives "c.ogg", and a path without one comes back
// whole.
std::string FileName(const std::string& path) {
    std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Holds the decoder open for the length of a load, whichever way it ends.
struct DecoderGuard {
    OggVorbis_File* file;
    ~DecoderGuard() { ov_clear(file); }
};

}  // namespace

MusicSlots::MusicSlots() {
    std::memset(&decoder, 0, sizeof decoder);
}

MusicSlots::~MusicSlots() {
    ReleaseBuffers();
}

void MusicSlots::Load(const std::string& path) {
    const char* p = path.c_str();
    int slot = 0;
    while (slot < kSlotCount && slots[slot].loaded) ++slot;
    if (slot == kSlotCount) throw Error("Could not open sound file \"%s\"\n\nNo free buffer", p);

    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw Error("Could not open sound file \"%s\"\n\nFile not found", p);
    if (ov_open(file, &decoder, nullptr, 0) != 0) {
        // The decoder did not take the file: it is still ours to close.
        std::fclose(file);
        std::memset(&decoder, 0, sizeof decoder);
        throw Error("Could not open sound file \"%s\"\n\nNot a readable Ogg Vorbis file", p);
    }
    DecoderGuard guard{&decoder};  // ov_clear closes the file too

    vorbis_info* info = ov_info(&decoder, -1);
    if (!info) throw Error("Could not open sound file \"%s\"\n\nNot a readable Ogg Vorbis file", p);
    platform::PcmFormat format;
    format.channels = info->channels;
    format.rate = static_cast<int>(info->rate);
    format.bitsPerSample = 16;

    if (!directSound)
        throw Error("Could not open sound file \"%s\"\n\nCould not create sound buffer", p);
    // Decoded straight into the samples the voice plays, sized from the
    // length the file gives, so that nothing is copied afterwards.
    constexpr uint32_t kFirstGuess = 1u << 20;
    ogg_int64_t frames = ov_pcm_total(&decoder, -1);
    // Two bytes per sample and channel, plus 4096 spare so that the room check in the loop need
    // not grow the buffer just to find the end. 441000 stereo frames ask for 1764000 + 4096 bytes;
    // an unknown length starts at 1 MiB.
    uint64_t expected =
        frames > 0 ? static_cast<uint64_t>(frames) * format.channels * 2 + 4096 : kFirstGuess;
    std::vector<int16_t> pcm;
    try {
        pcm.resize(std::min<uint64_t>(expected, kMaxTrackBytes) / 2);
    } catch (const std::bad_alloc&) {
        throw Error("Could not open sound file \"%s\"\n\nCould not create sound buffer", p);
    }

    uint32_t decoded = 0;
    int section = 0;
    while (decoded < kMaxTrackBytes) {
        size_t room = pcm.size() * 2 - decoded;
        // Doubles the buffer when less than 4096 bytes are left, up to the track limit. pcm.size()
        // counts 2-byte samples, so four times it is twice the present size in bytes: 524288
        // samples (1 MiB) become 2 MiB.
        if (room < 4096 && pcm.size() * 2 < kMaxTrackBytes) {
            try {
                pcm.resize(std::min<size_t>(pcm.size() * 4, kMaxTrackBytes) / 2);
            } catch (const std::bad_alloc&) {
                throw Error("Could not open sound file \"%s\"\n\nCould not create sound buffer", p);
            }
            room = pcm.size() * 2 - decoded;
        }
        // Asks for little-endian, 2-byte, signed samples, to match the format above. One call
        // usually fills only part of the room, hence the loop. The room fits an int because the
        // buffer stays within kMaxTrackBytes.
        long got = ov_read(&decoder, reinterpret_cast<char*>(pcm.data()) + decoded,
                           static_cast<int>(room), 0, 2, 1, &section);
        if (got == 0) break;
        // A hole is a gap in the stream: skip it. Any other error ends the
        // track with what was decoded so far; none of it counts as bytes.
        if (got == OV_HOLE) continue;
        if (got < 0) break;
        decoded += static_cast<uint32_t>(got);
    }
    if (decoded == 0) throw Error("Could not open sound file \"%s\"\n\nFile holds no sound", p);

    // The buffer is usually larger than the track, so the decoded byte count goes along with it.
    platform::Samples samples =
        directSound->CreateSamples(format, std::move(pcm), decoded, FileName(path));
    platform::Voice* voice = samples ? directSound->CreateVoice(samples) : nullptr;
    if (!voice) throw Error("Could not open sound file \"%s\"\n\nCould not create sound buffer", p);

    // Filled in last, when nothing can throw any more: a failed load leaves the slot free for the
    // next one.
    slots[slot].buffer = voice;
    slots[slot].dataSize = decoded;
    slots[slot].loaded = true;
}

void MusicSlots::Play(int slot, bool loop, int volume) {
    if (!enabled || slot < 0 || slot >= kSlotCount) return;
    MusicSlot& s = slots[slot];
    if (!s.loaded || !s.buffer) return;
    s.buffer->Play(loop);
    // Maps 0 to 100 onto hundredths of a decibel: 100 gives 0, 50 gives -1500 and 0 gives -3000,
    // which is quiet but not the -10000 that means off. This replaces any level SetVolume gave the
    // track before.
    s.buffer->SetVolume(static_cast<long>(volume - 100) * 30);
    s.looping = loop;
}

void MusicSlots::Stop(int slot) {
    if (!enabled || slot < 0 || slot >= kSlotCount) return;
    MusicSlot& s = slots[slot];
    if (!s.loaded || !s.buffer) return;
    s.buffer->Stop();
    // Left set, this would make IsPlaying start the track again.
    s.looping = false;
}

void MusicSlots::SetVolume(long volume) {
    if (!enabled) return;
    for (MusicSlot& s : slots) {
        if (s.loaded && s.buffer) s.buffer->SetVolume(volume);
    }
}

bool MusicSlots::IsPlaying(int slot) {
    if (slot < 0 || slot >= kSlotCount || !slots[slot].buffer) return false;
    MusicSlot& s = slots[slot];
    if (s.buffer->Status() & platform::kVoicePlaying) {
        // The playing flag alone does not settle it: at or past the decoded length a looping track
        // is wound back to its start, and any other is stopped and reported as over.
        if (s.buffer->Position() < s.dataSize) return true;
        if (s.looping) {
            s.buffer->SetPosition(0);
            return true;
        }
        Stop(slot);
        return false;
    }
    // Silent but still marked as looping, so it is started again, at full volume whatever it had
    // before.
    if (s.looping) {
        Play(slot, s.looping, 100);
        return true;
    }
    return false;
}

// Clears each pointer as it goes, so a second call finds nothing left to release. SoundBank's
// destructor counts on that: it calls this, and then the destructor of MusicSlots calls it again.
void MusicSlots::ReleaseBuffers() {
    for (MusicSlot& s : slots) {
        s.loaded = false;
        if (s.buffer) {
            // The voice goes back to the output that owns it, which it names itself.
            s.buffer->Owner()->ReleaseVoice(s.buffer);
            s.buffer = nullptr;
        }
    }
}
